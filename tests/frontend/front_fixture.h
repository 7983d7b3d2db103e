#pragma once
// A game that opens on the title screen, as the real one does, with helpers to press what is
// on the screen and to read what the last frame drew.

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/campaign.h"
#include "frontend/title_screen.h"
#include "frontend/tutorial.h"
#include "game/control.h"
#include "model/actions.h"
#include "model/roster.h"
#include "model/staff.h"
#include "support/test_game.h"

namespace cf::test {

class FrontGame : public TestGame {
 public:
  explicit FrontGame(std::uint64_t seed = 1) : TestGame(seed, true, true) { run(2); }

  // A press at the middle of an instance's box in the next frame, and that frame run.
  void click(const Instance& i) {
    BBox b{};
    if (!i.bbox(b)) return;
    press((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    run(1);
  }

  title_button* slot(int role) {
    title_button* found = nullptr;
    world().each<title_button>([&](title_button& b) {
      if (b.role() == role) found = &b;
    });
    return found;
  }
  void click_slot(int role) {
    if (title_button* b = slot(role)) click(*b);
  }

  mrTutorial* guide() { return the_guide(game()); }
  TUT_red_cross* cross() { return world().first<TUT_red_cross>(); }
  arrow* guide_arrow(int val) {
    arrow* found = nullptr;
    world().each<arrow>([&](arrow& a) {
      if (a.val == val && guide() && a.owner == guide()->id) found = &a;
    });
    return found;
  }
  int guide_arrows() {
    int n = 0;
    world().each<arrow>([&](arrow& a) { n += guide() && a.owner == guide()->id; });
    return n;
  }

  // New game from the title menu, then the guide's page closed: plain play in the shed.
  void play_new_game() {
    click_slot(title_slot::new_game);
    run(2);
    if (cross()) click(*cross());
    run(1);
  }

  // Hires a roster row into the lowest free slot, free of fee, and asks for the desks.
  void hire(int row) {
    take_on(game(), row);
    world().first<control>()->alarm[control::kDeskAlarm] = 1;
  }

  // What the last frame drew.
  std::vector<DrawSpriteCmd> sprites_drawn(std::string_view name) {
    std::vector<DrawSpriteCmd> out;
    const int id = game().spr(name);
    for (const DrawCommand& c : game().world.canvas().commands())
      if (const auto* s = std::get_if<DrawSpriteCmd>(&c); s && s->sprite == id) out.push_back(*s);
    return out;
  }
  std::vector<int> title_frames_drawn() {
    std::vector<int> frames;
    // The load slot with nothing saved is drawn from the greyed set.
    for (const char* set : {"spr_title_options", "spr_title_options_off"})
      for (const DrawSpriteCmd& s : sprites_drawn(set)) frames.push_back(s.frame);
    std::sort(frames.begin(), frames.end());
    return frames;
  }
  const DrawTextCmd* text_drawn(std::string_view text) {
    for (const DrawCommand& c : game().world.canvas().commands())
      if (const auto* t = std::get_if<DrawTextCmd>(&c); t && t->text == text) return t;
    return nullptr;
  }

  bool playing(std::string_view sound) { return audio().is_playing(game().snd(sound)); }
};

}  // namespace cf::test

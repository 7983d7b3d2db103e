#pragma once
// A game on the shed floor for the management screens: presses on widgets, and what the last
// frame drew.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "support/test_game.h"

namespace cf::test {

class ScreenGame : public TestGame {
 public:
  explicit ScreenGame(std::uint64_t seed = 1) : TestGame(seed) { run(2); }

  // A press on the middle of an instance's box, in the next frame.
  void press_on(const Instance& i) {
    BBox b;
    ASSERT_TRUE(i.bbox(b)) << i.object_name();
    press((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  }
  void click(const Instance& i) {
    press_on(i);
    run(1);
  }
  template <typename T>
  std::vector<T*> all() {
    std::vector<T*> out;
    world().each<T>([&](T& t) { out.push_back(&t); });
    return out;
  }

  // What the last frame drew.
  std::vector<DrawTextCmd> texts() {
    std::vector<DrawTextCmd> out;
    for (const DrawCommand& c : world().canvas().commands())
      if (const auto* t = std::get_if<DrawTextCmd>(&c)) out.push_back(*t);
    return out;
  }
  std::optional<DrawTextCmd> text(const std::string& s) {
    for (const DrawTextCmd& t : texts())
      if (t.text == s) return t;
    return std::nullopt;
  }
  std::vector<DrawSpriteCmd> sprites_drawn(const std::string& name) {
    const int id = game().spr(name);
    std::vector<DrawSpriteCmd> out;
    for (const DrawCommand& c : world().canvas().commands())
      if (const auto* s = std::get_if<DrawSpriteCmd>(&c); s && s->sprite == id) out.push_back(*s);
    return out;
  }

  int page_sounds() const {
    int n = 0;
    for (int i = 0; i < 5; ++i) n += times_played("snd_turn_page_0" + std::to_string(i));
    return n;
  }
  double money() { return game().money(); }
  void set_money(double v) { game().ga_player.set(0, v); }
};

}  // namespace cf::test

#include "frontend/title_screen.h"

#include <iostream>
#include <optional>
#include <string>

#include "floor/bubble.h"
#include "floor/call.h"
#include "floor/worker.h"
#include "frontend/credits.h"
#include "frontend/new_company.h"
#include "frontend/settings.h"
#include "frontend/title_hooks.h"
#include "model/company.h"
#include "model/keys.h"
#include "persist/save_file.h"
#include "platform/canvas.h"
#include "ui/depths.h"
#include "ui/palette.h"
#include "ui/pointer.h"
#include "ui/widgets.h"

namespace cf {

namespace {

// The settings open around the slot that was pressed.
constexpr double kTutorialRowAbove = 60;
constexpr double kSettingsBackBelow = 75;

// Where a refused load says why: under the slots, wrapped within the sign's width.
constexpr double kRefusalTop = 316;
constexpr int kRefusalLineSpacing = 10;
constexpr int kRefusalWrap = 220;
constexpr double kRefusalPad = 3;

double slot_height(const Game& g) {
  const Sprite* s = g.assets.sprites.get("spr_title_options");
  return s ? s->height : 0;
}

// A way out of the game from the title: the company in play (if one is) saved first, as every way
// out saves it.
void leave(Game& g) {
  if (g.assembly.leave)
    g.assembly.leave(g);
  else
    g.world.end_run();
}

}  // namespace

title_screen::title_screen() : Screen(kType) {
  persistent = true;
  image_speed = 0;
  depth = depths::kTitle;
}

void title_screen::on_create() {
  sprite_index = game().spr("spr_title_screen");
  // The game stops the moment the screen comes up, not a frame later.
  hold_from_now();
  create_title_slots(game());
}

// Why the last load was refused, in small letters under the slots, until another press.
void title_screen::draw(Canvas& canvas) const {
  // Over a game under way: the room beneath dimmed by the screens' layer, and twice, since a screen
  // left open there is under a dimming of its own: once would leave its lines as legible as the
  // title's, twice leaves only the title to read.
  if (game().g.g_continue == 1)
    for (int layer = 0; layer < 2; ++layer) canvas.draw_sprite(game().spr("spr_bk_trans"), 0, 0, 0);
  draw_self(canvas);
  if (refusal.empty()) return;
  const Game& g = game();
  canvas.set_font(g.fnt("fnt_mario"));
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::top);
  // On a pale slip of its own, so it reads over the floor and the hedge alike.
  const double w = canvas.string_width_ext(refusal, kRefusalLineSpacing, kRefusalWrap);
  const double h = canvas.string_height_ext(refusal, kRefusalLineSpacing, kRefusalWrap);
  white(canvas);
  canvas.draw_roundrect(kRoomCentreX - w / 2 - kRefusalPad, kRefusalTop - kRefusalPad,
                        kRoomCentreX + w / 2 + kRefusalPad, kRefusalTop + h + kRefusalPad, false);
  red(canvas);
  canvas.draw_text_ext(kRoomCentreX, kRefusalTop, refusal, kRefusalLineSpacing, kRefusalWrap);
}

void title_screen::on_global_press() {
  // The press that was refused clears nothing; the next one clears the message.
  if (!refusal.empty() && refusal_frame != world().frame_count()) refusal.clear();
}

void title_screen::dump_fields(FieldSink& out) const { out.field("refusal", refusal); }

void title_screen::on_key(int code) {
  if (code != kKeyEscape && code != kKeyBackspace) return;
  // Only the title menu itself ends the run, not the settings or the credits. The settings' back
  // button was made after this screen, so a Backspace that closes the settings reaches it only
  // after this handler has seen no slots.
  Game& g = game();
  if (g.world.exists<title_button>()) leave(g);
}

title_button::title_button() : GameInstance(kType) {
  persistent = true;
  image_speed = 0;
  depth = depths::kTitleSlot;
}

bool press_title_slot(Game& g, int role) {
  const title_button* slot = nullptr;
  g.world.each<title_button>([&](title_button& b) {
    if (b.role() == role) slot = &b;
  });
  BBox box;
  if (!slot || !slot->bbox(box)) return false;
  g.world.queue_press((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  return true;
}

void title_button::on_press() {
  Game& g = game();
  snd_button(g);
  switch (role()) {
    case title_slot::continue_game:
      if (g.g.g_continue != 1) return;
      close_title_screen(g);
      // Back to what stands beneath: still held when something holds the game there.
      settle_the_pause(g);
      return;
    case title_slot::new_game:
      press_new_game(g);
      return;
    case title_slot::load:
      // With nothing saved there is nothing to load, and the game in memory is left as it is.
      if (!save_exists(g)) return;
      // All or nothing: a file that cannot be loaded whole is left as it is, the game with it,
      // and the title screen says why.
      if (const std::optional<std::string> why = why_not_loadable(g)) {
        if (title_screen* t = g.world.first<title_screen>()) {
          t->refusal = *why;
          t->refusal_frame = g.world.frame_count();
        }
        std::cerr << "callfloor: " << *why << "\n";
        return;
      }
      play_from_save(g, g.world.storage(), kSaveFile);
      return;
    case title_slot::settings: {
      if (!tables_built(g)) return;
      const double sx = x, sy = y;
      destroy_title_slots(g);
      open_settings(g, sx, sy - kTutorialRowAbove, sy, sy + kSettingsBackBelow);
      return;
    }
    case title_slot::credits:
      destroy_title_slots(g);
      open_credits(g);
      return;
    case title_slot::quit:
      // As closing the window does.
      if (g.options.offers_quit) leave(g);
      return;
    default:
      return;
  }
}

// A slot greyed or empty draws no face of its own, so only the live ones light up.
bool title_button::lit() const { return pointer_on(*this); }

void title_button::draw(Canvas& canvas) const {
  const Game& g = game();
  switch (role()) {
    case title_slot::continue_game:
      if (g.g.g_continue == 1) draw_self(canvas);
      return;
    case title_slot::load:
      // With nothing saved the slot is drawn greyed and hatched.
      if (save_exists(g))
        draw_self(canvas);
      else
        canvas.draw_sprite(g.spr("spr_title_options_off"), image_index, x, y);
      return;
    case title_slot::quit:
      if (g.options.offers_quit) draw_self(canvas);
      return;
    default:
      draw_self(canvas);
      return;
  }
}

void create_title_slots(Game& g) {
  const int spr = g.spr("spr_title_options");
  const double h = slot_height(g);
  for (int f = 0; f < kTitleSlots; ++f) {
    title_button& b = g.world.create<title_button>(kTitleSlotX, kTitleSlotTop + f * h);
    b.set_sprite(spr, f);
  }
}

void destroy_title_slots(Game& g) { g.world.destroy_all<title_button>(); }

void play_from_save(Game& g, IniStorage& from, std::string_view file) {
  clear_floor(g);
  let_the_game_go(g);
  loadgame(g, from, file);
  close_title_screen(g);
  // A file may hold the game paused; with nothing up to hold it, it would stay so for good.
  // The load changes the room, and what stood open in the game it replaces goes with the old
  // room: only what outlives the room, and the player's pause, hold the game then.
  settle_the_pause(g, Holders::outliving_the_room);
}

void start_title_screen(Game& g) {
  if (g.options.skip_title) {
    // Straight into play, as though a game were under way: no title screen and no guide.
    g.g.g_setting_tutorial = 0;
    return;
  }
  open_title_screen(g);
}

}  // namespace cf

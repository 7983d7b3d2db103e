#include "game/control.h"

#include <array>
#include <chrono>
#include <string_view>

#include "floor/desk.h"
#include "floor/loader.h"
#include "frontend/title_hooks.h"
#include "game/startup.h"
#include "menus/menu.h"
#include "model/company.h"
#include "model/ledger.h"
#include "model/staff.h"
#include "platform/canvas.h"
#include "ui/pointer.h"
#include "ui/widgets.h"

namespace cf {

namespace {

constexpr const char* kTitleTrack = "snd_INTRO";

struct FontSpec {
  std::string_view name;
  std::string_view sheet;
  bool proportional;
  int space_width;
};
constexpr std::array<FontSpec, 5> kFonts{{
    {"fnt_mario", "spr_fnt_mario", false, 5},
    {"fnt_luigi", "spr_fnt_luigi", true, 4},
    {"fnt_green_numbers", "spr_fnt_green_numbers", true, 4},
    {"fnt_pink_numbers", "spr_fnt_pink_numbers", true, 4},
    {"fnt_blue_numbers", "spr_fnt_blue_numbers", true, 4},
}};

// The track of an office's room; other rooms play nothing of their own.
int room_track(const Game& g, int office) { return office < 0 ? -1 : g.snd(office_info(office).track); }

}  // namespace

// A font whose glyph sheet is missing is skipped, and the rest are still made.
void make_fonts(Game& g) {
  for (const FontSpec& f : kFonts)
    if (const Sprite* sheet = g.assets.sprites.get(f.sheet))
      g.world.fonts().add_from_sprite(f.name, *sheet, f.proportional, f.space_width);
}

void control::on_create() {
  Game& g = game();
  // The window opens windowed; nothing to switch here.
  make_fonts(g);
  // This replaces the whole struct, so bannerId has to be filled in afterwards, and it must come
  // before build_all_tables, which reads G_MAX_STAGES and g_daysInAMonth.
  g.g = Globals{};
  g.g.bannerId = g.options.ad_id;
  // A seed given in the options makes the random draws repeatable; without one the clock's tick
  // count is used.
  const std::uint64_t seed = g.options.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  g.rng().reseed(seed);
  build_all_tables(g);
  g.g.g_fail = g.g.g_critFail = g.g.g_success = g.g.g_critSuccess = 0;

  if (g.g.g_setting_music == 1) {
    if (title_screen_open(g)) {
      if (g.office_here() == office::kFirst) g.world.audio().play_music(g.snd(kTitleTrack));
    } else if (int t = room_track(g, g.office_here()); t >= 0) {
      g.world.audio().play_music(t);
    }
  }

  if (!g.world.exists<main>()) {
    const Sprite* b = g.assets.sprites.get("spr_button");
    const double w = b ? b->width : 0;
    const double h = b ? b->height : 0;
    // Half the picture's size is added to the point (0, 49): a 40 by 20 button is created at (20,
    // 59), a missing one at (0, 49).
    main& m = g.world.create<main>(w / 2, 49 + h / 2);
    m.sprite_index = g.spr("spr_button");
    m.image_index = 0;
    m.image_speed = 0;
  }
}

// Money of exactly 250 gets nothing, and a single employee rules the grant out.
void apply_money_floor(Game& g) {
  // The interview screen makes its close cross one frame after it opens: in that frame it is a
  // screen with a cross all the same, or buying a method would pay for itself.
  if (g.ga_player.num(player::money) < kMoneyFloorBelow && g.ga_player.num(player::staff_count) == 0 &&
      !g.world.exists<red_cross>() && !g.world.exists_named("hiring"))
    grant(g, kMoneyFloorGrant);
}

void control::begin_step() { apply_money_floor(game()); }

// desks, ids and owners share one index, so assign_desks must leave an owner for each id it is
// given, in the same order.
void assign_room_desks(Game& g) {
  std::vector<desk*> desks;
  g.world.each<desk>([&](desk& d) { desks.push_back(&d); });
  std::vector<int> ids;
  ids.reserve(desks.size());
  for (desk* d : desks) ids.push_back(d->id);
  std::vector<int> owners;
  assign_desks(g.ga_staff, ids, owners);
  for (std::size_t i = 0; i < desks.size(); ++i) desks[i]->owner = owners[i];
}

void control::on_alarm(int n) {
  if (n != kDeskAlarm) return;
  Game& g = game();
  // Desks asked for in a room that is being left are the next room's: a game loaded before its
  // first frame (--load) asks in the title room, which passes on to the office at that frame's end.
  if (g.world.room_change_pending()) {
    alarm[kDeskAlarm] = 1;
    return;
  }
  assign_room_desks(g);
  bring_agents_in(g);
}

void control::on_key(int code) {
  Game& g = game();
  // Enter closes the screen on top as the right button does: a cross, an outcome's OK.
  if (code == kKeyEnter) {
    if (!title_screen_open(g)) close_top_screen(g);
    return;
  }
  if (code != kKeyEscape && code != kKeyBackspace) return;
  if (title_screen_open(g)) return;
  open_title_screen(g);
  g.g.g_continue = 1;
}

int wanted_track(const Game& g) {
  if (title_screen_open(g)) return g.snd(kTitleTrack);
  return room_track(g, g.office_here());
}

void keep_music(Game& g) {
  Audio& audio = g.world.audio();
  const int title = g.snd(kTitleTrack);
  auto each_track = [&](auto&& f) {
    f(title);
    for (const OfficeInfo& o : kOfficeTable) f(g.snd(o.track));
  };
  if (g.g.g_setting_music == 0) {
    each_track([&](int t) { audio.stop(t); });
    return;
  }
  if (g.g.g_setting_music != 1) return;
  const int want = wanted_track(g);
  // A wanted track already playing is left alone, or it would restart on each frame; a negative
  // one, as for a room that is no office, leaves the audio untouched.
  if (want < 0 || audio.is_playing(want)) return;
  each_track([&](int t) {
    if (t != want) audio.stop(t);
  });
  audio.play_music(want);
}

void control::draw_step() {
  Game& g = game();
  keep_music(g);
  keep_tutorial_guide(g);
}

// The pen every later draw of the frame starts from.
void control::draw(Canvas& canvas) const {
  canvas.set_font(game().fnt("fnt_mario"));
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  canvas.set_color(Rgb{255, 255, 255});
}

void control::on_game_end() { game().world.fonts().remove_all(); }

// Each a_ppl row is the name, the bio and then one cell per sprite number.
void control::dump_fields(FieldSink& out) const {
  const Game& g = game();
  std::vector<std::vector<Cell>> ppl;
  for (const CharacterEntry& e : g.a_ppl) {
    std::vector<Cell> r{e.name, e.bio};
    for (int s : e.sprites) r.emplace_back(s);
    ppl.push_back(std::move(r));
  }
  out.field("a_ppl", ppl);
  std::vector<std::vector<Cell>> bio;
  for (const ClientEntry& c : g.a_bio) bio.push_back({c.name, c.blurb});
  out.field("a_bio", bio);
  out.field("a_camp_base_stats", std::vector<double>(a_camp_base_stats.begin(), a_camp_base_stats.end()));
}

}  // namespace cf

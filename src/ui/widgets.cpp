/*
 * Runs the parts the management screens share. An arrow's press goes through pager_step to its
 * owner's Pager, and a cross's press through destroy_objects, which removes the widgets and then
 * the screen. Screen::on_destroy then decides from the stack in screens_up whether the game may go
 * on. Widgets know their screen by id, not by pointer, so each use looks it up and copes with its
 * absence.
 */
#include "ui/widgets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/canvas.h"
#include "ui/depths.h"
#include "ui/palette.h"
#include "ui/pointer.h"

namespace cf {

namespace {

constexpr double kInfoLineSpacing = 12;
// Taken off the panel's drawn width for wrapping, so the centred text keeps 4 pixels free on each
// side.
constexpr double kInfoMargin = 8;

Instance* live(Game& g, double id) { return g.world.find(static_cast<int>(id)); }
const Instance* live(const Game& g, double id) { return g.world.find(static_cast<int>(id)); }

const Screen* as_overlay(const Instance* i) {
  const auto* s = dynamic_cast<const Screen*>(i);
  return s && s->overlay() ? s : nullptr;
}

// Whether the close on behalf of `owner` takes this widget: an overlay's close only its own, any
// other close every widget but an overlay's.
bool swept(const Game& g, const Instance& widget, double owner) {
  const auto* w = dynamic_cast<const Widget*>(&widget);
  const double widget_owner = w ? w->owner : kNoInstance;
  // Closing an ordinary screen also takes the widgets of other ordinary screens, and those whose
  // owner is no longer found.
  if (as_overlay(live(g, owner))) return widget_owner == owner;
  return !as_overlay(live(g, widget_owner));
}

}  // namespace

// An overlay leaves the game held if anything else holds it. Another screen does so only for a
// Screen with a smaller id, that is, one made earlier; this screen is skipped since it may still
// be on the stack.
void Screen::on_destroy() {
  if (overlay() && another_holds_the_game(game(), *this)) return;
  // A screen that was up before this one (a message it opened over) still holds the game.
  for (const Instance* i : screens_up(game()))
    if (i != this && i->id < id && dynamic_cast<const Screen*>(i)) return;
  let_the_game_go(game());
}

std::vector<const Instance*> screens_up(const Game& g) {
  std::vector<const Instance*> out;
  g.world.each_live_marked([&](const Instance& i) {
    const HoldsTheGame* h = holder_of(i);
    if (h && h->holding()) out.push_back(&i);
  });
  return out;
}

bool another_holds_the_game(const Game& g, const Instance& self) {
  for (const Instance* i : screens_up(g))
    if (i != &self) return true;
  return false;
}

// While the player's own pause is on, paused() cannot tell whether a screen holds the game too, so
// the stack is asked instead.
bool a_screen_holds_the_game(const Game& g) {
  if (!g.player_holds) return g.paused();
  return !screens_up(g).empty();
}

void snd_button(Game& g) { g.world.audio().play_sound(g.snd("snd_button_00")); }

void snd_turn_page(Game& g) {
  constexpr std::array<const char*, 5> kPages{"snd_turn_page_00", "snd_turn_page_01", "snd_turn_page_02",
                                              "snd_turn_page_03", "snd_turn_page_04"};
  // Draws from the game's own generator, so each sound played moves its random sequence on.
  g.world.audio().play_sound(g.snd(kPages[static_cast<std::size_t>(g.rng().irandom_range(0, 4))]));
}

void destroy_objects(Game& g, double owner) {
  // The widgets go before the owner because swept looks the owner up to learn whether it is an
  // overlay. The alive() test passes over instances already destroyed during the walk.
  for (Instance* i : g.world.live()) {
    const auto* w = dynamic_cast<const Widget*>(i);
    if (w && i->alive() && w->goes_with_a_close() && swept(g, *i, owner)) g.world.destroy(*i);
  }
  if (Instance* o = live(g, owner)) g.world.destroy(*o);
}

void pager_step(Game& g, Instance* owner, int step) {
  auto* p = dynamic_cast<Pager*>(owner);
  if (!p || p->maxVal <= 0) return;
  snd_turn_page(g);
  p->viewing += step;
  // Wraps to the opposite end: with maxVal 5, page 4 plus 1 becomes 0, and page 0 minus 1 becomes
  // 4. With a single page the sound plays and the page stays.
  if (p->viewing > p->maxVal - 1) p->viewing = 0;
  if (p->viewing < 0) p->viewing = p->maxVal - 1;
}

void draw_question_panel(const Game& g, const Instance& panel, Canvas& canvas, std::string_view question,
                         double below, int line_spacing, int wrap_width) {
  canvas.draw_sprite(g.spr("spr_bk_trans"), 0, 0, 0);
  panel.draw_self(canvas);
  canvas.set_font(g.fnt("fnt_mario"));
  desc_black(canvas);
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  canvas.draw_text_ext(panel.x, panel.y + below, question, line_spacing, wrap_width);
}

// The scale's sign is dropped, so a mirrored picture still has a positive size.
double drawn_width(const Instance& i) { return i.sprite_width() * std::abs(i.image_xscale); }
double drawn_height(const Instance& i) { return i.sprite_height() * std::abs(i.image_yscale); }

bool Widget::lit() const { return looks_enabled() && pointer_on(*this); }

// Arrows.
void arrow::on_create() { sprite_index = game().spr("spr_arrow"); }

void arrow::on_press() { pager_step(game(), owner_instance(), static_cast<int>(val)); }

void arrow::dump_fields(FieldSink& out) const {
  out.field("owner", owner);
  out.field("val", val);
}

arrow& make_arrow(Game& g, Instance& owner, int val, double x, double y) {
  arrow& a = g.world.create<arrow>(x, y);
  a.owner = owner.id;
  a.val = val;
  a.image_index = val < 0 ? 0 : 1;
  a.depth = owner.depth - 1;
  return a;
}

// The close cross.
void red_cross::on_create() {
  sprite_index = game().spr("spr_red_cross");
  alarm[0] = 1;
}

// Takes the depth from the owner once more a frame later, which catches a change made after the
// cross was created.
void red_cross::on_alarm(int n) {
  if (n != 0) return;
  if (const Instance* o = owner_instance()) depth = o->depth - 1;
}

// Takes the owner's x and y as its centre: for a 200 by 100 panel at (128, 192) and a 16 by 16
// cross, x is 128 + 100 - 8 = 220 and y is 192 - 50 - 8 = 134. Repeated in both step events, so
// the cross follows an owner that moves or grows.
void red_cross::place() {
  const Instance* o = owner_instance();
  if (!o) return;
  x = o->x + drawn_width(*o) / 2 - drawn_width(*this) / 2;
  y = o->y - drawn_height(*o) / 2 - drawn_height(*this) / 2;
}

void red_cross::begin_step() { place(); }

void red_cross::draw_step() { place(); }

void red_cross::on_press() {
  Game& g = game();
  // This takes the cross itself too, so the game is fetched beforehand and no member is touched
  // afterwards.
  destroy_objects(g, owner);
  snd_button(g);
}

red_cross& make_cross(Game& g, Instance& owner) {
  red_cross& c = g.world.create<red_cross>(owner.x, owner.y);
  c.owner = owner.id;
  c.depth = owner.depth - 1;
  // Puts the cross on its corner at once; it was created at the owner's centre.
  c.begin_step();
  return c;
}

// The management screens.
void ManagementScreen::on_create() {
  sprite_index = game().spr(opening_.panel);
  depth = depths::kScreen;
  on_open();
  if (opening_.hold == HoldFrom::opening) hold_from_now();
  if (opening_.widget_delay > 0) {
    alarm[kWidgetAlarm] = opening_.widget_delay;
    return;
  }
  stand_widgets();
}

void ManagementScreen::on_alarm(int n) {
  if (n == kWidgetAlarm) stand_widgets();
}

// Reached either straight from on_create or from the alarm, so a hold that starts with the widgets
// begins after they are made in both cases.
void ManagementScreen::stand_widgets() {
  place_widgets();
  if (opening_.hold == HoldFrom::widgets) hold_from_now();
}

arrow& ManagementScreen::add_arrow(int val, double ax, double ay) {
  return make_arrow(game(), *this, val, ax, ay);
}

red_cross& ManagementScreen::add_cross() { return make_cross(game(), *this); }

// The info panel.
void info::on_create() {
  sprite_index = game().spr("spr_info");
  depth = depths::kInfo;
  canBeDestroyed = 0;
  alarm[0] = kGuardFrames;
}

void info::on_alarm(int n) {
  if (n == 0) canBeDestroyed = 1;
}

void info::on_global_press() {
  if (canBeDestroyed == 1) game().world.destroy(*this);
}

// The panel grows over a few frames until the message fits.
void info::draw_step() {
  const Game& g = game();
  if (covered()) return;
  const Font* font = g.world.fonts().get(g.fnt("fnt_mario"));
  if (!font) return;
  const std::string& msg = g.ga_info.text(0, static_cast<int>(message));
  const double w = drawn_width(*this);
  const double h = drawn_height(*this);
  const double th =
      measure_text(*font, msg, static_cast<int>(kInfoLineSpacing), static_cast<int>(w - kInfoMargin)).height;
  // Only the height grows, so the wrapping stays the same. With a sprite 40 high and text 60 high,
  // the first step adds 0.15 + 0.2, giving 54; the next adds about 0.31, giving about 66, and
  // growth stops. The fixed 0.2 keeps the steps from dwindling, and h > 0 guards the division.
  if (h > 0 && th > h) image_yscale += (th / h) / 10 + 0.2;
}

void info::draw(Canvas& canvas) const {
  const Game& g = game();
  if (covered()) return;
  canvas.set_font(g.fnt("fnt_mario"));
  const double w = drawn_width(*this);
  const std::string& msg = g.ga_info.text(0, static_cast<int>(message));
  draw_self(canvas);
  const double dw = drawn_width(*this), dh = drawn_height(*this);
  desc_black(canvas);
  canvas.draw_roundrect(x - dw / 2, y - dh / 2, x + dw / 2 - 1, y + dh / 2 - 1, true);
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  // Centred on its letters, not on its line boxes: the last line's box reaches below its letters
  // by the line spacing less the font's height.
  const Font* font = g.world.fonts().get(g.fnt("fnt_mario"));
  // A font 8 high on 12-pixel lines moves down by 2; floor keeps the shift to whole pixels.
  const double drop = font ? std::floor((kInfoLineSpacing - font->height) / 2) : 0;
  canvas.draw_text_ext(x, y + drop, msg, static_cast<int>(kInfoLineSpacing),
                       static_cast<int>(w - kInfoMargin));
}

void info::dump_fields(FieldSink& out) const {
  out.field("text", message);
  out.field("canBeDestroyed", canBeDestroyed);
}

info& show_info(Game& g, int message, double x, double y) {
  info& i = g.world.create<info>(x, y);
  // Set after creation, so on_create cannot size the panel to its text; draw_step does that.
  i.message = message;
  return i;
}

}  // namespace cf

/*
 * Holds the working parts the menus share: the button with its column of entries, the arrows and
 * crosses that belong to a screen, the message panel, and the routine that closes a screen with
 * its widgets. A widget knows its owner only by instance id, so the owner is looked up at each use
 * and may be gone. Pressing a cross runs destroy_objects, which sweeps the widgets first and the
 * owner last. The pause travels through g_pause: entries set it every step, and a closing screen
 * clears it unless it is an overlay with something else still standing.
 */
#include "menus/widgets.h"

#include <array>
#include <cmath>
#include <string_view>

#include "calendar/campaign.h"
#include "frontend/title_hooks.h"
#include "menus/palette.h"
#include "menus/screens.h"
#include "menus/train_event.h"
#include "platform/canvas.h"

namespace cf {

namespace {

// The kinds of widget the close routine removes, in its order.
constexpr std::array<std::string_view, 12> kWidgetKinds{
    "red_cross",   "arrow",         "button",  "button_camp",        "option_HR",    "button_train",
    "button_fire", "button_office", "confirm", "confirm_fire_yesno", "train_option", "camp_ok"};

constexpr int kEntries = 4;
constexpr double kTopBarHeight = 49;
constexpr double kInfoLineSpacing = 12;
constexpr double kInfoMargin = 8;

Instance* live(const Game& g, double id) { return g.world.find(static_cast<int>(id)); }

const Screen* as_overlay(const Instance* i) {
  const auto* s = dynamic_cast<const Screen*>(i);
  return s && s->overlay() ? s : nullptr;
}

// Whether the close on behalf of `owner` takes this widget: an overlay's close only its own, any
// other close every widget but an overlay's.
bool swept(const Game& g, const Instance& widget, double owner) {
  const auto* w = dynamic_cast<const Widget*>(&widget);
  // An instance of a listed kind that is not a Widget counts as unowned.
  const double widget_owner = w ? w->owner : kNoInstance;
  if (as_overlay(live(g, owner))) return widget_owner == owner;
  // A widget whose owner has already gone is not an overlay's, so an ordinary close takes it too.
  return !as_overlay(live(g, widget_owner));
}

// Another screen, or a bought plan's panel, still stands to hold the pause.
bool another_screen_stands(const Game& g, const Instance& self) {
  if (g.world.exists<train_event>()) return true;
  // The screen asking is left out because it is on its way out and must not keep the pause for
  // itself.
  for (const Instance* i : g.world.live())
    if (i != &self && dynamic_cast<const Screen*>(i)) return true;
  return false;
}

}  // namespace

void Screen::on_destroy() {
  // Only an overlay checks for others; any other screen releases the pause unconditionally.
  if (overlay() && another_screen_stands(game(), *this)) return;
  game().g.g_pause = 0;
}

void snd_button(Game& g) { g.world.audio().play_sound(g.snd("snd_button_00")); }

void snd_turn_page(Game& g) {
  constexpr std::array<const char*, 5> kPages{"snd_turn_page_00", "snd_turn_page_01", "snd_turn_page_02",
                                              "snd_turn_page_03", "snd_turn_page_04"};
  // Both ends of the range can come up, so 0 and 4 must match the first and last index of kPages.
  g.world.audio().play_sound(g.snd(kPages[static_cast<std::size_t>(g.rng().irandom_range(0, 4))]));
}

void destroy_objects(Game& g, double owner) {
  for (std::string_view kind : kWidgetKinds)
    for (Instance* i : g.world.live())
      if (i->alive() && i->object_name() == kind && swept(g, *i, owner)) g.world.destroy(*i);
  // The owner goes last because swept looks it up for each widget: with an overlay already gone,
  // its close would count as an ordinary one and take the widgets of the screen beneath.
  if (Instance* o = live(g, owner)) g.world.destroy(*o);
}

// Turns the owner's page and wraps at both ends: with maxVal 3, page 2 plus 1 becomes 0, and page
// 0 minus 1 becomes 2. An overshoot lands on the first or last page whatever its size. An owner
// that is missing, is no Pager or has no pages is left alone, without a sound.
void pager_step(Game& g, Instance* owner, int step) {
  auto* p = dynamic_cast<Pager*>(owner);
  if (!p || p->maxVal <= 0) return;
  snd_turn_page(g);
  p->viewing += step;
  if (p->viewing > p->maxVal - 1) p->viewing = 0;
  if (p->viewing < 0) p->viewing = p->maxVal - 1;
}

void draw_question_panel(const Game& g, const Instance& panel, Canvas& canvas, std::string_view question,
                         double below, int line_spacing, int wrap_width) {
  // Drawing order matters here: the backdrop first, the panel over it and the question on top.
  canvas.draw_sprite(g.spr("spr_bk_trans"), 0, 0, 0);
  panel.draw_self(canvas);
  canvas.set_font(g.fnt("fnt_mario"));
  desc_black(canvas);
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  canvas.draw_text_ext(panel.x, panel.y + below, question, line_spacing, wrap_width);
}

// The scale's sign only mirrors the sprite, so the size is taken from its absolute value.
double drawn_width(const Instance& i) { return i.sprite_width() * std::abs(i.image_xscale); }
double drawn_height(const Instance& i) { return i.sprite_height() * std::abs(i.image_yscale); }

// The MENU button.
main::main() : GameInstance(kType) {
  persistent = true;
  depth = -1000;  // over the floor and the top bar
}

void main::on_press() {
  Game& g = game();
  snd_button(g);
  if (g.paused()) return;  // nothing opens over a screen
  const Sprite* entry = g.assets.sprites.get("spr_button_options_on");
  const double ew = entry ? entry->width : 0, eh = entry ? entry->height : 0;
  const double ex = x + drawn_width(*this) / 2 + ew / 2 + 2;
  for (int e = 0; e < kEntries; ++e) {
    // Entries stack downwards from the top bar. With a sprite 20 high their centres stand at 59,
    // 79, 99 and 119.
    option& o = g.world.create<option>(ex, kTopBarHeight + eh / 2 + e * eh);
    o.image_index = e;
  }
}

// The title screen's sign stands over the button's place: the button waits unseen behind it
// rather than show an edge beside it.
void main::draw(Canvas& canvas) const {
  if (!title_screen_open(game())) draw_self(canvas);
}

// The entries.
void option::on_create() {
  sprite_index = game().spr("spr_button_options_on");
  depth = -1100;
  // Until the alarm fires a frame later the entry ignores presses, so the press that created it
  // can neither choose it nor close it.
  ready = 0;
  alarm[0] = 1;
}

void option::on_alarm(int n) {
  if (n == 0) ready = 1;
}

// The sprite itself is the state: begin_step picks it from the game's situation, and nothing else
// records whether the entry can be chosen.
bool option::enabled() const { return sprite_index == game().spr("spr_button_options_on"); }

void option::begin_step() {
  Game& g = game();
  const int on = g.spr("spr_button_options_on"), off = g.spr("spr_button_options_off");
  if (entry() == 2) sprite_index = g.ga_player.num(player::staff_count) <= 0 ? off : on;
  if (entry() == 1) {
    const campaign* k = the_campaign(g);
    sprite_index = k && k->running() ? off : on;
  }
  if (entry() == 0 || entry() == 3) sprite_index = on;
  // Set again every step, so the game stays paused as long as an entry stands, even if something
  // else cleared the flag.
  g.g.g_pause = 1;
}

void option::on_press() {
  Game& g = game();
  snd_button(g);
  if (ready != 1 || !enabled()) return;
  switch (entry()) {
    case 0:
      open_hiring_methods(g);
      break;
    case 1:
      open_campaign_chooser(g);
      break;
    case 2:
      if (g.ga_player.num(player::staff_count) > 0) open_staff_screen(g);
      break;
    case 3:
      open_office_screen(g);
      break;
    default:
      break;
  }
}

// A press anywhere removes the entry, and each one clears the pause as it goes, so a screen opened
// by the same press cannot rely on the entries' pause.
void option::on_global_press() {
  if (ready != 1) return;
  Game& g = game();
  g.world.destroy(*this);
  g.g.g_pause = 0;
}

void option::dump_fields(FieldSink& out) const { out.field("ready", ready); }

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
  // Frame 0 is for stepping back, frame 1 for stepping forward.
  a.image_index = val < 0 ? 0 : 1;
  a.depth = owner.depth - 1;
  return a;
}

// The close cross.
void red_cross::on_create() {
  sprite_index = game().spr("spr_red_cross");
  alarm[0] = 1;
}

void red_cross::on_alarm(int n) {
  if (n != 0) return;
  // The depth is read again a frame after creation, which picks up a depth the owner was given
  // after the cross was made.
  if (const Instance* o = owner_instance()) depth = o->depth - 1;
}

// Lines up the right edges and rests the cross on the owner's top edge, for centred sprites. An
// owner of 200 by 100 at (300, 200) puts a 20 by 20 cross at (390, 140).
void red_cross::place() {
  const Instance* o = owner_instance();
  if (!o) return;
  x = o->x + drawn_width(*o) / 2 - drawn_width(*this) / 2;
  y = o->y - drawn_height(*o) / 2 - drawn_height(*this) / 2;
}

void red_cross::begin_step() { place(); }

// Placed a second time before drawing, so the cross keeps up with an owner that moved or changed
// size during the step.
void red_cross::draw_step() { place(); }

void red_cross::on_press() {
  Game& g = game();
  // The cross is itself among the widgets swept, so g is fetched beforehand and nothing after this
  // call touches a member.
  destroy_objects(g, owner);
  snd_button(g);
}

red_cross& make_cross(Game& g, Instance& owner) {
  red_cross& c = g.world.create<red_cross>(owner.x, owner.y);
  c.owner = owner.id;
  c.depth = owner.depth - 1;
  c.begin_step();
  return c;
}

// The info panel.
void info::on_create() {
  sprite_index = game().spr("spr_info");
  depth = -3000;
  // Presses are ignored for the first kGuardFrames frames, so the press that raised the message
  // does not dismiss it at once.
  canBeDestroyed = 0;
  alarm[0] = kGuardFrames;
}

void info::on_alarm(int n) {
  if (n == 0) canBeDestroyed = 1;
}

void info::begin_step() { hold_pause(); }

void info::on_global_press() {
  if (canBeDestroyed == 1) game().world.destroy(*this);
}

// The panel grows over a few frames until the message fits.
void info::draw_step() {
  const Game& g = game();
  if (title_screen_open(g)) return;
  const Font* font = g.world.fonts().get(g.fnt("fnt_mario"));
  if (!font) return;
  const std::string& msg = g.ga_info.text(0, static_cast<int>(message));
  const double w = drawn_width(*this);
  const double h = drawn_height(*this);
  const double th =
      measure_text(*font, msg, static_cast<int>(kInfoLineSpacing), static_cast<int>(w - kInfoMargin)).height;
  // The panel only grows, and its width stays put, so the wrapping does not change meanwhile. For
  // text 60 high in a panel 40 high at scale 1, the scale goes to 1.35 (height 54) and then to
  // about 1.66 (height 66), where it stops. The test on h also prevents a division by zero.
  if (h > 0 && th > h) image_yscale += (th / h) / 10 + 0.2;
}

void info::draw(Canvas& canvas) const {
  const Game& g = game();
  if (title_screen_open(g)) return;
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
  // A font 8 high gives a shift of 2, one 9 high a shift of 1; rounding down keeps the text on
  // whole pixels.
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
  // Set after create, so on_create cannot depend on the message; the number is a column of
  // ga_info.
  i.message = message;
  return i;
}

}  // namespace cf

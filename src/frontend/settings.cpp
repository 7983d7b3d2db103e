/*
 * Builds the title screen's settings out of persistent instances in two pages. The first page has
 * rows with an ON and an OFF button that write straight into the game's globals; the second is a
 * panel of switches and arrows that change the window and sound through g.comforts().
 * settings_back ties them together: its arrows move `viewing`, its step rebuilds the page when
 * that differs from `shown`, and leaving removes the lot and brings the title's slots back.
 * Buttons keep no copy of a setting but compare themselves with the current value, so a pair stays
 * right whoever changes it.
 */
#include "frontend/settings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "frontend/title_screen.h"
#include "model/keys.h"
#include "platform/canvas.h"
#include "platform/short_text.h"
#include "ui/depths.h"
#include "ui/palette.h"
#include "ui/pointer.h"

namespace cf {

namespace {

constexpr double kRowDepth = depths::kTitleSlot;
constexpr double kButtonDepth = depths::kTitleSlot - 1;

// The picture frames of an ON/OFF button: lit while it matches the setting, dim otherwise.
constexpr int kLitFrame = 0;
constexpr int kDimFrame = 1;

// The comforts' page: a panel of the settings' width around the column, its heading, a row a
// setting (label left, its buttons right), then the keys in two columns.
constexpr double kPanelHalfWidth = 104;
constexpr double kPanelTop = 36, kPanelBottom = 312;
constexpr double kHeadingY = 48;
// Heights here are room coordinates, not offsets from the instance: rows stand at 66, 84, 102 and
// so on.
constexpr double kFirstRowY = 66, kRowStep = 18;
constexpr double kLabelInset = 10;                     // a label from the panel's left edge
constexpr double kValueDx = 56;                        // a stepped value's centre, right of the column
constexpr double kStepDx = 30;                         // its arrows either side of it
constexpr double kOnDx = 34, kOffDx = 78;              // a switch's ON and OFF, right of the column
constexpr double kKeysGap = 4;                         // between the last row and the keys' heading
constexpr double kKeysBelowHeading = 14;               // the first key under the keys' heading
constexpr double kKeyStep = 10;                        // between two lines of keys
constexpr double kKeyWhatDx = 76;                      // what a key does, right of its keys
constexpr double kComfortsDepth = depths::kTitleSlot;  // the panel, with the rows of page 0
constexpr double kComfortButtonDepth = kButtonDepth;   // its buttons over it

struct ComfortRow {
  Comfort comfort;
  std::string_view label;
};
// The order here is the order on the panel, from top to bottom.
constexpr std::array<ComfortRow, 6> kComfortRows{{
    {Comfort::music, "MUSIC"},
    {Comfort::effects, "EFFECTS"},
    {Comfort::mute_unfocused, "MUTE WHEN AWAY"},
    {Comfort::fullscreen, "FULLSCREEN"},
    {Comfort::scale, "WINDOW SCALE"},
    {Comfort::speed, "SPEED"},
}};

// The name a button's dump shows for its comfort. The empty string after the switch is for a value
// outside the enum.
std::string_view comfort_name(Comfort c) {
  switch (c) {
    case Comfort::music:
      return "music";
    case Comfort::effects:
      return "effects";
    case Comfort::mute_unfocused:
      return "mute_unfocused";
    case Comfort::fullscreen:
      return "fullscreen";
    case Comfort::scale:
      return "scale";
    case Comfort::speed:
      return "speed";
  }
  return "";
}

// Whether the window can do it: a page in a browser has no fullscreen and no scale of the player's.
bool reachable(Comfort c, const ComfortReach& reach) {
  if (c == Comfort::fullscreen) return reach.fullscreen;
  if (c == Comfort::scale) return reach.most_scale > 0;
  return true;
}

// The keys' counterpart of reachable: a key that needs none of these three abilities is listed in
// every window.
bool key_works(const ComfortKey& k, const ComfortReach& reach) {
  if (k.needs == ComfortKey::Needs::fullscreen) return reach.fullscreen;
  if (k.needs == ComfortKey::Needs::pictures) return reach.screenshots;
  if (k.needs == ComfortKey::Needs::quitting) return reach.quits;
  return true;
}

// The rows this window shows, in order.
template <typename F>
void each_shown_row(const ComfortReach& reach, F&& f) {
  // n++ stands behind the test, so a hidden row takes no space. With all six rows SPEED stands at
  // 66 + 5 * 18 = 156; without FULLSCREEN and WINDOW SCALE it is the fourth, at 120. on_create
  // places the buttons and draw the labels through this same walk, which keeps them on the same
  // heights.
  int n = 0;
  for (const ComfortRow& r : kComfortRows)
    if (reachable(r.comfort, reach)) f(r, kFirstRowY + kRowStep * n++);
}

}  // namespace

settings_row::settings_row(const TypeInfo& type, std::string_view value, std::string_view heading, Rgb colour)
    : GameInstance(type), value_(value), heading_(heading), colour_(colour) {
  // The settings stand on the title screen, which outlasts every room, so they do too (opened in
  // the title room's one frame, they would otherwise go with it).
  persistent = true;
  image_speed = 0;
  depth = kRowDepth;
}

// The row makes its own pair of buttons, one either side of its centre. Both get the row's value,
// which decides the global they write, and the row's id as owner.
void settings_row::on_create() {
  Game& g = game();
  sprite_index = g.spr("spr_settings_row");
  on& a = g.world.create<on>(x - kButtonSide, y - kButtonRise);
  off& b = g.world.create<off>(x + kButtonSide, y - kButtonRise);
  // The casts give the list one element type, since on and off are different classes.
  for (on_off_button* button : {static_cast<on_off_button*>(&a), static_cast<on_off_button*>(&b)}) {
    button->value = std::string(value_);
    button->owner = id;
  }
}

void settings_row::draw(Canvas& canvas) const {
  const Game& g = game();
  draw_self(canvas);
  canvas.set_font(g.fnt("fnt_luigi"));
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  canvas.set_color(colour_);
  canvas.draw_text(x, y - kHeadingRise, heading_);
}

settings_tutorial::settings_tutorial() : settings_row(kType, kSettingTutorial, "TUTORIAL", colour::green) {}

settings_music::settings_music() : settings_row(kType, kSettingMusic, "MUSIC", colour::red) {}

on_off_button::on_off_button(const TypeInfo& type, double state, std::string_view label)
    : Widget(type), state_(state), label_(label) {
  persistent = true;
  image_speed = 0;
  depth = kButtonDepth;
}

void on_off_button::on_create() { sprite_index = game().spr("spr_on_off"); }

// The one place where a button's value is turned into a global; matches and on_press both go
// through it. A new ON/OFF setting needs a case here, or its buttons stay dim and a press only
// clicks.
double Globals::*on_off_button::setting() const {
  if (value == kSettingTutorial) return &Globals::g_setting_tutorial;
  if (value == kSettingMusic) return &Globals::g_setting_music;
  return nullptr;
}

bool on_off_button::matches() const {
  const double Globals::*s = setting();
  // An exact comparison with 1 (ON) or 0 (OFF): a global holding some other number leaves both
  // buttons dim.
  return s && game().g.*s == state_;
}

void on_off_button::on_press() {
  snd_button(game());
  // Writes the button's own state instead of toggling, so pressing the lit button changes nothing.
  if (double Globals::*s = setting()) game().g.*s = state_;
}

// Asked anew at each draw step, so the other button of the pair goes dim without being told.
void on_off_button::draw_step() { image_index = matches() ? kLitFrame : kDimFrame; }

void on_off_button::draw(Canvas& canvas) const {
  const Game& g = game();
  const bool lit = matches();
  draw_self(canvas);
  canvas.set_font(g.fnt("fnt_luigi"));
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  canvas.set_color(lit ? colour::plain_white : colour::black);
  canvas.draw_text(x, y, label_);
}

void on_off_button::dump_fields(FieldSink& out) const {
  out.field("owner", owner);
  out.field("value", value);
}

on::on() : on_off_button(kType, 1, "ON") {}

off::off() : on_off_button(kType, 0, "OFF") {}

settings_back::settings_back() : GameInstance(kType), HoldsTheGame(static_cast<GameInstance&>(*this)) {
  persistent = true;
  image_speed = 0;
  depth = kButtonDepth;
}

void settings_back::on_create() {
  Game& g = game();
  sprite_index = g.spr("spr_settings_back");
  viewing = 0;
  maxVal = 2;
  // One arrow to the left with val -1 and picture 0, one to the right with val 1 and picture 1.
  // The owner id is how an arrow's press finds its way back to this instance.
  for (int val : {-1, 1}) {
    settings_arrow& a = g.world.create<settings_arrow>(x + val * kArrowDx, y);
    a.depth = depth;
    a.owner = id;
    a.val = val;
    a.image_index = val < 0 ? 0 : 1;
  }
}

// The page turns after the arrow's press, in the same frame.
void settings_back::step() {
  // `shown` is the page last built, so a page is rebuilt once per turn and not in each frame.
  if (viewing != shown) show_page(static_cast<int>(viewing));
}

// Clears both pages before building one, so it need not know which page stood before. The
// comforts' buttons are missing from the list because settings_comforts::on_destroy removes them.
void settings_back::show_page(int page) {
  Game& g = game();
  shown = page;
  g.world.destroy_all<settings_tutorial>();
  g.world.destroy_all<settings_music>();
  g.world.destroy_all<on>();
  g.world.destroy_all<off>();
  g.world.destroy_all<settings_comforts>();
  if (page == 0) {
    // The rows return to the heights open_settings left in tutorialY and musicY, centred on this
    // button's own x.
    g.world.create<settings_tutorial>(x, tutorialY);
    g.world.create<settings_music>(x, musicY);
  } else {
    g.world.create<settings_comforts>(x, y);
  }
}

void settings_back::dump_fields(FieldSink& out) const {
  out.field("viewing", viewing);
  out.field("maxVal", maxVal);
  out.field("shown", shown);
}

void settings_back::on_key(int code) {
  if (code == kKeyBackspace) leave();
}

void settings_back::on_press() { leave(); }

bool settings_back::lit() const { return pointer_on(*this); }

void settings_back::leave() {
  Game& g = game();
  // A key and a press can both ask to leave; once the first has destroyed this instance, the
  // second must not click and sweep again.
  if (!alive()) return;
  snd_button(g);
  g.world.destroy_all<settings_tutorial>();
  g.world.destroy_all<settings_music>();
  g.world.destroy_all<on>();
  g.world.destroy_all<off>();
  g.world.destroy_all<settings_comforts>();
  g.world.destroy_all<settings_arrow>();
  // Goes last and creates no title slots here: on_destroy does that, and doing it twice would
  // double them.
  g.world.destroy(*this);
}

// Going back to the title menu, whoever removes the settings.
void settings_back::on_destroy() { create_title_slots(game()); }

// Builds the first page itself. The two heights reach the back button only after its creation, so
// its on_create cannot use them; they are for show_page, when the player turns back to page 0.
void open_settings(Game& g, double x, double tutorial_y, double music_y, double back_y) {
  g.world.create<settings_tutorial>(x, tutorial_y);
  g.world.create<settings_music>(x, music_y);
  settings_back& back = g.world.create<settings_back>(x, back_y);
  back.tutorialY = tutorial_y;
  back.musicY = music_y;
}

// The page arrows.
void settings_arrow::on_create() { sprite_index = game().spr("spr_arrow"); }

// Only passes the step on; the page itself is rebuilt afterwards by settings_back::step.
void settings_arrow::on_press() { pager_step(game(), owner_instance(), static_cast<int>(val)); }

void settings_arrow::dump_fields(FieldSink& out) const {
  out.field("owner", owner);
  out.field("val", val);
}

// The comforts' page.
settings_comforts::settings_comforts() : GameInstance(kType) {
  persistent = true;
  depth = kComfortsDepth;
}

void settings_comforts::on_create() {
  Game& g = game();
  const ComfortReach reach = g.comforts().comfort_reach();
  const int arrow_sprite = g.spr("spr_arrow");
  each_shown_row(reach, [&](const ComfortRow& r, double row_y) {
    const auto add = [&](double bx, double val) {
      comfort_button& b = g.world.create<comfort_button>(x + bx, row_y);
      // The fields are filled in before is_switch chooses the picture, as it takes no argument and
      // can judge only by the button itself.
      b.comfort = r.comfort;
      b.val = val;
      b.owner = id;
      b.depth = kComfortButtonDepth;
      if (b.is_switch()) {
        b.sprite_index = g.spr("spr_on_off");
      } else {
        b.set_sprite(arrow_sprite, val < 0 ? 0 : 1);
      }
    };
    // For a switch, val is the state it sets: 1 for ON at x + 34, -1 for OFF at x + 78. For a
    // stepped value it is the direction: the arrows stand at x + 26 and x + 86, around the number
    // at x + 56.
    if (r.comfort == Comfort::mute_unfocused || r.comfort == Comfort::fullscreen) {
      add(kOnDx, 1);
      add(kOffDx, -1);
    } else {
      add(kValueDx - kStepDx, -1);
      add(kValueDx + kStepDx, 1);
    }
  });
}

void settings_comforts::on_destroy() {
  Game& g = game();
  // The owner test limits the sweep to the buttons this panel made.
  g.world.each<comfort_button>([&](comfort_button& b) {
    if (b.owner == id) g.world.destroy(b);
  });
}

void settings_comforts::draw(Canvas& canvas) const {
  const Game& g = game();
  const ComfortValues v = g.comforts().comfort_values();
  const ComfortReach reach = g.comforts().comfort_reach();
  // The - 1 makes the panel 208 pixels wide with both edge columns counted, from x - 104 to x +
  // 103.
  const double left = x - kPanelHalfWidth, right = x + kPanelHalfWidth - 1;
  white(canvas);
  canvas.draw_roundrect(left, kPanelTop, right, kPanelBottom, false);
  desc_black(canvas);
  canvas.draw_roundrect(left, kPanelTop, right, kPanelBottom, true);

  canvas.set_font(g.fnt("fnt_luigi"));
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  blue(canvas);
  canvas.draw_text(x, kHeadingY, "WINDOW AND SOUND");

  double last_row = kHeadingY;
  canvas.set_font(g.fnt("fnt_mario"));
  each_shown_row(reach, [&](const ComfortRow& r, double row_y) {
    last_row = row_y;
    // Colour and alignment are set again for each row, because a stepped value leaves the
    // alignment centred.
    desc_black(canvas);
    canvas.set_halign(HAlign::left);
    canvas.draw_text(left + kLabelInset, row_y, r.label);
    ShortText value;
    switch (r.comfort) {
      case Comfort::music:
        value << static_cast<long long>(v.music_volume) << '%';
        break;
      case Comfort::effects:
        value << static_cast<long long>(v.effects_volume) << '%';
        break;
      case Comfort::scale:
        value << static_cast<long long>(v.scale) << 'x';
        break;
      case Comfort::speed:
        value << static_cast<long long>(v.speed) << 'x';
        break;
      case Comfort::mute_unfocused:
      case Comfort::fullscreen:
        // Ends this row only, not the drawing: a switch has no number to show, and its two buttons
        // tell its state.
        return;
    }
    canvas.set_halign(HAlign::center);
    canvas.draw_text(x + kValueDx, row_y, value.view());
  });

  // The keys follow the last row shown. With six rows that is 156, so the heading stands at 156 +
  // 18 + 4 = 178 and the first key at 192; with four rows they move up to 142 and 156.
  double key_y = last_row + kRowStep + kKeysGap;
  canvas.set_font(g.fnt("fnt_luigi"));
  canvas.set_halign(HAlign::center);
  title_brown(canvas);
  canvas.draw_text(x, key_y, "KEYS");
  canvas.set_font(g.fnt("fnt_mario"));
  canvas.set_halign(HAlign::left);
  desc_black(canvas);
  key_y += kKeysBelowHeading;
  for (const ComfortKey& k : kComfortKeys) {
    // Skipped before key_y moves on, so a key that does not work here leaves no gap.
    if (!key_works(k, reach)) continue;
    canvas.draw_text(left + kLabelInset, key_y, k.keys);
    canvas.draw_text(left + kLabelInset + kKeyWhatDx, key_y, k.what);
    key_y += kKeyStep;
  }
}

// Works out the values after one press without applying them; the caller does that. Fields the
// comfort does not concern are carried over from v.
ComfortValues stepped_comforts(const ComfortValues& v, const ComfortReach& reach, Comfort c, int step) {
  ComfortValues out = v;
  const auto volume = [&](int percent) { return std::clamp(percent + step * kComfortVolumeStep, 0, 100); };
  switch (c) {
    case Comfort::music:
      out.music_volume = volume(v.music_volume);
      out.muted = false;  // a volume set is meant to be heard, as with the keys
      break;
    case Comfort::effects:
      out.effects_volume = volume(v.effects_volume);
      out.muted = false;
      break;
    case Comfort::mute_unfocused:
      out.mute_unfocused = step > 0;
      break;
    case Comfort::fullscreen:
      // A window without fullscreen gets false here whatever the step.
      out.fullscreen = reach.fullscreen && step > 0;
      break;
    case Comfort::scale:
      // The test also guards the clamp, which is undefined when its upper bound lies below its
      // lower one. With a most_scale of 3, a step up from 3 stays at 3.
      if (reach.most_scale > 0) out.scale = std::clamp(v.scale + step, 1, reach.most_scale);
      break;
    case Comfort::speed: {
      const auto* at = std::find(std::begin(kComfortSpeeds), std::end(kComfortSpeeds), v.speed);
      // A speed not in the list counts as its first entry, so a step up from it gives the second.
      // The clamp below stops at either end instead of wrapping round.
      const auto i = at == std::end(kComfortSpeeds) ? 0 : at - std::begin(kComfortSpeeds);
      const auto last = static_cast<std::ptrdiff_t>(std::size(kComfortSpeeds)) - 1;
      out.speed = kComfortSpeeds[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i + step, 0, last))];
      break;
    }
  }
  return out;
}

// A comfort's button.
bool comfort_button::matches() const {
  const ComfortValues v = game().comforts().comfort_values();
  // Any comfort but fullscreen reads mute_unfocused here; is_switch in the next line rules out the
  // stepped ones, for which that would mean nothing.
  const bool on_now = comfort == Comfort::fullscreen ? v.fullscreen : v.mute_unfocused;
  return is_switch() && on_now == (val > 0);
}

void comfort_button::on_press() {
  Game& g = game();
  snd_button(g);
  const ComfortValues now = g.comforts().comfort_values();
  const ComfortValues next =
      stepped_comforts(now, g.comforts().comfort_reach(), comfort, static_cast<int>(val));
  // At the end of a range, such as the last speed, a press still clicks but nothing is applied.
  if (next != now) g.comforts().change_comforts(next);
}

void comfort_button::draw_step() {
  // Arrows are left alone: their picture, 0 or 1, is their direction, set once when the panel made
  // them.
  if (is_switch()) image_index = matches() ? kLitFrame : kDimFrame;
}

void comfort_button::draw(Canvas& canvas) const {
  draw_self(canvas);
  if (!is_switch()) return;
  const Game& g = game();
  canvas.set_font(g.fnt("fnt_luigi"));
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  canvas.set_color(matches() ? colour::plain_white : colour::black);
  canvas.draw_text(x, y, val > 0 ? "ON" : "OFF");
}

void comfort_button::dump_fields(FieldSink& out) const {
  out.field("owner", owner);
  out.field("comfort", comfort_name(comfort));
  out.field("val", val);
}

}  // namespace cf

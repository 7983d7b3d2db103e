#include "frontend/settings.h"

#include "frontend/title_screen.h"
#include "model/keys.h"
#include "platform/canvas.h"
#include "ui/palette.h"
#include "ui/pointer.h"

namespace cf {

namespace {

constexpr double kRowDepth = kTitleSlotDepth;
constexpr double kButtonDepth = kTitleSlotDepth - 1;

// The picture frames of an ON/OFF button: lit while it matches the setting, dim otherwise.
constexpr int kLitFrame = 0;
constexpr int kDimFrame = 1;

}  // namespace

settings_row::settings_row(const TypeInfo& type, std::string_view value, std::string_view heading, Rgb colour)
    : GameInstance(type), value_(value), heading_(heading), colour_(colour) {
  // The settings stand on the title screen, which outlasts every room, so they do too (opened in
  // the title room's one frame, they would otherwise go with it).
  persistent = true;
  image_speed = 0;
  depth = kRowDepth;
}

void settings_row::on_create() {
  Game& g = game();
  sprite_index = g.spr("spr_settings_row");
  on& a = g.world.create<on>(x - kButtonSide, y - kButtonRise);
  off& b = g.world.create<off>(x + kButtonSide, y - kButtonRise);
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

double Globals::*on_off_button::setting() const {
  if (value == kSettingTutorial) return &Globals::g_setting_tutorial;
  if (value == kSettingMusic) return &Globals::g_setting_music;
  return nullptr;
}

bool on_off_button::matches() const {
  const double Globals::*s = setting();
  return s && game().g.*s == state_;
}

void on_off_button::on_press() {
  snd_button(game());
  if (double Globals::*s = setting()) game().g.*s = state_;
}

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

settings_back::settings_back() : GameInstance(kType) {
  persistent = true;
  image_speed = 0;
  depth = kButtonDepth;
}

void settings_back::on_create() { sprite_index = game().spr("spr_settings_back"); }

void settings_back::on_key(int code) {
  if (code == kKeyBackspace) leave();
}

void settings_back::on_press() { leave(); }

bool settings_back::lit() const { return pointer_on(*this); }

void settings_back::leave() {
  Game& g = game();
  if (!alive()) return;
  snd_button(g);
  g.world.destroy_all<settings_tutorial>();
  g.world.destroy_all<settings_music>();
  g.world.destroy_all<on>();
  g.world.destroy_all<off>();
  g.world.destroy(*this);
}

// Going back to the title menu, whoever removes the settings.
void settings_back::on_destroy() { create_title_slots(game()); }

void open_settings(Game& g, double x, double tutorial_y, double music_y, double back_y) {
  g.world.create<settings_tutorial>(x, tutorial_y);
  g.world.create<settings_music>(x, music_y);
  g.world.create<settings_back>(x, back_y);
}

}  // namespace cf

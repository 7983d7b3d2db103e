#pragma once
// The settings: two rows, TUTORIAL and MUSIC, each with an ON and an OFF button, and a back
// button that brings the title menu back (Backspace does the same). The settings are global
// switches; the controller and the tutorial guide act on them in the same frame or the next.

#include <string>
#include <string_view>

#include "frontend/title_hooks.h"
#include "model/game_instance.h"
#include "ui/widgets.h"

namespace cf {

// The value an ON/OFF button carries: which setting it switches.
inline constexpr std::string_view kSettingTutorial = "TUT";
inline constexpr std::string_view kSettingMusic = "MUS";

// A settings row: its ON button 68 pixels left of it, its OFF button 68 pixels right, both 12
// pixels higher; its heading 34 pixels above it.
class settings_row : public GameInstance {
 public:
  static constexpr double kButtonSide = 68;
  static constexpr double kButtonRise = 12;
  static constexpr double kHeadingRise = 34;
  settings_row(const TypeInfo& type, std::string_view value, std::string_view heading, Rgb colour);
  void on_create() override;
  void draw(Canvas& canvas) const override;

 private:
  std::string_view value_;
  std::string_view heading_;
  Rgb colour_;
};

class settings_tutorial final : public settings_row {
 public:
  static constexpr TypeInfo kType{"settings_tutorial"};
  settings_tutorial();
};

class settings_music final : public settings_row {
 public:
  static constexpr TypeInfo kType{"settings_music"};
  settings_music();
};

// An ON or OFF button: sets its setting to its own state when pressed, and looks lit while the
// setting matches it.
class on_off_button : public Widget {
 public:
  on_off_button(const TypeInfo& type, double state, std::string_view label);
  std::string value;  // kSettingTutorial or kSettingMusic
  bool matches() const;
  int input_layer() const override { return kTitleInputLayer; }
  void on_create() override;
  void on_press() override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

 private:
  // The global it sets, or nullptr.
  double Globals::*setting() const;
  double state_;
  std::string_view label_;
};

class on final : public on_off_button {
 public:
  static constexpr TypeInfo kType{"on"};
  on();
};

class off final : public on_off_button {
 public:
  static constexpr TypeInfo kType{"off"};
  off();
};

class settings_back final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"settings_back"};
  settings_back();
  int input_layer() const override { return kTitleInputLayer; }
  void on_create() override;
  void on_key(int code) override;
  void on_press() override;
  bool lit() const override;
  void on_destroy() override;

 private:
  void leave();
};

// The settings around a title slot: the tutorial row, the music row and the back button.
void open_settings(Game& g, double x, double tutorial_y, double music_y, double back_y);

}  // namespace cf

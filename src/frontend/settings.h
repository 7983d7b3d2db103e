#pragma once
// The settings: two rows, TUTORIAL and MUSIC, each with an ON and an OFF button, and a back
// button that brings the title menu back (Backspace does the same). The settings are global
// switches; the controller and the tutorial guide act on them in the same frame or the next.
// The page arrows beside the back button turn to a second page: the window's comforts (the
// volumes, muting while away, fullscreen, the window's scale, the speed) and the keys, as the
// window has them; each change is carried out and kept at once.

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

// The back button, which also holds the two pages: page 0 the game's settings, page 1 the
// comforts. It stands over the title screen, so it is what the wheel turns.
class settings_back final : public GameInstance, public Pager, public HoldsTheGame {
 public:
  static constexpr TypeInfo kType{"settings_back"};
  static constexpr double kArrowDx = 48;  // the page arrows either side of it
  settings_back();
  double tutorialY = 0, musicY = 0;  // where page 0's rows stand
  double shown = 0;                  // the page standing now
  int input_layer() const override { return kTitleInputLayer; }
  void on_create() override;
  void on_key(int code) override;
  void on_press() override;
  void step() override;
  bool lit() const override;
  void on_destroy() override;
  void dump_fields(FieldSink& out) const override;

 private:
  void leave();
  void show_page(int page);
};

// The page arrows of the settings (the pager arrows of the title's layer).
class settings_arrow final : public Widget {
 public:
  static constexpr TypeInfo kType{"settings_arrow"};
  settings_arrow() : Widget(kType) {
    image_speed = 0;
    persistent = true;  // the settings outlast the title's room, as the title screen does
  }
  double val = 1;
  int input_layer() const override { return kTitleInputLayer; }
  int page_step() const override { return static_cast<int>(val); }
  bool goes_with_a_close() const override { return false; }
  void on_create() override;
  void on_press() override;
  void dump_fields(FieldSink& out) const override;
};

// The comforts' page: its panel, each setting's label and value, and the keys.
class settings_comforts final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"settings_comforts"};
  settings_comforts();
  void on_create() override;
  void on_destroy() override;
  void draw(Canvas& canvas) const override;
};

// What a comfort's button changes.
enum class Comfort { music, effects, mute_unfocused, fullscreen, scale, speed };

// The comforts after one step of a setting (-1 down, +1 up; for a switch, +1 on and -1 off),
// within what the window can do.
ComfortValues stepped_comforts(const ComfortValues& v, const ComfortReach& reach, Comfort c, int step);

// A comfort's button: an arrow that steps a value, or an ON or OFF switch.
class comfort_button final : public Widget {
 public:
  static constexpr TypeInfo kType{"comfort_button"};
  comfort_button() : Widget(kType) {
    image_speed = 0;
    persistent = true;
  }
  Comfort comfort = Comfort::music;
  double val = 1;
  bool is_switch() const { return comfort == Comfort::mute_unfocused || comfort == Comfort::fullscreen; }
  // A switch matching the setting is lit, as the game's own ON and OFF are.
  bool matches() const;
  int input_layer() const override { return kTitleInputLayer; }
  bool goes_with_a_close() const override { return false; }
  void on_press() override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
};

// The settings around a title slot: the tutorial row, the music row and the back button.
void open_settings(Game& g, double x, double tutorial_y, double music_y, double back_y);

}  // namespace cf

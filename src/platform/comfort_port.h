#pragma once
// The window's comforts as the game's settings see them: what the player has set, what this
// window can do, and a change, which the window carries out at once (a volume heard, the window's
// scale and fullscreen) and keeps for the next start. The window's session answers for the real
// window; a game without one keeps the values in memory (ComfortStore). None of it is a rule of
// the game, and nothing of it goes into a save.

#include <array>
#include <string_view>

namespace cf {

inline constexpr int kComfortVolumeStep = 10;  // percent one step moves a volume
inline constexpr int kComfortSpeeds[] = {1, 2, 4};
inline constexpr int kMostWindowScale = 16;

struct ComfortValues {
  int music_volume = 100;  // percent
  int effects_volume = 100;
  bool muted = false;
  bool mute_unfocused = false;  // silent while another window has the focus
  bool fullscreen = false;
  int scale = 1;  // the window's whole scale when it is a window
  int speed = 1;  // game frames a display frame: 1, 2 or 4
  bool operator==(const ComfortValues&) const = default;
};

// What the window can do: a page in a browser has neither fullscreen nor a scale of its own.
struct ComfortReach {
  bool fullscreen = true;
  bool screenshots = true;
  bool quits = true;   // the window's own quit key (a page's tab is the browser's to close)
  int most_scale = 4;  // the largest whole scale that fits the screen; 0: the scale is not the player's
};

class ComfortPort {
 public:
  virtual ~ComfortPort() = default;
  virtual ComfortValues comfort_values() const = 0;
  virtual ComfortReach comfort_reach() const = 0;
  virtual void change_comforts(const ComfortValues& values) = 0;
};

// The comforts of a game with no window (headless runs, tests): held here, as asked.
class ComfortStore final : public ComfortPort {
 public:
  ComfortValues comfort_values() const override { return values_; }
  ComfortReach comfort_reach() const override { return reach_; }
  void change_comforts(const ComfortValues& values) override {
    values_ = values;
    ++changes_;
  }
  void set_reach(const ComfortReach& reach) { reach_ = reach; }
  int changes() const { return changes_; }

 private:
  ComfortValues values_;
  ComfortReach reach_;
  int changes_ = 0;
};

// The keys of the window, as the settings list them: the keys, what they do, and what the window
// must be able to do for them to work.
struct ComfortKey {
  enum class Needs { nothing, fullscreen, pictures, quitting };
  std::string_view keys, what;
  Needs needs = Needs::nothing;
};
// clang-format off
inline constexpr std::array<ComfortKey, 12> kComfortKeys{{
    {"Space, P",   "pause, resume"},
    {"F1 F2 F3",   "speed 1x 2x 4x"},
    {"F11",        "fullscreen", ComfortKey::Needs::fullscreen},
    {"F5, F6",     "music - +"},
    {"F7, F8",     "effects - +"},
    {"M",          "mute, sound"},
    {"F12",        "screenshot", ComfortKey::Needs::pictures},
    {"Esc",        "title screen"},
    {"1",          "agents speak"},
    {"Wheel",      "turn the pages"},
    {"Right click", "close a screen"},
    {"Ctrl+Q",     "quit, saved", ComfortKey::Needs::quitting},
}};
// clang-format on

}  // namespace cf

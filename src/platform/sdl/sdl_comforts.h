#pragma once
// The window's comforts around the frame loop, kept free of SDL state so tests can reach them:
// which key does what, how volumes step and reach the mixer, the small marks drawn over the
// room, and the names screenshots get. None of it is seen by the game's rules.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/fonts.h"

namespace cf::sdl {

// A game frame lasts 1/60 s of play at 1x.
inline constexpr double kFrameSeconds = 1.0 / 60;
// After a stall (a slow frame, a dragged window) the game catches up this many display frames'
// worth at most before it lets the lost time go, so one slow moment never snowballs.
inline constexpr int kMostCatchUpFrames = 4;
// A display frame this close to a game frame counts as exactly one: with vsync at 60 Hz the
// clock jitters around 1/60 s, and taking it literally would now and then run two frames in
// one display frame and none in the next.
inline constexpr double kVsyncSnapSeconds = 0.0005;

// How many game frames one pass of the window loop runs, `elapsed` seconds after the last:
// `speed` frames for each 1/60 s owed. The player's pause runs them too: it holds the game's
// time, not the interface's.
struct Pace {
  double owed = 0;  // seconds owed after this pass
  int ticks = 0;    // 1/60 s steps taken
  int frames = 0;   // game frames to run
};
Pace pace_frames(double owed, double elapsed, int speed);

// The player's comfort settings, as the settings file keeps them.
struct Comforts {
  int speed = 1;             // game frames a display frame: 1, 2 or 4
  int music_volume = 100;    // percent
  int effects_volume = 100;  // percent
  bool muted = false;
};

enum class ComfortAction {
  none,
  pause,
  speed_1,
  speed_2,
  speed_4,
  fullscreen,
  music_down,
  music_up,
  effects_down,
  effects_up,
  mute,
  screenshot,
  quit,
};

// What a key press (SDL_Keycode and SDL_Keymod) does to the window, or none for a key that
// belongs to the game. Space and P pause, F1/F2/F3 pick the speed, F11 and Alt+Enter toggle
// fullscreen, F5 to F8 step the volumes, M mutes, F12 takes a screenshot, Ctrl+Q quits.
ComfortAction comfort_action(std::int32_t sdl_keycode, std::uint16_t sdl_mods);

inline constexpr int kSpeeds[] = {1, 2, 4};
bool is_speed(int speed);

inline constexpr int kVolumeStep = 10;  // percent a key press moves a volume
// A volume after `steps` presses up (negative: down), kept within 0 to 100.
int stepped_volume(int percent, int steps);
// A volume in percent as the mixer takes it (0 to 128). Loudness is heard roughly as the square
// of the amplitude's fraction, so the steps sound even.
int mixer_volume(int percent);

// What the marks over the room show: the pause, a speed above 1x and, for a moment after a
// change, a message such as a volume.
struct OverlayView {
  bool paused = false;
  int speed = 1;
  std::string message;  // empty: none
};
// The marks as draw commands in room pixels, at the room's bottom edge; nothing when there is
// nothing to show or the font is missing.
std::vector<DrawCommand> comfort_overlay(const OverlayView& view, const Font* font, int font_id,
                                         int room_width, int room_height);

// "callfloor-2026-12-23_05-31-34.png"; a second shot within the same second gets "-2", "-3", ...
std::string screenshot_file_name(const std::tm& when, int repeat);

// What F12 says once the picture is written: where it went, the home folder as "~", the folder
// broken at its "/" into lines of at most kMessageLineChars, and the file's name on a line of its
// own. `home` empty: none.
inline constexpr std::size_t kMessageLineChars = 38;
std::string screenshot_saved_message(const std::string& path, const std::string& home);

}  // namespace cf::sdl

#pragma once
// The arithmetic behind the SDL backend, kept free of SDL state so tests can reach it without a
// display or a sound card: where the room sits in a window, where a sprite lands, how a sound is
// pitched, how a key reads to the game, what a WAV header holds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cf::sdl {

// The room shown at a whole scale, centred in the window with black bars around it.
struct Letterbox {
  int scale = 1;
  int x = 0, y = 0;  // the room's top-left corner in window pixels (negative when it does not fit)
  int room_width = 0, room_height = 0;
};

// The largest whole scale at which the room fits the window (1 when even that does not fit).
Letterbox fit_letterbox(int window_width, int window_height, int room_width, int room_height);

struct RoomPixel {
  int x = 0, y = 0;
  constexpr bool operator==(const RoomPixel&) const = default;
};

// The room pixel under a window position, or none in the bars.
std::optional<RoomPixel> window_to_room(const Letterbox& box, double window_x, double window_y);

// The scale of a new window: the largest that fits the usable desktop, keeping some room for
// the title bar and the window frame.
int pick_window_scale(int usable_width, int usable_height, int room_width, int room_height);
// The largest whole scale at which the room, without a frame, still lies within the usable
// desktop: no window opens larger than that.
int most_window_scale(int usable_width, int usable_height, int room_width, int room_height);
// The window's scale: the one asked for (on the command line, or kept from the last time) held to
// `most`, or with none asked (0) the comfortable `fits`, pick_window_scale's answer. Either is 0
// when the screen's size is not known: then the asked one is taken as asked.
int window_scale(int asked, int most, int fits);
// What the window says once when the scale asked for does not fit the screen.
std::string scale_held_notice(int asked, int shown);

// Where a sprite frame lands: the whole-pixel rectangle it covers after scaling around its
// origin, which of its axes are mirrored, and the origin inside that rectangle (the centre of
// any rotation).
struct SpritePlacement {
  int left = 0, top = 0, width = 0, height = 0;
  bool flip_x = false, flip_y = false;
  double origin_x = 0, origin_y = 0;
};
SpritePlacement place_sprite(int frame_width, int frame_height, int xorigin, int yorigin, double x, double y,
                             double xscale, double yscale);

// A copy of mono samples played `ratio` times as fast, by linear interpolation: 2 is an octave
// up in half the samples, 1 leaves them as they are.
std::vector<std::int16_t> resample_linear(const std::vector<std::int16_t>& samples, double ratio);

// A pitch as the pitched-copy cache keys it: hundredths, so 1.004 and 1 share a copy.
int pitch_key(double pitch);

// The game's code for an SDL key (SDL_Keycode), or -1 for a key the game has no use for.
int game_key_code(std::int32_t sdl_keycode);

// The 44-byte header of a 16-bit PCM mono WAV of `sample_count` samples.
std::vector<std::uint8_t> wav_header(int sample_rate, std::size_t sample_count);

// A file name for an asset that stays inside the export folder whatever the name holds.
std::string safe_file_stem(std::string_view name, int id);

}  // namespace cf::sdl

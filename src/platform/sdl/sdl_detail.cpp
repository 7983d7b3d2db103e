/*
 * Turns plain numbers into placements, scales, samples, key codes, header bytes and file names;
 * each function works from its arguments alone and shares no state. The Letterbox from
 * fit_letterbox is what window_to_room takes, so drawing and pointer positions can agree on one
 * scale and offset. The window's scale comes in two steps: pick_window_scale and most_window_scale
 * give two limits, and window_scale chooses between them and the scale asked for. wav_header
 * builds its bytes in order through the small put_ helpers.
 */
#include "platform/sdl/sdl_detail.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <utility>

namespace cf::sdl {

Letterbox fit_letterbox(int window_width, int window_height, int room_width, int room_height) {
  Letterbox box;
  box.room_width = room_width;
  box.room_height = room_height;
  // Guards the divisions below. The box returned has a room with no area, so window_to_room finds
  // no pixel in it.
  if (room_width <= 0 || room_height <= 0) return box;
  // Whole division drops the remainder: a 320x240 room in a 1000x700 window gives min(3, 2) = 2,
  // with x = 180 and y = 110.
  box.scale = std::max(1, std::min(window_width / room_width, window_height / room_height));
  // Halves of odd bars round down, the same on every side of the room.
  box.x = (window_width - room_width * box.scale) / 2;
  box.y = (window_height - room_height * box.scale) / 2;
  return box;
}

std::optional<RoomPixel> window_to_room(const Letterbox& box, double window_x, double window_y) {
  if (box.scale <= 0) return std::nullopt;
  // Floored before the range test, because a cast rounds towards zero: with x = 180 and scale 2,
  // position 179 gives -0.5, which must become -1 (in the bar) and not pixel 0.
  const double rx = std::floor((window_x - box.x) / box.scale);
  const double ry = std::floor((window_y - box.y) / box.scale);
  if (rx < 0 || ry < 0 || rx >= box.room_width || ry >= box.room_height) return std::nullopt;
  return RoomPixel{static_cast<int>(rx), static_cast<int>(ry)};
}

int pick_window_scale(int usable_width, int usable_height, int room_width, int room_height) {
  // A title bar and the frame of a decorated window take about this much.
  constexpr int kFrameWidth = 16;
  constexpr int kFrameHeight = 64;
  if (room_width <= 0 || room_height <= 0) return 1;
  // With 1920x1000 usable and a 320x240 room this is min(5, 3) = 3, where most_window_scale gives
  // 4.
  return std::max(
      1, std::min((usable_width - kFrameWidth) / room_width, (usable_height - kFrameHeight) / room_height));
}

int most_window_scale(int usable_width, int usable_height, int room_width, int room_height) {
  if (room_width <= 0 || room_height <= 0) return 1;
  return std::max(1, std::min(usable_width / room_width, usable_height / room_height));
}

int window_scale(int asked, int most, int fits) {
  if (asked <= 0) return fits > 0 ? fits : 1;
  return most > 0 ? std::min(asked, most) : asked;
}

std::string scale_held_notice(int asked, int shown) {
  return std::to_string(asked) + "X DOES NOT FIT THE SCREEN#SHOWN AT " + std::to_string(shown) + "X";
}

SpritePlacement place_sprite(int frame_width, int frame_height, int xorigin, int yorigin, double x, double y,
                             double xscale, double yscale) {
  SpritePlacement p;
  // The frame spans [-origin, size - origin) before scaling; a negative scale swaps the ends.
  const double x_a = -xorigin * xscale, x_b = (frame_width - xorigin) * xscale;
  const double y_a = -yorigin * yscale, y_b = (frame_height - yorigin) * yscale;
  p.left = static_cast<int>(std::floor(x + std::min(x_a, x_b)));
  p.top = static_cast<int>(std::floor(y + std::min(y_a, y_b)));
  p.width = static_cast<int>(std::lround(frame_width * std::fabs(xscale)));
  p.height = static_cast<int>(std::lround(frame_height * std::fabs(yscale)));
  p.flip_x = xscale < 0;
  p.flip_y = yscale < 0;
  // Measured from the floored corner, so the origin keeps the fraction of x that left has lost.
  p.origin_x = x - p.left;
  p.origin_y = y - p.top;
  return p;
}

std::vector<std::int16_t> resample_linear(const std::vector<std::int16_t>& samples, double ratio) {
  // Written as a negation so that a NaN ratio is turned away too.
  if (samples.empty() || !(ratio > 0)) return samples;
  const std::size_t n = samples.size();
  const auto out_n =
      std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(static_cast<double>(n) / ratio)));
  std::vector<std::int16_t> out(out_n);
  for (std::size_t i = 0; i < out_n; ++i) {
    const double pos = static_cast<double>(i) * ratio;
    const std::size_t i0 = std::min(n - 1, static_cast<std::size_t>(pos));
    // Past the last sample there is no neighbour, so the last one is held: two samples at ratio
    // 0.5 give four, the fourth read at 1.5 from sample 1 alone.
    const std::size_t i1 = std::min(n - 1, i0 + 1);
    const double frac = pos - static_cast<double>(i0);
    const double v = samples[i0] + (samples[i1] - samples[i0]) * frac;
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
  }
  return out;
}

// Rounded, not cut off: 0.29 * 100 falls just under 29 in floating point and would otherwise get
// key 28.
int pitch_key(double pitch) { return static_cast<int>(std::lround(pitch * 100)); }

int game_key_code(std::int32_t sdl_keycode) {
  // Letters come lower case from SDL; the game reads them as upper-case ASCII.
  if (sdl_keycode >= SDLK_a && sdl_keycode <= SDLK_z) return 'A' + (sdl_keycode - SDLK_a);
  // SDL's digit keycodes are already their ASCII codes.
  if (sdl_keycode >= SDLK_0 && sdl_keycode <= SDLK_9) return sdl_keycode;
  static constexpr std::array<std::pair<std::int32_t, int>, 15> kKeys{{
      {SDLK_ESCAPE, 27},
      {SDLK_BACKSPACE, 8},
      {SDLK_RETURN, 13},
      {SDLK_KP_ENTER, 13},
      {SDLK_SPACE, 32},
      {SDLK_KP_0, '0'},
      {SDLK_KP_1, '1'},
      {SDLK_KP_2, '2'},
      {SDLK_KP_3, '3'},
      {SDLK_KP_4, '4'},
      {SDLK_KP_5, '5'},
      {SDLK_KP_6, '6'},
      {SDLK_KP_7, '7'},
      {SDLK_KP_8, '8'},
      {SDLK_KP_9, '9'},
  }};
  for (const auto& [sdl, game] : kKeys)
    if (sdl == sdl_keycode) return game;
  return -1;
}

namespace {
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // Lowest byte first, as WAV wants whatever the machine's own order: 44100 goes out as 44 AC 00
  // 00 in hex.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The array type takes only four-character literals; their closing zero is not written.
void put_tag(std::vector<std::uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

std::vector<std::uint8_t> wav_header(int sample_rate, std::size_t sample_count) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBits = 16;
  constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
  const auto data_bytes = static_cast<std::uint32_t>(sample_count * kBlockAlign);
  const auto rate = static_cast<std::uint32_t>(sample_rate);
  std::vector<std::uint8_t> h;
  h.reserve(44);
  put_tag(h, "RIFF");
  // The 44 header bytes less the 8 of the tag and this field: 1000 samples give 2036.
  put_u32(h, 36 + data_bytes);  // everything after this field
  put_tag(h, "WAVE");
  put_tag(h, "fmt ");
  put_u32(h, 16);  // the size of a plain PCM format block
  put_u16(h, 1);   // PCM
  put_u16(h, kChannels);
  put_u32(h, rate);
  put_u32(h, rate * kBlockAlign);  // bytes per second
  put_u16(h, kBlockAlign);
  put_u16(h, kBits);
  put_tag(h, "data");
  put_u32(h, data_bytes);
  return h;
}

std::string safe_file_stem(std::string_view name, int id) {
  // Only the last path component is kept, so "../sounds/door 1" ends as "door_1".
  std::string stem = std::filesystem::path(std::string(name)).filename().string();
  for (char& c : stem) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '.';
    if (!plain) c = '_';
  }
  // A name ending in a slash leaves nothing, and "." or ".." would name a folder, so stems made
  // only of dots take the id instead.
  if (stem.empty() || stem.find_first_not_of('.') == std::string::npos) stem = "asset_" + std::to_string(id);
  return stem;
}

}  // namespace cf::sdl

#pragma once
// The office art's shared kit: one palette for every room, desk, door, prop and passer-by, and
// the few moves the pictures are composed from (rows with repeats, tiling, placing items,
// dithered gradients). Every key of the palette is listed in office_kit.cpp.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "content/pixel_art.h"

namespace cf::office {

const Palette& palette();
std::uint32_t ink(char key);  // the colour of one palette key

// One row of a template and how many times it repeats: tall, plain pictures (doors, panels)
// read as the few rows they are made of.
struct RowRun {
  std::string_view row;
  int repeat = 1;
};
Image image_from_runs(std::span<const RowRun> runs, const Palette& pal = palette());
inline Image image_from_runs(std::initializer_list<RowRun> runs, const Palette& pal = palette()) {
  return image_from_runs(std::span<const RowRun>(runs.begin(), runs.size()), pal);
}
inline Image grid(std::initializer_list<std::string_view> rows, const Palette& pal = palette()) {
  return image_from_grid(rows, pal);
}

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  int right() const { return x + w; }   // one past the last column
  int bottom() const { return y + h; }  // one past the last row
};

// Repeats a tile over an area; (phase_x, phase_y) shifts where the pattern starts.
void tile(Image& dst, const Image& tile, Rect area, int phase_x = 0, int phase_y = 0);
void fill(Image& dst, Rect r, std::uint32_t colour);
void clear(Image& dst, Rect r);  // makes the area transparent
void frame(Image& dst, Rect r, std::uint32_t colour);
// Top to bottom from one colour to the next, mixed by a 4x4 ordered dither so the picture keeps
// to its palette.
void dither_rows(Image& dst, Rect r, std::uint32_t top, std::uint32_t bottom);
// True where the ordered dither turns on at this pixel for a mix of `level` sixteenths.
bool dither_on(int x, int y, int level);
// Swaps colours inside a circle (every pixel within `inner`, every other one out to `outer`): a
// light's glow.
struct ColourSwap {
  char from, to;
};
void glow(Image& dst, int cx, int cy, int inner, int outer, std::span<const ColourSwap> swaps);
Image crop(const Image& src, Rect r);
// Every pixel of one colour becomes another: a palette swap on a finished picture.
Image recoloured(const Image& src, std::span<const ColourSwap> swaps);

}  // namespace cf::office

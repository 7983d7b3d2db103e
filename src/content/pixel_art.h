#pragma once
// Pixel art from text grids: each character of a row is one pixel, looked up in a palette
// ('.' and ' ' are transparent). Templates stay small and readable; palette swaps recolour them.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "platform/image.h"

namespace cf {

struct PaletteEntry {
  char key;
  std::uint32_t argb;
};

class Palette {
 public:
  Palette() = default;
  Palette(std::initializer_list<PaletteEntry> entries) {
    for (const PaletteEntry& e : entries) set(e.key, e.argb);
  }
  void set(char key, std::uint32_t argb) { colours_[static_cast<unsigned char>(key)] = argb; }
  std::uint32_t get(char key) const { return colours_[static_cast<unsigned char>(key)]; }

 private:
  std::uint32_t colours_[256] = {};
};

// Rows may differ in length; the picture is as wide as the longest row.
Image image_from_grid(std::span<const std::string_view> rows, const Palette& palette);
inline Image image_from_grid(std::initializer_list<std::string_view> rows, const Palette& palette) {
  return image_from_grid(std::span<const std::string_view>(rows.begin(), rows.size()), palette);
}

Image flipped_horizontally(const Image& img);

}  // namespace cf

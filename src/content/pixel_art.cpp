/*
 * Turns text grids into pictures and mirrors pictures left to right, writing each result into a
 * new image so the source stays as it was.
 */
#include "content/pixel_art.h"

#include <algorithm>

namespace cf {

Image image_from_grid(std::span<const std::string_view> rows, const Palette& palette) {
  int w = 0;
  for (std::string_view r : rows) w = std::max(w, static_cast<int>(r.size()));
  Image img(w, static_cast<int>(rows.size()));
  for (int y = 0; y < img.height; ++y) {
    std::string_view r = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < static_cast<int>(r.size()); ++x) {
      const char c = r[static_cast<std::size_t>(x)];
      if (c == '.' || c == ' ') continue;
      // A character the palette was never given reads back as 0, so a mistyped key leaves a
      // transparent pixel.
      img.set(x, y, palette.get(c));
    }
  }
  return img;
}

Image flipped_horizontally(const Image& img) {
  Image out(img.width, img.height);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) out.set(img.width - 1 - x, y, img.at(x, y));
  return out;
}

}  // namespace cf

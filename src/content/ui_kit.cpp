/*
 * Draws the pieces the interface pictures are built from: outlines, cut corners, bevelled buttons,
 * paper panels, badges, and letter grids or shapes stamped onto an image. The box builders work
 * from the inside out, with fill first, then bevels, outline and corners, because each step paints
 * over the one before. Corner cutting has to come last, since it removes outline pixels and may
 * copy the outline's colour.
 */
#include <algorithm>
#include <cmath>

#include "content/ui_parts.h"

namespace cf::ui {

namespace {

// A round badge, 14 pixels across: h the lit rim, b the face, s the shaded rim, k the outline.
// clang-format off
constexpr std::array<std::string_view, 14> kBadge{
    "....kkkkkk....",
    "..kkhhhhhhkk..",
    ".khhbbbbbbbbk.",
    ".khbbbbbbbbbk.",
    "khbbbbbbbbbbbk",
    "khbbbbbbbbbbbk",
    "kbbbbbbbbbbbbk",
    "kbbbbbbbbbbbbk",
    "kbbbbbbbbbbbsk",
    "kbbbbbbbbbbbsk",
    ".kbbbbbbbbbsk.",
    ".ksbbbbbbbssk.",
    "..kksssssskk..",
    "....kkkkkk....",
};
// clang-format on

}  // namespace

// Copies into a second image, as swapping rows in place would overwrite some before they were
// read. In a 14-row image, row 0 lands on row 13.
Image flipped_vertically(const Image& img) {
  Image out(img.width, img.height);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) out.set(x, img.height - 1 - y, img.at(x, y));
  return out;
}

// The border lies inside the given size: a 10 by 16 box at (235, 2) inks columns 235 and 244 and
// rows 2 and 17, leaving 8 by 14 free.
void outline_box(Image& img, int x, int y, int w, int h, std::uint32_t p) {
  img.fill_rect(x, y, w, 1, p);
  img.fill_rect(x, y + h - 1, w, 1, p);
  img.fill_rect(x, y, 1, h, p);
  img.fill_rect(x + w - 1, y, 1, h, p);
}

// dx and dy point from each corner into the box, so one loop body serves all four. A cut below 2
// clears just the corner pixel.
void round_corners(Image& img, int x, int y, int w, int h, int cut) {
  const int r = x + w - 1, b = y + h - 1;
  for (auto [cx, cy, dx, dy] :
       {std::array{x, y, 1, 1}, std::array{r, y, -1, 1}, std::array{x, b, 1, -1}, std::array{r, b, -1, -1}}) {
    img.set(cx, cy, 0);
    if (cut < 2) continue;
    // Read two pixels along the edge, beyond the ones cleared here. For a corner at (0, 0), this
    // takes the colour at (2, 0), clears (1, 0) and (0, 1), and closes the outline diagonally at
    // (1, 1).
    const std::uint32_t edge = img.at(cx + dx * 2, cy);  // the outline's own colour
    img.set(cx + dx, cy, 0);
    img.set(cx, cy + dy, 0);
    img.set(cx + dx, cy + dy, edge);
  }
}

Image button_face(int w, int h, Rgb face) {
  Image img(w, h, px(face));
  img.fill_rect(1, 1, w - 2, 1, px(lighter(face, 0.4)));
  img.fill_rect(1, h - 3, w - 2, 2, px(darker(face, 0.3)));
  // Darkens the lower of the two shade rows just drawn: at height 16, row 13 keeps the lighter
  // shade and row 14 gets this one.
  img.fill_rect(1, h - 2, w - 2, 1, px(darker(face, 0.5)));
  outline_box(img, 0, 0, w, h, px(kInk));
  round_corners(img, 0, 0, w, h, 1);
  return img;
}

Image paper_panel(int w, int h, Rgb band, int band_rows, Rgb paper) {
  Image img(w, h, px(paper));
  img.fill_rect(1, 1, w - 2, 1, px(mix(paper, kSnow, 0.5)));
  img.fill_rect(1, 1, 1, h - 2, px(mix(paper, kSnow, 0.5)));
  img.fill_rect(1, h - 2, w - 2, 1, px(mix(paper, kPaperDeep, 0.45)));
  img.fill_rect(w - 2, 1, 1, h - 2, px(mix(paper, kPaperDeep, 0.45)));
  // The band covers the paper's bevel in its rows. With band_rows 10 it fills rows 1 to 10, and
  // the ink rule below takes row 11; at 0 the band colour goes unused.
  if (band_rows > 0) {
    img.fill_rect(1, 1, w - 2, band_rows, px(band));
    img.fill_rect(1, 1, w - 2, 1, px(lighter(band, 0.35)));
    img.fill_rect(1, band_rows, w - 2, 1, px(darker(band, 0.3)));
    img.fill_rect(1, band_rows + 1, w - 2, 1, px(kInk));
  }
  outline_box(img, 0, 0, w, h, px(kInk));
  round_corners(img, 0, 0, w, h, 2);
  return img;
}

Image badge(Rgb face) {
  const Palette p{
      {'k', px(kInk)}, {'h', px(lighter(face, 0.45))}, {'b', px(face)}, {'s', px(darker(face, 0.35))}};
  return image_from_grid(std::span<const std::string_view>(kBadge), p);
}

void overlay(Image& img, std::span<const std::string_view> rows, const Palette& ink, int x, int y) {
  for (int j = 0; j < static_cast<int>(rows.size()); ++j) {
    const std::string_view r = rows[static_cast<std::size_t>(j)];
    for (int i = 0; i < static_cast<int>(r.size()); ++i) {
      const char c = r[static_cast<std::size_t>(i)];
      // Dots and spaces leave the picture underneath showing.
      if (c != '.' && c != ' ') img.set(x + i, y + j, ink.get(c));
    }
  }
}

void stamp_shadowed(Image& img, const Image& shape, std::uint32_t ink, std::uint32_t shadow, int x, int y) {
  for (int j = 0; j < shape.height; ++j)
    for (int i = 0; i < shape.width; ++i)
      if (alpha_of(shape.at(i, j)) != 0) img.set(x + i + 1, y + j + 1, shadow);
  // The ink goes on after the shadow, so the shadow shows only where the shape itself is empty. It
  // reaches one pixel further right and down than the shape.
  for (int j = 0; j < shape.height; ++j)
    for (int i = 0; i < shape.width; ++i)
      if (alpha_of(shape.at(i, j)) != 0) img.set(x + i, y + j, ink);
}

}  // namespace cf::ui

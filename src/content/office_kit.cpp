#include "content/office_kit.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace cf::office {

namespace {

struct Ink {
  char key;
  Rgb rgb;
};

// Built around the game's text colours (brown, black, pink, yellow, cream, blue, green, red),
// plus wood, steel, skin, water and leather. Outlines are the near-black 'k'.
constexpr std::array<Ink, 48> kInks{{
    // outlines and whites
    {'k', {38, 27, 30}},     // outline
    {'K', {77, 60, 52}},     // the descriptions' black
    {'Q', {255, 255, 255}},  // glints
    {'W', {229, 255, 166}},  // the game's cream white
    // steel, darkest to lightest
    {'1', {48, 52, 66}},
    {'2', {84, 90, 108}},
    {'3', {124, 132, 150}},
    {'4', {168, 176, 192}},
    {'5', {208, 214, 226}},
    {'6', {236, 240, 246}},
    {'x', {22, 24, 38}},  // the dark of space
    // wood, darkest to lightest
    {'d', {92, 40, 22}},
    {'b', {149, 59, 24}},  // the headings' brown
    {'B', {184, 98, 50}},
    {'o', {214, 146, 86}},
    {'O', {238, 194, 130}},
    // beige paint and plaster
    {'e', {230, 216, 180}},
    {'E', {196, 178, 142}},
    {'f', {150, 132, 104}},
    // reds
    {'r', {148, 26, 37}},  // the failures' red
    {'R', {210, 60, 52}},
    {'p', {255, 166, 166}},  // the labels' pink
    {'m', {104, 32, 30}},    // leather
    {'M', {156, 62, 44}},
    {'t', {190, 98, 60}},  // terracotta
    // yellows and gold
    {'y', {235, 246, 30}},  // the prices' yellow
    {'Y', {255, 250, 176}},
    {'n', {206, 150, 32}},
    {'N', {136, 92, 22}},
    // blues
    {'u', {27, 117, 167}},  // the date's blue
    {'U', {86, 172, 216}},
    {'i', {176, 224, 242}},
    {'v', {26, 44, 88}},
    {'w', {128, 200, 244}},  // water
    // carpet
    {'j', {66, 86, 122}},
    {'J', {78, 100, 138}},
    {'z', {52, 68, 100}},
    // greens
    {'g', {60, 129, 22}},  // the money's green
    {'G', {124, 186, 52}},
    {'h', {30, 76, 22}},
    {'H', {176, 214, 96}},
    // skin
    {'s', {240, 190, 150}},
    {'S', {198, 136, 100}},
    // purples
    {'c', {96, 60, 128}},
    {'C', {168, 128, 200}},
    {'l', {60, 40, 92}},
    // greys of stone
    {'a', {150, 140, 134}},
    {'A', {186, 178, 170}},
}};

}  // namespace

const Palette& palette() {
  static const Palette kPalette = [] {
    Palette p;
    for (const Ink& i : kInks) p.set(i.key, argb(i.rgb));
    return p;
  }();
  return kPalette;
}

std::uint32_t ink(char key) { return palette().get(key); }

Image image_from_runs(std::span<const RowRun> runs, const Palette& pal) {
  std::vector<std::string_view> rows;
  for (const RowRun& r : runs)
    for (int i = 0; i < r.repeat; ++i) rows.push_back(r.row);
  return image_from_grid(rows, pal);
}

void tile(Image& dst, const Image& t, Rect area, int phase_x, int phase_y) {
  if (t.width <= 0 || t.height <= 0) return;
  for (int y = area.y; y < area.bottom(); ++y)
    for (int x = area.x; x < area.right(); ++x) {
      const int tx = ((x - area.x + phase_x) % t.width + t.width) % t.width;
      const int ty = ((y - area.y + phase_y) % t.height + t.height) % t.height;
      const std::uint32_t p = t.at(tx, ty);
      if (alpha_of(p) != 0) dst.set(x, y, p);
    }
}

void fill(Image& dst, Rect r, std::uint32_t colour) { dst.fill_rect(r.x, r.y, r.w, r.h, colour); }

void clear(Image& dst, Rect r) { dst.fill_rect(r.x, r.y, r.w, r.h, 0); }

void frame(Image& dst, Rect r, std::uint32_t colour) {
  fill(dst, {r.x, r.y, r.w, 1}, colour);
  fill(dst, {r.x, r.bottom() - 1, r.w, 1}, colour);
  fill(dst, {r.x, r.y, 1, r.h}, colour);
  fill(dst, {r.right() - 1, r.y, 1, r.h}, colour);
}

bool dither_on(int x, int y, int level) {
  static constexpr std::array<int, 16> kBayer{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  return kBayer[static_cast<std::size_t>((y & 3) * 4 + (x & 3))] < level;
}

void dither_rows(Image& dst, Rect r, std::uint32_t top, std::uint32_t bottom) {
  for (int y = r.y; y < r.bottom(); ++y) {
    const int level = r.h <= 1 ? 0 : (y - r.y) * 17 / r.h;  // 0..16 sixteenths of the bottom colour
    for (int x = r.x; x < r.right(); ++x) dst.set(x, y, dither_on(x, y, level) ? bottom : top);
  }
}

void glow(Image& dst, int cx, int cy, int inner, int outer, std::span<const ColourSwap> swaps) {
  for (int y = cy - outer; y <= cy + outer; ++y)
    for (int x = cx - outer; x <= cx + outer; ++x) {
      if (!dst.contains(x, y)) continue;
      const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (d2 > outer * outer) continue;
      // Inside the inner circle every pixel is lit, in the ring outside it every other one.
      if (d2 > inner * inner && !dither_on(x, y, 8)) continue;
      const std::uint32_t p = dst.at(x, y);
      for (const ColourSwap& s : swaps)
        if (p == ink(s.from)) {
          dst.set(x, y, ink(s.to));
          break;
        }
    }
}

Image crop(const Image& src, Rect r) {
  Image out(r.w, r.h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x)
      if (src.contains(r.x + x, r.y + y)) out.set(x, y, src.at(r.x + x, r.y + y));
  return out;
}

Image recoloured(const Image& src, std::span<const ColourSwap> swaps) {
  Image out = src;
  for (std::uint32_t& p : out.pixels)
    for (const ColourSwap& s : swaps)
      if (p == ink(s.from)) {
        p = ink(s.to);
        break;
      }
  return out;
}

}  // namespace cf::office

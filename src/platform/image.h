#pragma once
// A picture in memory: 32-bit pixels, 0xAARRGGBB, row by row from the top-left.

#include <cstdint>
#include <vector>

namespace cf {

struct Rgb {
  std::uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Rgb&) const = default;
};

constexpr std::uint32_t argb(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  return (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | std::uint32_t{b};
}
constexpr std::uint32_t argb(Rgb c, std::uint8_t a = 255) { return argb(c.r, c.g, c.b, a); }
constexpr std::uint8_t alpha_of(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 24); }

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // width * height, 0 is fully transparent

  Image() = default;
  Image(int w, int h, std::uint32_t fill = 0)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  void set(int x, int y, std::uint32_t p) {
    if (contains(x, y)) pixels[static_cast<std::size_t>(y) * width + x] = p;
  }
  void fill_rect(int x, int y, int w, int h, std::uint32_t p) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) set(i, j, p);
  }
  // Copies src over this picture at (x, y); transparent source pixels leave the target as it was.
  void blit(const Image& src, int x, int y) {
    for (int j = 0; j < src.height; ++j)
      for (int i = 0; i < src.width; ++i) {
        std::uint32_t p = src.at(i, j);
        if (alpha_of(p) != 0) set(x + i, y + j, p);
      }
  }
};

}  // namespace cf

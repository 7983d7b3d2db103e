#include "content/disabled_looks.h"

#include <array>
#include <map>
#include <string_view>
#include <vector>

namespace cf {

namespace {

constexpr int kAllFrames = -1;
constexpr int kHatchEvery = 4;      // pixels between two diagonals
constexpr double kHatchDark = 0.6;  // what a hatched pixel keeps of its colour

struct DisabledLook {
  std::string_view sprite;
  int frame;  // kAllFrames for every frame
};
constexpr std::array<DisabledLook, 5> kDisabledLooks{{
    {"spr_button_options_off", kAllFrames},
    {"spr_hiring_methods_grey", kAllFrames},
    {"spr_button_hire", 0},    // the fee is above the money
    {"spr_train_option", 1},   // the plan is out of reach
    {"spr_button_office", 1},  // the office cannot be moved into
}};

std::uint32_t scaled(std::uint32_t p, double k) {
  const auto c = [&](int shift) { return static_cast<std::uint32_t>(((p >> shift) & 0xFF) * k) << shift; };
  return (p & 0xFF000000u) | c(16) | c(8) | c(0);
}

std::uint32_t greyed(std::uint32_t p) {
  const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  const auto l = static_cast<std::uint8_t>((0.3 * r + 0.59 * g + 0.11 * b) * 0.8);
  return argb(l, l, l, alpha_of(p));
}

void re_add(SpriteRegistry& sprites, const Sprite& s, std::vector<Image> frames, std::string_view name) {
  sprites.add_with_bbox(name, std::move(frames), s.xorigin, s.yorigin, s.bbox);
}

// The colour most of the picture's inside is painted in: the button's face.
std::uint32_t face_colour(const Image& img) {
  std::map<std::uint32_t, int> counts;
  for (int y = 1; y + 1 < img.height; ++y)
    for (int x = 1; x + 1 < img.width; ++x)
      if (alpha_of(img.at(x, y)) != 0) ++counts[img.at(x, y)];
  std::uint32_t best = 0;
  int most = 0;
  for (const auto& [colour, n] : counts)
    if (n > most) {
      best = colour;
      most = n;
    }
  return best;
}

}  // namespace

// Only the face is hatched: the lettering and the icons keep every pixel, so a disabled word
// reads as clearly as an enabled one.
Image hatched(const Image& img) {
  Image out = img;
  const std::uint32_t face = face_colour(img);
  for (int y = 1; y + 1 < img.height; ++y)
    for (int x = 1; x + 1 < img.width; ++x)
      if ((x + y) % kHatchEvery == 0 && alpha_of(img.at(x, y)) != 0 && img.at(x, y) == face)
        out.set(x, y, scaled(img.at(x, y), kHatchDark));
  return out;
}

void add_disabled_looks(SpriteRegistry& sprites) {
  for (const DisabledLook& d : kDisabledLooks) {
    const Sprite* s = sprites.get(d.sprite);
    if (!s) continue;
    std::vector<Image> frames = s->frames;
    for (int f = 0; f < static_cast<int>(frames.size()); ++f)
      if (d.frame == kAllFrames || d.frame == f)
        frames[static_cast<std::size_t>(f)] = hatched(frames[static_cast<std::size_t>(f)]);
    const Sprite copy = *s;
    re_add(sprites, copy, std::move(frames), d.sprite);
  }
  if (const Sprite* title = sprites.get("spr_title_options")) {
    std::vector<Image> frames;
    for (const Image& f : title->frames) {
      Image grey = f;
      for (std::uint32_t& p : grey.pixels) p = greyed(p);
      frames.push_back(hatched(grey));
    }
    const Sprite copy = *title;
    re_add(sprites, copy, std::move(frames), "spr_title_options_off");
  }
}

}  // namespace cf

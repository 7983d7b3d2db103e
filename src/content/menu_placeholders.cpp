#include "content/menu_placeholders.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "content/pixel_art.h"

namespace cf {

namespace {

enum class Look {
  shaded,    // each frame a little redder than the one before
  two_tone,  // a light head over a dark foot, for dark-on-light names and light-on-dark values
  outline,   // a frame with a see-through middle, drawn over a panel
  on_off,    // frame 0 in the grey of a button that cannot be used, frame 1 in its colour
};

struct MenuBox {
  std::string_view name;
  int w, h, frames, xorigin, yorigin;
  Rgb fill;
  Look look;
  std::span<const std::string_view> labels;  // one per frame, or one for every frame
  bool label_left;                           // a method's name stands at the left, its price goes right
};

constexpr Rgb kPanel{229, 214, 178};
constexpr Rgb kPanelFoot{40, 52, 72};
constexpr Rgb kGreen{60, 129, 22};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kRed{148, 26, 37};
constexpr Rgb kDark{77, 60, 52};
constexpr Rgb kLetters{255, 255, 255};
constexpr int kFootRows = 60;  // the dark foot of the chooser's panel, where the numbers stand

constexpr std::array<std::string_view, 8> kMethodNames{"FRIENDS",  "POSTERS",     "ONLINE FORUM", "LOCAL AD",
                                                       "RADIO AD", "INTERNET AD", "SOCIAL MEDIA", "JOB SITE"};
constexpr std::array<std::string_view, 1> kTake{"TAKE"};
constexpr std::array<std::string_view, 1> kHire{"HIRE"};
constexpr std::array<std::string_view, 1> kHired{"HIRED"};

constexpr std::array<MenuBox, 12> kMenuBoxes{{
    // The campaign chooser: the panel and the take button.
    {"spr_camp_bk", 216, 176, 1, 108, 88, kPanel, Look::two_tone, {}, false},
    {"spr_button_camp", 48, 16, 1, 24, 8, kGreen, Look::shaded, kTake, false},
    // The recruitment screen: its panel, one picture per method (normal and grey) and the plate
    // whose right end a method's price keeps to.
    {"spr_hiring_pre_bk", 208, 192, 1, 104, 96, kPanel, Look::shaded, {}, false},
    {"spr_hiring_methods", 176, 24, 8, 88, 12, kGreen, Look::shaded, kMethodNames, true},
    {"spr_hiring_methods_grey", 176, 24, 8, 88, 12, kGrey, Look::shaded, kMethodNames, true},
    {"spr_hiring_method_bk", 168, 24, 1, 84, 12, kDark, Look::shaded, {}, false},
    // The interview screen: its panel, the HIRE button and the stamp on a hired applicant.
    {"spr_hiring_bk", 224, 112, 1, 112, 56, kPanel, Look::shaded, {}, false},
    {"spr_button_hire", 48, 16, 2, 24, 8, kGreen, Look::on_off, kHire, false},
    {"spr_hiring_stamp", 72, 32, 1, 36, 16, kRed, Look::outline, kHired, false},
    // The agent card's stat bars: the slot from a label to its value, and the bar itself.
    {"spr_hiring_bars", 36, 5, 1, 0, 2, kDark, Look::shaded, {}, false},
    {"spr_train_progress_bk", 30, 5, 1, 0, 2, kDark, Look::shaded, {}, false},
    {"spr_train_progress", 30, 5, 1, 0, 2, kGreen, Look::shaded, {}, false},
}};

// Capital letters three pixels by five, drawn at twice their size, for the labels.
constexpr int kGlyphW = 3, kGlyphH = 5, kLetterScale = 2, kLabelInset = 8;
constexpr std::array<std::array<std::string_view, kGlyphH>, 26> kLetterGrids{{
    {".#.", "#.#", "###", "#.#", "#.#"}, {"##.", "#.#", "##.", "#.#", "##."},
    {".##", "#..", "#..", "#..", ".##"}, {"##.", "#.#", "#.#", "#.#", "##."},
    {"###", "#..", "##.", "#..", "###"}, {"###", "#..", "##.", "#..", "#.."},
    {".##", "#..", "#.#", "#.#", ".##"}, {"#.#", "#.#", "###", "#.#", "#.#"},
    {"###", ".#.", ".#.", ".#.", "###"}, {"..#", "..#", "..#", "#.#", ".#."},
    {"#.#", "#.#", "##.", "#.#", "#.#"}, {"#..", "#..", "#..", "#..", "###"},
    {"#.#", "###", "###", "#.#", "#.#"}, {"##.", "#.#", "#.#", "#.#", "#.#"},
    {".#.", "#.#", "#.#", "#.#", ".#."}, {"##.", "#.#", "##.", "#..", "#.."},
    {".#.", "#.#", "#.#", "##.", ".##"}, {"##.", "#.#", "##.", "#.#", "#.#"},
    {".##", "#..", ".#.", "..#", "##."}, {"###", ".#.", ".#.", ".#.", ".#."},
    {"#.#", "#.#", "#.#", "#.#", "###"}, {"#.#", "#.#", "#.#", "#.#", ".#."},
    {"#.#", "#.#", "###", "###", "#.#"}, {"#.#", "#.#", ".#.", "#.#", "#.#"},
    {"#.#", "#.#", ".#.", ".#.", ".#."}, {"###", "..#", ".#.", "#..", "###"},
}};

void draw_label(Image& img, std::string_view label, bool left, Rgb colour) {
  constexpr int advance = (kGlyphW + 1) * kLetterScale;
  const int w = static_cast<int>(label.size()) * advance - kLetterScale;
  int x = left ? kLabelInset : (img.width - w) / 2;
  const int y = (img.height - kGlyphH * kLetterScale) / 2;
  for (char ch : label) {
    if (ch >= 'A' && ch <= 'Z') {
      const auto& grid = kLetterGrids[static_cast<std::size_t>(ch - 'A')];
      for (int gy = 0; gy < kGlyphH; ++gy)
        for (int gx = 0; gx < kGlyphW; ++gx)
          if (grid[static_cast<std::size_t>(gy)][static_cast<std::size_t>(gx)] == '#')
            img.fill_rect(x + gx * kLetterScale, y + gy * kLetterScale, kLetterScale, kLetterScale,
                          argb(colour));
    }
    x += advance;
  }
}

Image make_box(const MenuBox& b, int f) {
  switch (b.look) {
    case Look::two_tone: {
      Image img = placeholder_box(b.w, b.h, b.fill);
      Image foot = placeholder_box(b.w - 8, kFootRows, kPanelFoot);
      img.blit(foot, 4, b.h - kFootRows - 4);
      return img;
    }
    case Look::outline: {
      Image img(b.w, b.h);
      for (int t = 0; t < 2; ++t) {
        img.fill_rect(t, t, b.w - 2 * t, 1, argb(b.fill));
        img.fill_rect(t, b.h - 1 - t, b.w - 2 * t, 1, argb(b.fill));
        img.fill_rect(t, t, 1, b.h - 2 * t, argb(b.fill));
        img.fill_rect(b.w - 1 - t, t, 1, b.h - 2 * t, argb(b.fill));
      }
      return img;
    }
    case Look::on_off:
      return placeholder_box(b.w, b.h, f == 0 ? kGrey : b.fill);
    case Look::shaded:
      break;
  }
  const auto shade = static_cast<std::uint8_t>(f * 24);
  return placeholder_box(b.w, b.h,
                         Rgb{static_cast<std::uint8_t>(std::min(255, b.fill.r + shade)), b.fill.g, b.fill.b});
}

Image make_frame(const MenuBox& b, int f) {
  Image img = make_box(b, f);
  if (b.labels.empty()) return img;
  const std::size_t i = std::min(static_cast<std::size_t>(f), b.labels.size() - 1);
  draw_label(img, b.labels[i], b.label_left, b.look == Look::outline ? b.fill : kLetters);
  return img;
}

}  // namespace

void add_menu_placeholders(SpriteRegistry& sprites) {
  for (const MenuBox& b : kMenuBoxes) {
    std::vector<Image> frames;
    for (int f = 0; f < b.frames; ++f) frames.push_back(make_frame(b, f));
    sprites.add(b.name, std::move(frames), b.xorigin, b.yorigin);
  }
}

}  // namespace cf

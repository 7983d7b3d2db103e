#include <cmath>
#include <numbers>
#include <vector>

#include "content/ui_parts.h"

namespace cf::ui {

namespace {

// The pop-up over an agent after a call: frame 4 a coin for a sale, frame 0 a furious red face for
// a complaint, and the moods between on the way from one to the other.
// clang-format off
constexpr std::array<std::array<std::string_view, 11>, 4> kBadgeFaces{{
    {"..............",
     "..............",
     "..............",
     "...ee....ee...",
     ".....e..e.....",
     "....ee..ee....",
     "....ee..ee....",
     "..............",
     ".....eeee.....",
     "....e....e....",
     ".............."},
    {"..............",
     "..............",
     "..............",
     "..............",
     "..............",
     "....ee..ee....",
     "....ee..ee....",
     "..............",
     ".....eeee.....",
     "....e....e....",
     ".............."},
    {"..............",
     "..............",
     "..............",
     "..............",
     "..............",
     "....ee..ee....",
     "....ee..ee....",
     "..............",
     "....eeeeee....",
     "..............",
     ".............."},
    {"..............",
     "..............",
     "..............",
     "..............",
     "..............",
     "....ee..ee....",
     "....ee..ee....",
     "..............",
     "....e....e....",
     ".....eeee.....",
     ".............."},
}};
constexpr std::array<Rgb, 4> kBadgeColours{{{214, 52, 56}, {236, 140, 44}, {236, 214, 60}, {156, 206, 62}}};
// The coin: a dollar pressed into gold, and a glint on its rim.
constexpr std::array<std::string_view, 10> kCoinMarks{
    "...........w..",
    "..........www.",
    "...........w..",
    "......d.......",
    ".....dddd.....",
    "....d.d.......",
    ".....ddd......",
    "......d.d.....",
    "....dddd......",
    "......d.......",
};
// clang-format on
constexpr int kSaleFrame = 4;

// A sale's pop-up writes the sales still to count and their amount on two lines to the right of
// the coin, starting 7 pixels right of its middle, one centred on its middle and one 12 lower.
// The coin hangs a paper tag there so those figures read over any floor, wide enough for the
// largest amount a call can bring (seven letters of the body font, "x $4140").
constexpr int kBadgeSize = 14;
constexpr int kPopupW = 58, kPopupH = 24;
constexpr int kTagLeft = 8, kTagTop = 1, kTagH = 23;

std::vector<Image> sale_badges() {
  std::vector<Image> frames;
  for (std::size_t f = 0; f < kBadgeFaces.size(); ++f) {
    Image img(kPopupW, kPopupH);
    img.blit(badge(kBadgeColours[f]), 0, 0);
    overlay(img, kBadgeFaces[f], Palette{{'e', px(kInk)}});
    frames.push_back(std::move(img));
  }
  Image coin(kPopupW, kPopupH);
  const int tag_w = kPopupW - kTagLeft;
  coin.fill_rect(kTagLeft, kTagTop, tag_w, kTagH, px(kPaper));
  coin.fill_rect(kTagLeft + 1, kTagTop + kTagH - 2, tag_w - 2, 1, px(kPaperShade));
  outline_box(coin, kTagLeft, kTagTop, tag_w, kTagH, px(kInk));
  round_corners(coin, kTagLeft, kTagTop, tag_w, kTagH, 1);
  coin.blit(badge(kGold), 0, 0);
  overlay(coin, kCoinMarks, Palette{{'d', px(darker(kGold, 0.5))}, {'w', px(kSnow)}});
  frames.push_back(std::move(coin));
  static_assert(kBadgeFaces.size() == kSaleFrame);
  static_assert(kBadgeSize <= kPopupH);
  return frames;
}

// The burst when a pop-up goes: a ring of eight sparkles that grows and fades over five frames.
struct BurstFrame {
  double radius;  // pixels from the middle
  int arm;        // a sparkle's arms: 0 a dot, 1 a small plus, 2 a long plus
  bool core;      // the flash in the middle
};
constexpr std::array<BurstFrame, 5> kBurst{{
    {0.0, 2, true},
    {3.0, 1, false},
    {4.5, 1, false},
    {6.0, 1, false},
    {7.0, 0, false},
}};
constexpr int kBurstSize = 16;

struct BurstInk {
  Rgb hot, warm, cool;
};

std::vector<Image> burst(const BurstInk& ink) {
  std::vector<Image> frames;
  const double mid = (kBurstSize - 1) / 2.0;
  for (std::size_t f = 0; f < kBurst.size(); ++f) {
    const BurstFrame& b = kBurst[f];
    Image img(kBurstSize, kBurstSize);
    const Rgb tip = f + 1 == kBurst.size() ? ink.cool : ink.warm;
    auto sparkle = [&](int cx, int cy, int arm) {
      for (int a = 1; a <= arm; ++a)
        for (auto [dx, dy] : {std::pair{a, 0}, std::pair{-a, 0}, std::pair{0, a}, std::pair{0, -a}})
          img.set(cx + dx, cy + dy, px(a == arm ? tip : ink.warm));
      img.set(cx, cy, px(arm > 0 ? ink.hot : tip));
    };
    if (b.core) {
      const int c = static_cast<int>(mid);
      img.fill_rect(c, c, 2, 2, px(ink.hot));
      for (int k = 0; k < 2; ++k) sparkle(c + k, c + k, b.arm);
    }
    if (b.radius > 0)
      for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        sparkle(static_cast<int>(std::lround(mid + b.radius * std::cos(a))),
                static_cast<int>(std::lround(mid + b.radius * std::sin(a))), k % 2 == 0 ? b.arm : b.arm / 2);
      }
    frames.push_back(std::move(img));
  }
  return frames;
}

// The speech bubble behind a window of ten letters of the body font: white, outlined, with a tail
// that points down at the speaker. The letters stand centred on the bubble's origin, rows 2 to 10.
constexpr int kBubbleW = 64, kBubbleH = 16;
constexpr int kBubbleBodyH = 13;
constexpr int kBubbleX = 32, kBubbleY = 7;
// clang-format off
constexpr std::array<std::string_view, 5> kTail{
    "...www",
    "...www",
    "..kwwk",
    ".kwk..",
    "kk....",
};
// clang-format on
constexpr int kTailX = 25, kTailY = kBubbleBodyH - 2;

Image bubble() {
  Image img(kBubbleW, kBubbleH);
  img.fill_rect(0, 0, kBubbleW, kBubbleBodyH, px(kSnow));
  img.fill_rect(1, kBubbleBodyH - 2, kBubbleW - 2, 1, px(Rgb{222, 226, 218}));
  outline_box(img, 0, 0, kBubbleW, kBubbleBodyH, px(kInk));
  round_corners(img, 0, 0, kBubbleW, kBubbleBodyH, 2);
  overlay(img, kTail, Palette{{'k', px(kInk)}, {'w', px(kSnow)}}, kTailX, kTailY);
  return img;
}

}  // namespace

void add_popup_sprites(SpriteRegistry& sprites) {
  sprites.add("spr_fun_sale", sale_badges(), 7, 7);
  sprites.add("spr_pop", burst({kSnow, kYellow, kWhite}), kBurstSize / 2, kBurstSize / 2);
  sprites.add("spr_pop_red", burst({kPink, kSignalRed, kRed}), kBurstSize / 2, kBurstSize / 2);
  sprites.add("spr_text_bubble", {bubble()}, kBubbleX, kBubbleY);
}

}  // namespace cf::ui

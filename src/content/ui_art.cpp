#include "content/ui_art.h"

#include "content/ui_parts.h"

namespace cf {

namespace ui {

namespace {

// Where the top bar's texts and gauges stand, in its own pixels (it spans the room's width from
// the top edge): the money at the left and the date at the right of the first line, the week
// gauge beside the date, the campaign's name and its deadline gauge below, and the sales and
// complaint counts at the right of the second line.
constexpr int kBarW = 256, kBarH = 48;
struct Box {
  int x, y, w, h;
};
constexpr Box kMoneyWell{4, 3, 66, 14};
constexpr Box kDateWell{136, 3, 96, 14};
constexpr Box kWeekWindow{235, 2, 10, 16};  // frames the week gauge: 8 × 14 from (236, 3)
constexpr int kRuleRow = 19;
constexpr int kTrimRow = 43;  // the wooden trim along the foot

// The night behind the week gauge: the day's sky shrinks away and shows the moon and the stars.
// clang-format off
constexpr std::array<std::string_view, 14> kNight{
    "nnnnnnnn",
    "nnnnnnin",
    "nnmmnnnn",
    "nmmnnnnn",
    "nmmnnnnn",
    "nnmmnnin",
    "nnnnnnnn",
    "nninnnnn",
    "nnnnnnnn",
    "nnnnnnNn",
    "nnnnnnnn",
    "NnnnnnnN",
    "NNnnnnNN",
    "NNNNNNNN",
};
// The week gauge as it is seen in the first frame of a week: a day sky with its sun high, warmer
// toward the horizon. The game draws it flipped upward from the bottom of the window and squashes
// it toward the horizon as the week passes, so the sun sets.
constexpr std::array<std::string_view, 14> kDaySky{
    "bbbbbbbb",
    "bbbyybbb",
    "bbyYYybb",
    "bbyYYybb",
    "bbbyybbb",
    "bbbbbbbb",
    "cccccccc",
    "cccccccc",
    "llllllll",
    "llllllll",
    "oooooooo",
    "oooooooo",
    "wwwwwwww",
    "wwwwwwww",
};
// clang-format on

void inset_well(Image& img, const Box& b) {
  img.fill_rect(b.x, b.y, b.w, b.h, px(mix(kPaper, kPaperShade, 0.55)));
  img.fill_rect(b.x, b.y, b.w, 1, px(kPaperDeep));
  img.fill_rect(b.x, b.y, 1, b.h, px(kPaperDeep));
  img.fill_rect(b.x, b.y + b.h - 1, b.w, 1, px(kPaperLight));
  img.fill_rect(b.x + b.w - 1, b.y, 1, b.h, px(kPaperLight));
  round_corners(img, b.x, b.y, b.w, b.h, 1);
  for (auto [x, y] : {std::pair{b.x, b.y}, std::pair{b.x + b.w - 1, b.y}, std::pair{b.x, b.y + b.h - 1},
                      std::pair{b.x + b.w - 1, b.y + b.h - 1}})
    img.set(x, y, px(kPaper));
}

Image top_bar() {
  Image img(kBarW, kBarH, px(kPaper));
  img.fill_rect(1, 1, kBarW - 2, 1, px(kPaperLight));
  inset_well(img, kMoneyWell);
  inset_well(img, kDateWell);
  for (int x = 6; x < kBarW - 6; x += 2) img.set(x, kRuleRow, px(kPaperShade));

  const Palette night{{'n', px(Rgb{30, 44, 86})},
                      {'N', px(Rgb{22, 32, 64})},
                      {'m', px(Rgb{244, 236, 204})},
                      {'i', px(Rgb{200, 214, 255})}};
  outline_box(img, kWeekWindow.x, kWeekWindow.y, kWeekWindow.w, kWeekWindow.h, px(kInk));
  overlay(img, kNight, night, kWeekWindow.x + 1, kWeekWindow.y + 1);

  img.fill_rect(1, kTrimRow, kBarW - 2, 1, px(kPaperShade));
  img.fill_rect(1, kTrimRow + 1, kBarW - 2, 3, px(kTitleBrown));
  img.fill_rect(1, kTrimRow + 1, kBarW - 2, 1, px(lighter(kTitleBrown, 0.3)));
  img.fill_rect(1, kTrimRow + 3, kBarW - 2, 1, px(darker(kTitleBrown, 0.3)));
  outline_box(img, 0, 0, kBarW, kBarH, px(kInk));
  return img;
}

Image week_gauge() {
  const Palette day{{'b', px(Rgb{110, 176, 232})}, {'c', px(Rgb{140, 196, 238})},
                    {'l', px(Rgb{176, 216, 240})}, {'o', px(Rgb{246, 214, 150})},
                    {'w', px(Rgb{250, 188, 110})}, {'y', px(kGold)},
                    {'Y', px(Rgb{255, 244, 170})}};
  return flipped_vertically(image_from_grid(std::span<const std::string_view>(kDaySky), day));
}

// The deadline gauge: a dark trough, and the green that fills it (stretched from the left).
constexpr int kGaugeW = 100, kGaugeH = 5;

Image gauge_trough() {
  Image img(kGaugeW, kGaugeH, px(Rgb{86, 66, 58}));
  img.fill_rect(1, 1, kGaugeW - 2, 1, px(Rgb{64, 48, 44}));
  outline_box(img, 0, 0, kGaugeW, kGaugeH, px(kInk));
  round_corners(img, 0, 0, kGaugeW, kGaugeH, 1);
  return img;
}

Image gauge_fill() {
  Image img(kGaugeW, kGaugeH);
  img.fill_rect(1, 1, kGaugeW - 2, 3, px(kGreen));
  img.fill_rect(1, 1, kGaugeW - 2, 1, px(lighter(kGreen, 0.35)));
  img.fill_rect(1, 3, kGaugeW - 2, 1, px(darker(kGreen, 0.25)));
  return img;
}

}  // namespace

void add_top_bar_sprites(SpriteRegistry& sprites) {
  sprites.add("spr_camp_cur_info", {top_bar()}, kBarW / 2, 0);
  sprites.add("spr_dayNight", {week_gauge()}, 0, 0);
  sprites.add("spr_gauge_campaign_bk", {gauge_trough()}, 0, 0);
  sprites.add("spr_gauge_campaign_green", {gauge_fill()}, 0, 0);
}

}  // namespace ui

void add_interface_sprites(SpriteRegistry& sprites) {
  const ui::Lettering heading = ui::Lettering::heading(sprites);
  ui::add_top_bar_sprites(sprites);
  ui::add_button_sprites(sprites, heading);
  ui::add_widget_sprites(sprites);
  ui::add_call_sprites(sprites);
  ui::add_popup_sprites(sprites);
  ui::add_outcome_sprites(sprites, heading);
}

}  // namespace cf

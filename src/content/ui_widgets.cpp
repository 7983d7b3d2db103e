#include <vector>

#include "content/ui_parts.h"

namespace cf::ui {

namespace {

// A fat arrow on a yellow badge, pointing left; the right arrow is its mirror.
// clang-format off
constexpr std::array<std::string_view, 11> kLeftArrow{
    "..............",
    "..............",
    "..............",
    "......#.......",
    ".....##.......",
    "....#######...",
    "...########...",
    "...########...",
    "....#######...",
    ".....##.......",
    "......#.......",
};
// A white cross on a red badge.
constexpr std::array<std::string_view, 11> kCross{
    "..............",
    "..............",
    "..............",
    "...##....##...",
    "...###..###...",
    "....######....",
    ".....####.....",
    ".....####.....",
    "....######....",
    "...###..###...",
    "...##....##...",
};
// clang-format on

constexpr int kInfoW = 160, kInfoH = 40;
constexpr std::uint8_t kDimAlpha = 140;  // about 55%: the room stays in view behind a screen
constexpr Rgb kDim{18, 16, 30};

Image marks(std::span<const std::string_view> rows) {
  Image img(14, 14);
  overlay(img, rows, Palette{{'#', px(kInk)}});
  return img;
}

Image arrow(bool right) {
  Image shape = marks(kLeftArrow);
  if (right) shape = flipped_horizontally(shape);
  Image img = badge(kYellow);
  stamp_shadowed(img, shape, px(kTitleBrown), px(darker(kYellow, 0.35)));
  return img;
}

Image close_cross() {
  Image img = badge(kSignalRed);
  stamp_shadowed(img, marks(kCross), px(kSnow), px(kRed));
  return img;
}

// Plain paper: the game stretches it downward as a message grows and draws a rounded outline
// along it, so nothing here may stretch badly. A lit and a shaded side, and the corners left open
// outside the outline's two-pixel cut.
Image info_panel() {
  Image img(kInfoW, kInfoH, px(kPaper));
  img.fill_rect(1, 0, 1, kInfoH, px(kPaperLight));
  img.fill_rect(kInfoW - 2, 0, 1, kInfoH, px(mix(kPaper, kPaperShade, 0.6)));
  round_corners(img, 0, 0, kInfoW, kInfoH, 2);
  for (auto [x, y] : {std::pair{1, 1}, std::pair{kInfoW - 2, 1}, std::pair{1, kInfoH - 2},
                      std::pair{kInfoW - 2, kInfoH - 2}})
    img.set(x, y, px(kPaper));
  return img;
}

}  // namespace

void add_widget_sprites(SpriteRegistry& sprites) {
  sprites.add("spr_arrow", {arrow(false), arrow(true)}, 7, 7);
  sprites.add("spr_red_cross", {close_cross()}, 7, 7);
  sprites.add("spr_info", {info_panel()}, kInfoW / 2, kInfoH / 2);
  sprites.add("spr_bk_trans", {Image(256, 384, argb(kDim, kDimAlpha))}, 0, 0);
}

}  // namespace cf::ui

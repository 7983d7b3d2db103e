#pragma once
// The pieces the interface pictures share: one palette built around the game's text colours, the
// button face, the paper panel and the round badge, and the adders of each group of pictures.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "content/pixel_art.h"
#include "content/ui_lettering.h"
#include "platform/sprites.h"

namespace cf::ui {

// The text colours.
inline constexpr Rgb kTitleBrown{149, 59, 24};
inline constexpr Rgb kDescBlack{77, 60, 52};
inline constexpr Rgb kPink{255, 166, 166};
inline constexpr Rgb kYellow{235, 246, 30};
inline constexpr Rgb kWhite{229, 255, 166};
inline constexpr Rgb kBlue{27, 117, 167};
inline constexpr Rgb kGreen{60, 129, 22};
inline constexpr Rgb kRed{148, 26, 37};

// Around them: the cast's outline, paper in three tones, and the brighter faces of buttons.
inline constexpr Rgb kInk{44, 32, 34};
inline constexpr Rgb kPaper = kWhite;
inline constexpr Rgb kPaperLight{246, 255, 214};
inline constexpr Rgb kPaperShade{203, 228, 142};
inline constexpr Rgb kPaperDeep{170, 192, 116};
inline constexpr Rgb kSnow{255, 255, 255};
inline constexpr Rgb kGrey{150, 146, 140};
inline constexpr Rgb kSignalRed{208, 50, 54};
inline constexpr Rgb kGold{242, 192, 42};

constexpr std::uint32_t px(Rgb c) { return argb(c); }
// a and b mixed: t = 0 is a, 1 is b.
constexpr Rgb mix(Rgb a, Rgb b, double t) {
  auto ch = [t](std::uint8_t u, std::uint8_t v) {
    return static_cast<std::uint8_t>(u + (v - u) * (t < 0 ? 0 : t > 1 ? 1 : t) + 0.5);
  };
  return Rgb{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}
constexpr Rgb lighter(Rgb c, double t = 0.35) { return mix(c, kSnow, t); }
constexpr Rgb darker(Rgb c, double t = 0.35) { return mix(c, kInk, t); }

Image flipped_vertically(const Image& img);
// A one-pixel frame along the edges of the box.
void outline_box(Image& img, int x, int y, int w, int h, std::uint32_t p);
// Clears the corner pixels of a box so it reads rounded: one pixel each, or the three of a
// two-pixel cut.
void round_corners(Image& img, int x, int y, int w, int h, int cut);

// A raised button: dark outline, clipped corners, a light top edge and a darker lip below.
Image button_face(int w, int h, Rgb face);
// Paper with a dark outline, rounded corners, a bevel and, when band_rows > 0, a coloured band
// across the top with a rule under it.
Image paper_panel(int w, int h, Rgb band, int band_rows, Rgb paper = kPaper);

// A 14-pixel round badge in one colour, lit from the top left.
Image badge(Rgb face);
// Marks drawn over a picture: a row's '.' leaves it, any other key is looked up in the palette.
void overlay(Image& img, std::span<const std::string_view> rows, const Palette& ink, int x = 0, int y = 0);
// Every opaque pixel of shape in ink, over a shadow one pixel down and right.
void stamp_shadowed(Image& img, const Image& shape, std::uint32_t ink, std::uint32_t shadow, int x = 0,
                    int y = 0);

// The groups of pictures.
void add_top_bar_sprites(SpriteRegistry& sprites);
void add_button_sprites(SpriteRegistry& sprites, const Lettering& heading);
void add_widget_sprites(SpriteRegistry& sprites);
void add_call_sprites(SpriteRegistry& sprites);
void add_popup_sprites(SpriteRegistry& sprites);
void add_outcome_sprites(SpriteRegistry& sprites, const Lettering& heading);

}  // namespace cf::ui

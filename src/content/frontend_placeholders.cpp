/*
 * Draws the front end's pictures in code, pixel by pixel, and registers them as sprites: title
 * screen and its slots, settings, tutorial page and guide. Most of them start from one bevelled
 * box, and words are stamped on top with glyphs copied from font sheets already in the registry.
 * Those sheets must therefore be added first; without them the boxes still appear, but bare of
 * lettering. The sprite origins are chosen together with the picture sizes, so a change to one
 * usually needs the other.
 */
#include "content/frontend_placeholders.h"

#include <array>
#include <string_view>
#include <vector>

#include "content/pixel_art.h"
#include "platform/fonts.h"

namespace cf {

namespace {

constexpr Rgb kInk{229, 255, 166};    // light lettering
constexpr Rgb kShadow{77, 60, 52};    // under light lettering
constexpr Rgb kGreen{60, 129, 22};    // a button that does something
constexpr Rgb kBrown{149, 59, 24};    // borders and the back buttons
constexpr Rgb kPanel{229, 214, 178};  // the settings cards
constexpr Rgb kDimButton{205, 196, 170};
constexpr Rgb kPaper{246, 238, 214};  // the tutorial page
constexpr Rgb kRule{214, 196, 158};
constexpr Rgb kNight{20, 52, 88};  // the title plate
constexpr Rgb kBlue{27, 117, 167};
constexpr Rgb kYellow{235, 246, 30};
constexpr Rgb kCrossRed{148, 26, 37};
// Alpha 160 of 255 covers a little under two thirds, so what lies behind still shows.
constexpr std::uint32_t kDimmer = argb(12, 16, 28, 160);  // the office seen through the title screen

// The order is the frame order of spr_title_options: CONTINUE is frame 0, CREDITS frame 4.
constexpr std::array<std::string_view, 6> kTitleLabels{"CONTINUE", "NEW GAME", "LOAD",
                                                       "SETTINGS", "CREDITS",  ""};

// Halves each channel, rounding down: kGreen (60, 129, 22) gives (30, 64, 11).
Rgb darker(Rgb c) {
  return Rgb{static_cast<std::uint8_t>(c.r / 2), static_cast<std::uint8_t>(c.g / 2),
             static_cast<std::uint8_t>(c.b / 2)};
}

// Moves each channel a third of the way to 255, so it cannot overflow: 60 gives 60 + 195 / 3 =
// 125, and 255 stays 255.
Rgb lighter(Rgb c) {
  auto up = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) / 3); };
  return Rgb{up(c.r), up(c.g), up(c.b)};
}

// A filled box with a dark rim, a light top edge and clipped corners.
Image button_face(int w, int h, Rgb fill) {
  // Needs at least three rows: with two, the light line at row 1 would paint over the bottom rim.
  Image img(w, h, argb(fill));
  const std::uint32_t rim = argb(darker(fill));
  for (int x = 0; x < w; ++x) {
    img.set(x, 0, rim);
    img.set(x, h - 1, rim);
    img.set(x, 1, argb(lighter(fill)));
  }
  // Runs after the rows so that the side rims cover both ends of the light line.
  for (int y = 0; y < h; ++y) {
    img.set(0, y, rim);
    img.set(w - 1, y, rim);
  }
  // Comes last, since the loops above paint the corners too; 0 has zero alpha and leaves them
  // transparent.
  for (auto [cx, cy] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
    img.set(cx, cy, 0);
  return img;
}

// Lettering from a font sheet's own glyphs, centred on (cx, cy), each pixel scale × scale.
class Letterer {
 public:
  Letterer(const SpriteRegistry& sprites, std::string_view sheet, bool proportional) {
    sheet_ = sprites.get(sheet);
    // The sheet is the only font in this private registry, hence the get(0) in the other methods.
    // With no sheet the registry stays empty, width gives 0 and stamp draws nothing.
    if (sheet_) fonts_.add_from_sprite("lettering", *sheet_, proportional, 4);
  }
  int width(std::string_view text, int scale) const {
    const Font* f = fonts_.get(0);
    return f ? text_width(*f, text) * scale : 0;
  }
  void stamp(Image& img, std::string_view text, int cx, int cy, Rgb ink, int scale = 1) const {
    const Font* f = fonts_.get(0);
    if (!f || !sheet_) return;
    // Centring rounds down: a text 41 wide at cx 48 starts at 48 - 20 = 28.
    int x = cx - width(text, scale) / 2;
    const int top = cy - f->height * scale / 2;
    for (char ch : text) {
      // Through unsigned char, so that a character above 127 cannot become a negative glyph index.
      const auto c = static_cast<unsigned char>(ch);
      if (f->has_glyph(c)) {
        const Glyph& g = f->glyphs[c];
        const Image& frame = sheet_->frames[static_cast<std::size_t>(g.frame)];
        // Copies only the glyph's own columns, from x0 on, out of its frame. The sheet serves as a
        // mask: a pixel that is not fully transparent becomes a square of ink, whatever its
        // colour.
        for (int j = 0; j < frame.height; ++j)
          for (int i = 0; i < g.width; ++i)
            if (alpha_of(frame.at(g.x0 + i, j)) != 0)
              img.fill_rect(x + i * scale, top + j * scale, scale, scale, argb(ink));
      }
      // Outside the glyph test, so a character with no glyph still advances as width measured it
      // and the text stays centred.
      x += f->advance(c) * scale;
    }
  }
  // With a drop shadow one scaled pixel down and right.
  void stamp_shadowed(Image& img, std::string_view text, int cx, int cy, Rgb ink, Rgb shadow,
                      int scale = 1) const {
    // Shadow first, so the lettering covers it where the two overlap.
    stamp(img, text, cx + scale, cy + scale, shadow, scale);
    stamp(img, text, cx, cy, ink, scale);
  }

 private:
  // Borrowed from the registry, not owned; stamp reads its frames on every call.
  const Sprite* sheet_ = nullptr;
  FontRegistry fonts_;
};

Image title_picture(const Letterer& heading, const Letterer& body) {
  constexpr int kW = 256, kH = 384;
  constexpr int kPlateLeft = 16, kPlateTop = 52, kPlateW = 224, kPlateH = 100;
  Image img(kW, kH, kDimmer);
  Image plate = button_face(kPlateW, kPlateH, kNight);
  // A thin blue frame three pixels in, clear of the rim and the light line.
  for (int x = 3; x < kPlateW - 3; ++x) {
    plate.set(x, 3, argb(kBlue));
    plate.set(x, kPlateH - 4, argb(kBlue));
  }
  for (int y = 3; y < kPlateH - 3; ++y) {
    plate.set(3, y, argb(kBlue));
    plate.set(kPlateW - 4, y, argb(kBlue));
  }
  img.blit(plate, kPlateLeft, kPlateTop);
  // Triple size if it leaves 8 pixels free on each side of the plate, 208 in all: a word 69 wide
  // makes 207 and fits, one of 70 makes 210 and drops to double.
  const int scale = heading.width("CALLFLOOR", 3) <= kPlateW - 16 ? 3 : 2;
  heading.stamp_shadowed(img, "CALLFLOOR", kW / 2, kPlateTop + 40, kYellow, kShadow, scale);
  body.stamp(img, "TELESALES FROM SHED TO SPACE", kW / 2, kPlateTop + 78, kInk);
  return img;
}

// The guide: a cheerful host in a yellow cap with a clipboard; in the second picture he waves.
const Palette& guide_palette() {
  // Built on the first call and shared by both pictures; a new letter in a grid needs an entry
  // here.
  static const Palette kPalette{
      {'k', argb(40, 28, 24)}, {'s', argb(241, 194, 150)}, {'y', argb(kYellow)},   {'Y', argb(190, 170, 20)},
      {'b', argb(kBlue)},      {'w', argb(240, 240, 230)}, {'r', argb(kCrossRed)}, {'d', argb(60, 50, 70)},
      {'c', argb(kBrown)},     {'p', argb(kPaper)},
  };
  return kPalette;
}

// clang-format off
constexpr std::array<std::string_view, 24> kGuideStanding{
    "................",
    ".....kkkkkk.....",
    "....kyyyyyyk....",
    "....kYYYYYYkk...",
    "....kkkkkkkkkk..",
    "....kssssssk....",
    "....kskssksk....",
    "....kssssssk....",
    "....ksskkssk....",
    ".....kssssk.....",
    "......kssk......",
    "....kkbwwbkk....",
    "...kbbbwrwbbk...",
    "..kbbbbwrwbbbk..",
    "..kbkbbwrwbkbk..",
    "..kbkbbbbbbkbk..",
    "..kbkbbbbbbkbkkk",
    "..kskbbbbbbkskpk",
    "..kk.kddddk.kkpk",
    ".....kddddk..kkk",
    ".....kdkkdk.....",
    ".....kdk.kdk....",
    "....kkkk.kkkk...",
    "....kkkk.kkkk...",
};
// Same 16 by 24 size as the standing picture, with legs and clipboard in the same columns, so only
// the arm seems to move when the frames alternate.
constexpr std::array<std::string_view, 24> kGuideWaving{
    "................",
    ".....kkkkkk.....",
    "..k.kyyyyyyk....",
    ".ksk.YYYYYYkk...",
    ".ksk.kkkkkkkkk..",
    ".kbkkssssssk....",
    ".kbkkskssksk....",
    ".kbkkssssssk....",
    ".kbkksskkssk....",
    "..kbbkssssk.....",
    "..kbbbkssk......",
    "...kbbbwwbkk....",
    "...kbbbwrwbbk...",
    "...kbbbwrwbbbk..",
    "...kbbbwrwbkbk..",
    "...kbbbbbbbkbk..",
    "...kbbbbbbbkbkkk",
    "...kbbbbbbbkskpk",
    "....kkddddk.kkpk",
    ".....kddddk..kkk",
    ".....kdkkdk.....",
    ".....kdk.kdk....",
    "....kkkk.kkkk...",
    "....kkkk.kkkk...",
};
// clang-format on

Image paper_page(int w, int h) {
  Image img(w, h, argb(kPaper));
  for (int t = 0; t < 2; ++t) {
    for (int x = 0; x < w; ++x) {
      img.set(x, t, argb(kBrown));
      img.set(x, h - 1 - t, argb(kBrown));
    }
    for (int y = 0; y < h; ++y) {
      img.set(t, y, argb(kBrown));
      img.set(w - 1 - t, y, argb(kBrown));
    }
  }
  // The rule sits at a fixed row 30, so a page has to be taller than that.
  for (int x = 12; x < w - 12; ++x) img.set(x, 30, argb(kRule));
  img.set(0, 0, 0);
  img.set(w - 1, 0, 0);
  img.set(0, h - 1, 0);
  img.set(w - 1, h - 1, 0);
  return img;
}

Image page_cross() {
  Image img = button_face(14, 14, kCrossRed);
  // Two strokes, each two pixels wide, mirrored about the middle: row 3 paints columns 3 and 4 and
  // their mirrors 10 and 9.
  for (int i = 3; i < 11; ++i) {
    img.set(i, i, argb(kInk));
    img.set(i + 1, i, argb(kInk));
    img.set(13 - i, i, argb(kInk));
    img.set(12 - i, i, argb(kInk));
  }
  return img;
}

}  // namespace

void add_frontend_placeholders(SpriteRegistry& sprites) {
  const Letterer heading(sprites, "spr_fnt_luigi", true);
  const Letterer body(sprites, "spr_fnt_mario", false);

  sprites.add("spr_title_screen", {title_picture(heading, body)}, 0, 0);

  // The title slots: x 112 is a third of the way into each slot, so the column sits in the middle.
  constexpr int kSlotW = 96, kSlotH = 22;
  std::vector<Image> slots;
  for (std::string_view label : kTitleLabels) {
    Image face = button_face(kSlotW, kSlotH, kGreen);
    heading.stamp_shadowed(face, label, kSlotW / 2, kSlotH / 2, kInk, darker(kGreen));
    slots.push_back(std::move(face));
  }
  // Drawn at x 112, a slot covers 80 to 175, which leaves 80 pixels on either side of the 256-wide
  // screen.
  sprites.add("spr_title_options", std::move(slots), 32, 0);

  sprites.add("spr_button_blank", {button_face(48, 20, kBrown)}, 0, 0);
  sprites.add("spr_CREDIT_black", {Image(256, 384, argb(0, 0, 0))}, 0, 0);

  Image card = button_face(184, 52, kPanel);
  // Paints the light line back to the panel colour for a flat card; columns 0 and 183 are left out
  // to keep the rim.
  for (int x = 1; x < 183; ++x) card.set(x, 1, argb(kPanel));
  sprites.add("spr_settings_row", {std::move(card)}, 92, 44);
  // Frame 0 is the green face, frame 1 the dim one; the origin is the centre of both.
  sprites.add("spr_on_off", {button_face(40, 16, kGreen), button_face(40, 16, kDimButton)}, 20, 8);
  Image back = button_face(64, 20, kBrown);
  heading.stamp_shadowed(back, "BACK", 32, 10, kInk, darker(kBrown));
  sprites.add("spr_settings_back", {std::move(back)}, 32, 10);

  sprites.add("spr_tut_page_00", {paper_page(224, 330)}, 0, 0);
  // Frame 0 stands and frame 1 waves. The origin is halfway across the bottom row, so the guide is
  // placed by his feet.
  sprites.add(
      "spr_mrTutorial",
      {image_from_grid(kGuideStanding, guide_palette()), image_from_grid(kGuideWaving, guide_palette())}, 8,
      23);
  sprites.add("spr_TUT_red_cross", {page_cross()}, 7, 7);
}

}  // namespace cf

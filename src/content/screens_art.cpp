/*
 * Draws the shared pieces of the game's screens, such as buttons, paper panels, sunken wells,
 * agent cards, icons and large signs, and starts the registration of the screen sprites. The
 * pieces are layered: a base shape first, then shading, then outlines and corners, with later
 * strokes meant to cover earlier ones. The closing function makes the letterings from the registry
 * and passes them to the menu, office and front-end steps.
 */
#include "content/screens_art.h"

#include "content/screens_art_parts.h"

namespace cf {

namespace ui::screens {

namespace {

// The light heading cell of a 14-, 16-, 20- or 22-pixel button: the heading font is ten rows
// tall, and the lip at the foot takes two.
int label_top(int h) { return (h - 12) / 2 + 1; }

const Palette& icon_palette() {
  // Y, B, G, C and E are lighter shades of their small letters and L is a still paler green, but R
  // is a separate red, not a lighter r.
  static const Palette kIcons{
      {'k', px(kInk)},
      {'w', px(kSnow)},
      {'p', px(kPaperLight)},
      {'y', px(kGold)},
      {'Y', px(lighter(kGold, 0.55))},
      {'r', px(kSignalRed)},
      {'R', px(kRed)},
      {'b', px(kBlue)},
      {'B', px(lighter(kBlue, 0.45))},
      {'g', px(kGreen)},
      {'G', px(lighter(kGreen, 0.4))},
      {'L', px(lighter(kGreen, 0.75))},
      {'c', px(kTitleBrown)},
      {'C', px(lighter(kTitleBrown, 0.3))},
      {'s', px(Rgb{241, 194, 150})},
      {'i', px(kPink)},
      {'e', px(kGrey)},
      {'E', px(lighter(kGrey, 0.45))},
  };
  return kIcons;
}

}  // namespace

Image lettered_button(int w, int h, Rgb face, std::string_view label, const Lettering& heading) {
  Image img = button_face(w, h, face);
  // The label is centred across the button, and its top follows the height: 3 for a 16-pixel
  // button, 5 for a 20-pixel one.
  heading.stamp_raised(img, label, w / 2, label_top(h), px(kWhite), px(darker(face, 0.55)));
  return img;
}

// Places its label exactly as lettered_button does, so swapping one picture for the other does not
// shift the text.
Image greyed_button(int w, int h, std::string_view label, const Lettering& heading) {
  Image img = button_face(w, h, kGrey);
  heading.stamp_raised(img, label, w / 2, label_top(h), px(lighter(kGrey, 0.65)), px(darker(kGrey, 0.55)));
  return img;
}

Image headed_paper(int w, int h, int band_rows) {
  Image img = paper_panel(w, h, mix(kPaper, kPaperShade, 0.7), band_rows);
  // The ink rule under the band softened to the paper's deepest tone, with a lit row below it.
  img.fill_rect(1, band_rows + 1, w - 2, 1, px(kPaperDeep));
  // With a 12-row band the softened rule is row 13 and this lit row is 14.
  img.fill_rect(2, band_rows + 2, w - 4, 1, px(kPaperLight));
  return img;
}

Image confirm_panel(int w, int h, Rgb band) {
  Image img = paper_panel(w, h, band, 12);
  img.blit(badge(kYellow), w / 2 - 7, 0);
  // clang-format off
  constexpr std::array<std::string_view, 9> kBang{"..", "kk", "kk", "kk", "kk", "kk", "..", "kk", "kk"};
  // clang-format on
  overlay(img, kBang, Palette{{'k', px(kInk)}}, w / 2 - 1, 2);
  return img;
}

void dark_well(Image& img, int x, int y, int w, int h) {
  const Rgb board = mix(kDescBlack, kInk, 0.45);
  img.fill_rect(x, y, w, h, px(board));
  img.fill_rect(x + 1, y + 1, w - 2, 1, px(darker(board, 0.5)));
  img.fill_rect(x + 1, y + h - 2, w - 2, 1, px(lighter(board, 0.12)));
  outline_box(img, x, y, w, h, px(kInk));
  for (auto [cx, cy] :
       {std::pair{x, y}, std::pair{x + w - 1, y}, std::pair{x, y + h - 1}, std::pair{x + w - 1, y + h - 1}}) {
    // The corners take what lies beside the well, or nothing where the well meets the picture's edge.
    const int ox = cx == x ? cx - 1 : cx + 1;
    img.set(cx, cy, img.contains(ox, cy) ? img.at(ox, cy) : 0u);
  }
}

void pale_well(Image& img, int x, int y, int w, int h) {
  img.fill_rect(x, y, w, h, px(mix(kPaper, kPaperShade, 0.55)));
  img.fill_rect(x, y, w, 1, px(kPaperDeep));
  img.fill_rect(x, y, 1, h, px(kPaperDeep));
  img.fill_rect(x, y + h - 1, w, 1, px(kPaperLight));
  img.fill_rect(x + w - 1, y, 1, h, px(kPaperLight));
  // Corners are always plain kPaper, not sampled as in dark_well, so the well blends in only on
  // that colour.
  for (auto [cx, cy] :
       {std::pair{x, y}, std::pair{x + w - 1, y}, std::pair{x, y + h - 1}, std::pair{x + w - 1, y + h - 1}})
    img.set(cx, cy, px(kPaper));
}

void dotted_rule(Image& img, int x, int y, int w, std::uint32_t p) {
  for (int i = 0; i < w; i += 2) img.set(x + i, y, p);
}

Image agent_card(Rgb stripe, int margin) {
  // The margin widens the card on both sides. The plate and name rule shift by m, while the stripe
  // and the stats strip stretch with w.
  const int w = kCardW + 2 * margin, m = margin;
  Image img = paper_panel(w, kCardH, kPaper, 0);
  img.fill_rect(2, 2, w - 4, 2, px(stripe));
  img.fill_rect(2, 2, w - 4, 1, px(lighter(stripe, 0.35)));
  img.fill_rect(2, 4, w - 4, 1, px(mix(kPaper, kPaperDeep, 0.6)));
  round_corners(img, 0, 0, w, kCardH, 2);

  // The portrait stands on a small pale plate with its floor line, below the name.
  constexpr int kPlateX = 19, kPlateY = 38, kPlateW = 23, kPlateH = 28;
  pale_well(img, m + kPlateX, kPlateY, kPlateW, kPlateH);
  // The floor fills rows 60 to 64 of a plate ending at row 65, so the plate's pale edges survive.
  img.fill_rect(m + kPlateX + 1, kPlateY + kPlateH - 6, kPlateW - 2, 5,
                px(mix(kPaperShade, kPaperDeep, 0.5)));
  img.fill_rect(m + kPlateX + 1, kPlateY + kPlateH - 6, kPlateW - 2, 1, px(kPaperDeep));
  // A faint rule under the name.
  dotted_rule(img, m + 10, 27, 60, px(kPaperDeep));
  // The stats stand on a shaded strip across the foot.
  constexpr int kStripTop = 70, kStripH = 35;
  img.fill_rect(4, kStripTop, w - 8, kStripH, px(mix(kPaper, kPaperShade, 0.45)));
  img.fill_rect(4, kStripTop, w - 8, 1, px(kPaperDeep));
  img.fill_rect(4, kStripTop + kStripH - 1, w - 8, 1, px(kPaperLight));
  dotted_rule(img, 8, kStripTop + 18, w - 16, px(mix(kPaperShade, kPaperDeep, 0.5)));
  return img;
}

Image icon(std::span<const std::string_view> rows) { return image_from_grid(rows, icon_palette()); }

Image scaled(const Image& img, int k) {
  Image out(img.width * k, img.height * k);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) out.fill_rect(x * k, y * k, k, k, img.at(x, y));
  return out;
}

// Enlarges the text k times, then draws it in three passes. The ring is added after scaling, so it
// stays one pixel thick at any size.
void stamp_sign(Image& img, const Lettering& font, std::string_view text, int cx, int top, int k,
                std::uint32_t ink, std::uint32_t ring, std::uint32_t shadow) {
  const int w = font.width(text) + 2, h = font.height() + 2;
  Image small(w, h);
  font.stamp(small, text, 1, 1, 0xffffffffU);
  const Image big = scaled(small, k);
  // The blank border around the small text grows to k pixels, and starting k higher cancels it:
  // with top 20 and k 3 drawing starts at 17 and the letters at 20.
  const int left = cx - big.width / 2, y0 = top - k;
  auto each = [&](int dx, int dy, std::uint32_t p) {
    for (int j = 0; j < big.height; ++j)
      for (int i = 0; i < big.width; ++i)
        if (alpha_of(big.at(i, j)) != 0) img.set(left + i + dx, y0 + j + dy, p);
  };
  // Shadow, ring, then ink: each pass overlaps the one before, and in another order the ring would
  // cover the letters.
  for (int dy = 2; dy <= k + 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) each(dx, dy, shadow);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) each(dx, dy, ring);
  each(0, 0, ink);
}

}  // namespace ui::screens

void add_screen_sprites(SpriteRegistry& sprites) {
  // Both letterings are made once and shared; only the front end also takes the body font.
  const ui::Lettering heading = ui::Lettering::heading(sprites);
  const ui::Lettering body = ui::Lettering::body(sprites);
  ui::screens::add_menu_screen_sprites(sprites, heading);
  ui::screens::add_office_screen_sprites(sprites, heading);
  ui::screens::add_front_end_sprites(sprites, heading, body);
}

}  // namespace cf

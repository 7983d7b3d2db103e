/*
 * Draws the outcome panels, the yearly report and the OK button in code and registers them under
 * fixed sprite names. Each row of a constant table gives a panel's size and one or two sets of
 * colours, and each set in use becomes one frame. The button is read from a text grid instead,
 * since its label is part of the picture.
 */
#include "content/outcome_placeholders.h"

#include <array>
#include <string_view>
#include <vector>

#include "content/pixel_art.h"

namespace cf {

namespace {

// A panel: paper with a dark rim, a coloured band across the top for the heading, and cut
// corners so it reads as a card over the floor.
struct PanelLook {
  Rgb paper, band, rim;
};

struct PanelSprite {
  std::string_view name;
  int w, h;
  std::array<PanelLook, 2> frames;
  // How many of the two looks are real. One-frame panels leave the second as {}, which the loop
  // never reaches; the count must not pass 2.
  int frame_count;
};

constexpr Rgb kPaper{229, 255, 166};
constexpr Rgb kRedPaper{255, 214, 200};
constexpr Rgb kRim{77, 60, 52};
constexpr int kBand = 14;  // pixels

constexpr std::array<PanelSprite, 3> kPanels{{
    {"spr_camp_success_bk", 176, 112, {{{kPaper, {60, 129, 22}, kRim}, {}}}, 1},
    {"spr_camp_fail_bk", 176, 128, {{{kPaper, {148, 26, 37}, kRim}, {}}}, 1},
    // Frame 0 a year in profit, frame 1 a year at a loss.
    {"spr_yearly_report", 176, 128, {{{kPaper, {149, 59, 24}, kRim}, {kRedPaper, {148, 26, 37}, kRim}}}, 2},
}};

// Paints from back to front. The rim covers row 0 of the band and the rule sits on row 14, so the
// band colour shows on rows 1 to 13.
Image panel(int w, int h, const PanelLook& look) {
  Image img(w, h, argb(look.paper));
  img.fill_rect(0, 0, w, kBand, argb(look.band));
  for (int x = 0; x < w; ++x) {
    img.set(x, 0, argb(look.rim));
    img.set(x, h - 1, argb(look.rim));
    img.set(x, kBand, argb(look.rim));
  }
  for (int y = 0; y < h; ++y) {
    img.set(0, y, argb(look.rim));
    img.set(w - 1, y, argb(look.rim));
  }
  // Comes last because the rim lines run through all four corners; 0 has no alpha, so each corner
  // pixel is cut away.
  for (const auto& [cx, cy] :
       std::array<std::array<int, 2>, 4>{{{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}})
    img.set(cx, cy, 0);
  return img;
}

// The OK button carries its label in its picture.
const Palette& ok_palette() {
  // Repeats the panel colours by value, so changing kRim or kPaper does not recolour the button.
  static const Palette kPalette{
      {'#', argb(77, 60, 52)}, {'g', argb(60, 129, 22)}, {'w', argb(229, 255, 166)}};
  return kPalette;
}

constexpr std::array<std::string_view, 16> kOk{{
    ".######################################.",
    "#gggggggggggggggggggggggggggggggggggggg#",
    "#gggggggggggggggggggggggggggggggggggggg#",
    "#gggggggggggggggggggggggggggggggggggggg#",
    "#gggggggggggggggwwwgggwgggwgggggggggggg#",
    "#ggggggggggggggwgggwggwggwggggggggggggg#",
    "#ggggggggggggggwgggwggwgwgggggggggggggg#",
    "#ggggggggggggggwgggwggwwggggggggggggggg#",
    "#ggggggggggggggwgggwggwgwgggggggggggggg#",
    "#ggggggggggggggwgggwggwggwggggggggggggg#",
    "#gggggggggggggggwwwgggwgggwgggggggggggg#",
    "#gggggggggggggggggggggggggggggggggggggg#",
    "#gggggggggggggggggggggggggggggggggggggg#",
    "#gggggggggggggggggggggggggggggggggggggg#",
    "########################################",
    ".######################################.",
}};

}  // namespace

void add_outcome_placeholders(SpriteRegistry& sprites) {
  for (const PanelSprite& p : kPanels) {
    std::vector<Image> frames;
    for (int f = 0; f < p.frame_count; ++f)
      frames.push_back(panel(p.w, p.h, p.frames[static_cast<std::size_t>(f)]));
    sprites.add(p.name, std::move(frames), p.w / 2, p.h / 2);
  }
  Image ok = image_from_grid(std::span<const std::string_view>(kOk), ok_palette());
  // Read before the move below, after which ok no longer holds the picture.
  const int w = ok.width, h = ok.height;
  std::vector<Image> frames;
  frames.push_back(std::move(ok));
  sprites.add("spr_camp_ok", std::move(frames), w / 2, h / 2);
}

}  // namespace cf

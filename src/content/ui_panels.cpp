#include <vector>

#include "content/ui_parts.h"

namespace cf::ui {

namespace {

// The campaign outcome panels and the yearly report: paper cards centred on the room with a
// coloured band for the heading. The game writes its figures and messages on the paper below the
// band and places the OK button near the foot (the report takes a close cross at its corner
// instead), so the paper stays plain but for the rules a ledger would have.
constexpr int kPanelW = 176;
constexpr int kBandRows = 16;
constexpr int kHeadingTop = 4;  // the heading font's cell, in the band
constexpr Rgb kRule = mix(kPaper, kDescBlack, 0.35);
constexpr Rgb kFaintRule = mix(kPaper, kPaperDeep, 0.5);

struct Rule {
  int row, from, to;
  bool faint;
};

// The success panel: the sales, bonus and total lines stand 16 apart around the middle; the sum
// rule runs between the bonus and the total.
constexpr int kSuccessH = 112;
constexpr std::array<Rule, 1> kSuccessRules{{{63, 36, 140, false}}};

constexpr int kFailH = 128;

// The report: six lines 15 apart with their tops at rows 28 to 103, labels from column 20 and
// figures from column 80; a faint rule under each of the first four, the sum rule above the
// total and a double rule under it.
constexpr int kReportH = 128;
constexpr std::array<Rule, 7> kReportRules{{
    {38, 14, 161, true},
    {53, 14, 161, true},
    {68, 14, 161, true},
    {83, 14, 161, true},
    {99, 14, 161, false},
    {113, 74, 161, false},
    {115, 74, 161, false},
}};

// Small marks for the bands, drawn in the paper's colour: coins for a win, a rising or a falling
// line for the year.
// clang-format off
constexpr std::array<std::string_view, 9> kCoinMark{
    "..kkkk..",
    ".kyyyyk.",
    "kyYyyyyk",
    "kyYyyyyk",
    "kyYyyyyk",
    "kyyyyyYk",
    ".kyyyyk.",
    "..kkkk..",
    "........",
};
constexpr std::array<std::string_view, 9> kRising{
    "......###",
    ".......##",
    "......#.#",
    ".....#...",
    "#...#....",
    "##.#.....",
    "#.#......",
    "#........",
    "#########",
};
constexpr std::array<std::string_view, 9> kFalling{
    "#........",
    "##.......",
    "#.#......",
    "#..#...#.",
    "#...#.#.#",
    "#....#..#",
    "#......##",
    "#.....###",
    "#########",
};
// clang-format on

void draw_rules(Image& img, std::span<const Rule> rules) {
  for (const Rule& r : rules)
    img.fill_rect(r.from, r.row, r.to - r.from + 1, 1, px(r.faint ? kFaintRule : kRule));
}

Image headed_panel(int h, Rgb band, std::string_view heading_text, const Lettering& heading,
                   Rgb paper = kPaper) {
  Image img = paper_panel(kPanelW, h, band, kBandRows, paper);
  heading.stamp_raised(img, heading_text, kPanelW / 2, kHeadingTop, px(kWhite), px(darker(band, 0.55)));
  return img;
}

void band_marks(Image& img, std::span<const std::string_view> mark, const Palette& ink, int gap,
                std::string_view heading_text, const Lettering& heading) {
  const int half = heading.width(heading_text) / 2;
  const int w = static_cast<int>(mark[0].size());
  overlay(img, mark, ink, kPanelW / 2 - half - gap - w, kHeadingTop);
  overlay(img, mark, ink, kPanelW / 2 + half + gap, kHeadingTop);
}

Image success_panel(const Lettering& heading) {
  constexpr std::string_view kTitle = "SUCCESS!";
  Image img = headed_panel(kSuccessH, kGreen, kTitle, heading);
  const Palette coin{{'k', px(kInk)}, {'y', px(kGold)}, {'Y', px(lighter(kGold, 0.6))}};
  band_marks(img, kCoinMark, coin, 6, kTitle, heading);
  draw_rules(img, kSuccessRules);
  return img;
}

Image fail_panel(const Lettering& heading) { return headed_panel(kFailH, kRed, "CAMPAIGN OVER", heading); }

Image report_panel(const Lettering& heading, bool good_year) {
  constexpr std::string_view kTitle = "YEARLY REPORT";
  const Rgb band = good_year ? kGreen : kRed;
  Image img = headed_panel(kReportH, band, kTitle, heading, good_year ? kPaper : Rgb{246, 240, 190});
  const Palette ink{{'#', px(kWhite)}};
  band_marks(
      img,
      good_year ? std::span<const std::string_view>(kRising) : std::span<const std::string_view>(kFalling),
      ink, 7, kTitle, heading);
  draw_rules(img, kReportRules);
  return img;
}

}  // namespace

void add_outcome_sprites(SpriteRegistry& sprites, const Lettering& heading) {
  sprites.add("spr_camp_success_bk", {success_panel(heading)}, kPanelW / 2, kSuccessH / 2);
  sprites.add("spr_camp_fail_bk", {fail_panel(heading)}, kPanelW / 2, kFailH / 2);
  sprites.add("spr_yearly_report", {report_panel(heading, true), report_panel(heading, false)}, kPanelW / 2,
              kReportH / 2);
}

}  // namespace cf::ui

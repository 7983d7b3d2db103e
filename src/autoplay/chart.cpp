/*
 * Draws one finished game as a chart and can save it to a file. The money extremes of the months
 * fix a round axis first, and three small functions then turn money, stage and month into pixels
 * for everything drawn after them. What is drawn later covers what came before, so the grid goes
 * first, then the moves, the stage steps, the money line and the frame. The canvas keeps its
 * colour, font and alignment between calls, so each part sets what it needs before drawing.
 */
#include "autoplay/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/calendar_time.h"
#include "model/catalogue.h"
#include "platform/sdl/sdl_backend.h"
#include "ui/palette.h"

namespace cf::autoplay {

namespace {

// The plot's frame, in chart pixels.
constexpr double kLeft = 56;
// The plot is 396 pixels wide and 204 high; the margins left around it hold the money figures, the
// stage figures, the legend and the years.
constexpr double kRight = 452;
constexpr double kTop = 34;
constexpr double kBottom = 238;
constexpr int kMoneyLines = 4;  // grid lines above the lowest
constexpr Rgb kBackground{28, 22, 20};
constexpr Rgb kGrid{60, 48, 42};

// The money axis runs from its lowest to its highest round figure.
double round_up(double v) {
  // Nothing at or below zero has a logarithm to work from. Above it, p is the power of ten at or
  // under v: for 1300 p is 1000, the step 1 is too small, and 2 gives 2000.
  if (v <= 0) return 0;
  const double p = std::pow(10.0, std::floor(std::log10(v)));
  for (double step : {1.0, 2.0, 2.5, 3.0, 4.0, 5.0, 10.0})
    if (step * p >= v) return step * p;
  return 10 * p;
}

void dot(Canvas& c, double x, double y, int thick) {
  c.draw_rectangle(x, y, x + thick - 1, y + thick - 1, false);
}

// A straight line of whole pixels.
void line(Canvas& c, double x0, double y0, double x1, double y1, int thick) {
  // One step per pixel along the longer axis leaves no gaps. The floor of 1.0 keeps i / steps from
  // dividing by zero when both ends are the same point.
  const double steps = std::max({std::fabs(x1 - x0), std::fabs(y1 - y0), 1.0});
  for (int i = 0; i <= static_cast<int>(steps); ++i) {
    const double t = i / steps;
    dot(c, std::round(x0 + (x1 - x0) * t), std::round(y0 + (y1 - y0) * t), thick);
  }
}

// An axis figure in few letters: 750, 2.5K, 300K, 1.2M.
std::string money_label(double v) {
  // The sign is put back at the end, before the dollar, so -2500 reads -$2.5K. A decimal is shown
  // only when the thousands or millions don't come out whole.
  const double a = std::fabs(v);
  char buf[32];
  if (a < 1000)
    std::snprintf(buf, sizeof buf, "%.0f", a);
  else if (a < 1e6)
    std::snprintf(buf, sizeof buf, std::fmod(a, 1000) == 0 ? "%.0fK" : "%.1fK", a / 1000);
  else
    std::snprintf(buf, sizeof buf, std::fmod(a, 1e6) == 0 ? "%.0fM" : "%.1fM", a / 1e6);
  return std::string(v < 0 ? "-$" : "$") + buf;
}

}  // namespace

void draw_chart(Canvas& c, const GameRecord& r) {
  const int mario = c.fonts().find("fnt_mario");
  const int luigi = c.fonts().find("fnt_luigi");
  // At least one month, because x_of_month divides by it; a record without months still gets its
  // grid.
  const std::size_t months = std::max<std::size_t>(r.months.size(), 1);
  // Both start at 0, so the zero line is on the axis even when the money never came near it.
  double lo = 0, hi = 0;
  for (const MonthPoint& m : r.months) {
    lo = std::min(lo, m.money);
    hi = std::max(hi, m.money);
  }
  // Round steps between the grid lines, the lowest line on a whole step.
  hi = std::max(hi, 1000.0);
  // Snapping the lowest line down to a whole step can leave the top line short of hi. With money
  // from -500 to 1000 the step is first 400, and lines from -800 reach only 800. The factor 1.01
  // pushes past the present round figure to the next, 500, and lines from -500 reach 1500. Without
  // the factor round_up would return 400 again and the loop would not end.
  double step = round_up((hi - lo) / kMoneyLines);
  while (std::floor(lo / step) * step + step * kMoneyLines < hi) step = round_up(step * 1.01);
  lo = std::floor(lo / step) * step;
  const double span = step * kMoneyLines;
  // Pixels count downwards, so the sum is taken off kBottom: on an axis from 0 to 1000, 250 lands
  // at 238 - 51 = 187.
  auto y_of_money = [&](double v) { return std::round(kBottom - (v - lo) / span * (kBottom - kTop)); };
  auto y_of_stage = [&](int s) { return std::round(kBottom - s * (kBottom - kTop) / kMaxStages); };
  // Takes a month boundary, not a month: month i lies between i and i + 1. With 12 months each is
  // 33 pixels wide.
  auto x_of_month = [&](double m) {
    return std::round(kLeft + m * (kRight - kLeft) / static_cast<double>(months));
  };

  // Title and legend.
  c.set_font(luigi);
  c.set_halign(HAlign::left);
  c.set_valign(VAlign::top);
  yellow(c);
  c.draw_text(8, 6, "CALLFLOOR AUTOPLAY");
  c.set_font(mario);
  white(c);
  c.draw_text(8, 20, std::string(strategy_name(r.strategy)) + ", seed " + std::to_string(r.seed));
  c.set_halign(HAlign::right);
  green(c);
  c.draw_text(kRight - 70, 8, "MONEY");
  blue(c);
  c.draw_text(kRight, 8, "STAGE");
  pink(c);
  c.draw_text(kRight, 20, "OFFICE MOVE");

  // The grid: money on the left, the stage on the right, the years along the foot.
  c.set_color(kGrid);
  for (int k = 0; k <= kMoneyLines; ++k) {
    const double v = lo + span * k / kMoneyLines;
    const double y = y_of_money(v);
    c.draw_rectangle(kLeft, y, kRight, y, false);
    c.set_halign(HAlign::right);
    c.set_valign(VAlign::middle);
    green(c);
    c.draw_text(kLeft - 4, y, money_label(v));
    c.set_color(kGrid);
  }
  // When lo is 0 the lowest grid line is already the zero line, so the red one is drawn only for a
  // game that was in debt.
  if (lo < 0) {
    red(c);
    c.draw_rectangle(kLeft, y_of_money(0), kRight, y_of_money(0), false);
  }
  c.set_halign(HAlign::left);
  c.set_valign(VAlign::middle);
  blue(c);
  for (int s = 0; s <= kMaxStages; s += 3) c.draw_text(kRight + 6, y_of_stage(s), std::to_string(s));
  c.set_halign(HAlign::center);
  c.set_valign(VAlign::top);
  const int years = static_cast<int>((months + kMonthsAYear - 1) / kMonthsAYear);
  // Past 12 years only every second year gets its number, to keep them apart; each year still gets
  // its line.
  const int every = years > 12 ? 2 : 1;
  for (int y = 0; y <= years; ++y) {
    const double x = x_of_month(y * kMonthsAYear);
    c.set_color(kGrid);
    c.draw_rectangle(x, kTop, x, kBottom + 3, false);
    if (y % every == 0) {
      white(c);
      c.draw_text(x, kBottom + 6, std::to_string(y));
    }
  }
  white(c);
  c.draw_text((kLeft + kRight) / 2, kBottom + 18, "GAME YEARS FROM APRIL 1999");

  // The office moves.
  pink(c);
  for (std::size_t i = 1; i < r.months.size(); ++i)
    if (r.months[i].office != r.months[i - 1].office) {
      const double x = x_of_month(static_cast<double>(i));
      // Two pixels drawn in every four make the line dashed, unlike the solid year lines.
      for (double y = kTop; y <= kBottom; y += 4) c.draw_rectangle(x, y, x, y + 1, false);
    }

  // The stage as steps, the money as a line over it.
  blue(c);
  for (std::size_t i = 0; i < r.months.size(); ++i) {
    const double x0 = x_of_month(static_cast<double>(i)), x1 = x_of_month(static_cast<double>(i + 1));
    const double y = y_of_stage(r.months[i].stage);
    c.draw_rectangle(x0, y, x1, y + 1, false);
    // The upright joining two levels. A higher stage has a smaller y, so min and max put the
    // corners in order whether the stage rose or fell.
    if (i > 0 && r.months[i].stage != r.months[i - 1].stage)
      c.draw_rectangle(x0, std::min(y, y_of_stage(r.months[i - 1].stage)), x0 + 1,
                       std::max(y, y_of_stage(r.months[i - 1].stage)), false);
  }
  for (std::size_t i = 0; i < r.months.size(); ++i) {
    // A month's money sits at its right edge, so the last point ends on the frame. Each stretch
    // takes its colour from the month it ends in, and the first month, with none before it, is a
    // dot.
    const double x = x_of_month(static_cast<double>(i + 1)), y = y_of_money(r.months[i].money);
    if (r.months[i].money < 0)
      red(c);
    else
      green(c);
    if (i == 0)
      dot(c, x, y, 2);
    else
      line(c, x_of_month(static_cast<double>(i)), y_of_money(r.months[i - 1].money), x, y, 2);
  }
  // The frame last, over the ends of the lines.
  white(c);
  c.draw_rectangle(kLeft, kTop, kRight, kBottom, true);
}

// Only the sprites and fonts of blank are used; the drawing goes on a canvas of its own. The
// background colour is handed over here because draw_chart paints none.
bool save_chart(const Canvas& blank, const GameRecord& r, const std::string& path, std::string& error) {
  Canvas c(blank.sprites(), blank.fonts());
  c.begin_frame(true);
  draw_chart(c, r);
  return sdl::save_drawing(c, kBackground, kChartWidth, kChartHeight, path, kChartScale, error);
}

}  // namespace cf::autoplay

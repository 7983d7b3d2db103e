#include "calendar/yearly_report.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calendar/camp_ok.h"
#include "calendar/outcome_screens.h"
#include "model/calendar_time.h"
#include "model/company.h"
#include "model/staff.h"
#include "platform/canvas.h"
#include "ui/palette.h"

namespace cf {

namespace {

constexpr double kIncomeSteps = 5;  // income counts up in about 5 frames
constexpr double kCostSteps = 20;   // every other figure in about 20
constexpr double kLineSpacing = 15;
constexpr double kFigureRight = 60;  // "$" and the figure, right of the label
constexpr double kLabelInset = 20;   // the labels, right of the panel's left edge
constexpr double kLinesLower = 6;    // the lines sit a little low, clear of the panel's heading
constexpr int kLines = 6;
constexpr int kWagesLine = 2, kTotalLine = 5;
constexpr double kFigureWidth = 60;  // what a tooltip takes for the figure's width, past its "$"

// The cast drops the fraction towards zero, so 12.7 prints as 12 and -12.7 as -12.
std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }

double figure(const Game& g, int index) { return g.ga_yr_report.num(index); }

}  // namespace

double wages_all(const Game& g) {
  const Table& s = g.ga_staff;
  double skills = 0;
  for (int slot = 0; slot < staff::kSlots; ++slot)
    if (slot_filled(s, slot))
      skills += s.num(slot, staff::intro) + s.num(slot, staff::pitch) + s.num(slot, staff::close);
  // Ties go to the even number: skills summing to 121 give 60.5 and so 60, while 123 gives 61.5
  // and so 62.
  return round_half_even(BASE_WAGE * skills / 100);
}

void yearly_report::on_open() {
  Game& g = game();
  g.ga_yr_report.set(yr_report::wages, wages_all(g));
  totalEnd = figure(g, yr_report::income) - figure(g, yr_report::rent) - figure(g, yr_report::wages) -
             figure(g, yr_report::training) - figure(g, yr_report::misc);
  image_index = totalEnd < 0 ? 1 : 0;  // a losing year shows its own panel
}

void yearly_report::place_widgets() { beginReport = 1; }

// Its own cross: a management screen open below has one of its own.
void yearly_report::place_cross() {
  Game& g = game();
  bool placed = false;
  // Looks for a cross owned by this report before making one. draw_step calls this again on every
  // frame after the total has arrived, so without the check the crosses would pile up.
  g.world.each<red_cross>([&](const red_cross& c) { placed = placed || c.owner == id; });
  if (!placed) make_cross(g, *this);
}

void yearly_report::on_press() {
  // A press during the opening wait does nothing. Later, setting the shown figures to their final
  // amounts leaves count_up nothing to move, which also ends its sound.
  if (beginReport != 1) return;
  const Game& g = game();
  showIncome = figure(g, yr_report::income);
  showRent = figure(g, yr_report::rent);
  showWages = figure(g, yr_report::wages);
  showTraining = figure(g, yr_report::training);
  showMisc = figure(g, yr_report::misc);
  showTotal = totalEnd;
  place_cross();
}

bool yearly_report::close_by_hand() {
  if (beginReport != 1) return false;
  on_press();  // the figures complete and the cross stands
  red_cross* cross = nullptr;
  game().world.each<red_cross>([&](red_cross& c) {
    if (!cross && c.owner == id) cross = &c;
  });
  if (cross) cross->on_press();
  return cross != nullptr;
}

void yearly_report::on_destroy() {
  Screen::on_destroy();
  Game& g = game();
  for (int i : {yr_report::income, yr_report::rent, yr_report::wages, yr_report::training, yr_report::misc})
    g.ga_yr_report.set(i, 0);
  g.calendar.reportTimer = kMonthsAYear;
}

// One step a frame, each figure in turn once the one before is complete; every step moves its
// figure, so the report completes by itself and its sound stops when it does.
void yearly_report::count_up() {
  Game& g = game();
  const double income = figure(g, yr_report::income), rent = figure(g, yr_report::rent);
  const double wages = figure(g, yr_report::wages), training = figure(g, yr_report::training);
  const double misc = figure(g, yr_report::misc);
  // The exact comparisons work because count_towards lands on the amount itself. An income of 1000
  // moves by 200 and takes 5 frames; a rent of 90 gives 4.5, rounded to 4, and takes 23 frames,
  // the last one moving only 2. A figure of zero is already equal and costs no frame.
  if (showIncome != income)
    count_towards(showIncome, income, round_half_even(income / kIncomeSteps));
  else if (showRent != rent)
    count_towards(showRent, rent, round_half_even(rent / kCostSteps));
  else if (showWages != wages)
    count_towards(showWages, wages, round_half_even(wages / kCostSteps));
  else if (showTraining != training)
    count_towards(showTraining, training, round_half_even(training / kCostSteps));
  else if (showMisc != misc)
    count_towards(showMisc, misc, round_half_even(misc / kCostSteps));
  else if (showTotal != totalEnd)
    count_towards(showTotal, totalEnd, round_half_even(totalEnd / kCostSteps));
  else
    return;
  g.world.audio().play_sound(g.snd("snd_money_inc"));
}

void yearly_report::draw_step() {
  if (beginReport != 1) return;
  count_up();
  if (showTotal == totalEnd) place_cross();
}

void yearly_report::draw(Canvas& canvas) const {
  const Game& g = game();
  if (beginReport != 1) return;
  draw_self(canvas);

  struct Line {
    const char* label;
    double shown;
    Rgb colour;
  };
  const std::array<Line, 6> lines{{
      {"Income:", showIncome, colour::desc_black},
      {"Rent:", showRent, colour::red},
      {"Wages:", showWages, colour::red},
      {"Training:", showTraining, colour::red},
      {"Misc:", showMisc, colour::red},
      {"Total:", showTotal, totalEnd >= 0 ? colour::desc_black : colour::red},
  }};
  static_assert(lines.size() == kLines);
  canvas.set_font(g.fnt("fnt_mario"));
  canvas.set_halign(HAlign::left);
  canvas.set_valign(VAlign::middle);
  const double lx = label_x();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double ly = line_y(static_cast<int>(i));
    desc_black(canvas);
    canvas.draw_text(lx, ly, lines[i].label);
    canvas.set_color(lines[i].colour);
    canvas.draw_text(lx + kFigureRight, ly, "$" + whole(lines[i].shown));
  }
}

double yearly_report::line_y(int i) const {
  return y + kLinesLower - kLineSpacing * (kLines - 1) / 2.0 + i * kLineSpacing;
}

double yearly_report::label_x() const { return x - drawn_width(*this) / 2 + kLabelInset; }

bool yearly_report::explain(double px, double py, TipText& out) const {
  if (beginReport != 1 || px < label_x() || px > label_x() + kFigureRight + kFigureWidth) return false;
  const auto on_line = [&](int i) { return std::abs(py - line_y(i)) <= kLineSpacing / 2; };
  if (on_line(kWagesLine)) {
    // The rules charge no wages: the figure is what the staff would cost, for the year's view.
    out << "Wages: half the INT, PIT and#CLO of your agents. Counted in#the total, never paid from money";
    return true;
  }
  if (on_line(kTotalLine)) {
    out << "Total: income less the costs#The wages are in it, though#never paid from your money";
    return true;
  }
  return false;
}

void yearly_report::dump_fields(FieldSink& out) const {
  out.field("totalEnd", totalEnd);
  out.field("showIncome", showIncome);
  out.field("showRent", showRent);
  out.field("showWages", showWages);
  out.field("showTraining", showTraining);
  out.field("showMisc", showMisc);
  out.field("showTotal", showTotal);
  out.field("beginReport", beginReport);
}

}  // namespace cf

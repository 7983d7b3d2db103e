/*
 * Shows a won campaign's earnings as a three-stage count and credits the bonus when the screen is
 * destroyed. Opening it ends the calls on the floor; placing the widgets sets beginInfo, which
 * lets draw_step advance the figures through count_up and lets draw print them. Both go through
 * sales, bonus and total in that order, each stage waiting until the one before equals its amount
 * exactly. The shown figures are display only and play no part in the payment.
 */
#include "calendar/camp_success.h"

#include <algorithm>

#include "calendar/camp_ok.h"
#include "calendar/outcome_screens.h"
#include "floor/popups.h"
#include "model/catalogue.h"
#include "model/company.h"
#include "model/ledger.h"
#include "platform/canvas.h"
#include "ui/palette.h"

namespace cf {

namespace {

constexpr double kCountSteps = 20;  // a figure counts up in about 20 frames
constexpr double kTotalExtra = 5;   // the total hurries a little more
constexpr double kLineSpacing = 16;
constexpr double kFirstLine = -16;  // pixels from the panel's centre

std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }

}  // namespace

void camp_success::on_open() { end_all_calls(game()); }

// The OK button, and the count-up begins.
void camp_success::place_widgets() {
  place_camp_ok(game(), *this);
  beginInfo = 1;
}

// Jumps to the end of the count: with all three figures equal to their amounts, count_up finds
// nothing left to move and makes no more sound.
void camp_success::on_press() {
  showSale = moneyEarnedSale;
  showBonus = moneyEarnedBonus;
  showTotal = total();
}

void camp_success::on_destroy() {
  Screen::on_destroy();
  Game& g = game();
  const int r = static_cast<int>(camp);
  // Read from the table by the won row, so closing the screen in mid-count still pays the bonus in
  // full.
  const double bonus = g.ga_camp.num(r, camp::bonus);
  earn(g, bonus);
  if (g.ga_camp.num(r, camp::story) == 1) show_info(g, 0);
}

void camp_success::count_up() {
  Game& g = game();
  // At most one figure moves per call. Sales of 1000 give a step of 50; a total of 1000 gives 5 +
  // 50 = 55.
  if (showSale != moneyEarnedSale)
    count_towards(showSale, moneyEarnedSale, round_half_even(moneyEarnedSale / kCountSteps));
  else if (showBonus != moneyEarnedBonus)
    count_towards(showBonus, moneyEarnedBonus, round_half_even(moneyEarnedBonus / kCountSteps));
  else if (showTotal != total())
    count_towards(showTotal, total(), round_half_even(kTotalExtra + total() / kCountSteps));
  else
    return;
  g.world.audio().play_sound(g.snd("snd_money_inc"));
}

void camp_success::draw_step() {
  if (game().world.exists<fun_sale>()) return;  // the floor's last pop-ups go first
  if (beginInfo == 1) count_up();
}

void camp_success::draw(Canvas& canvas) const {
  const Game& g = game();
  if (g.world.exists<fun_sale>()) return;
  draw_self(canvas);
  if (beginInfo != 1) return;

  canvas.set_font(g.fnt("fnt_mario"));
  canvas.set_color(colour::black);
  canvas.set_valign(VAlign::middle);
  // Labels end at the centre line and the figures start there.
  const auto line = [&](int i, const char* label, double figure) {
    // The three lines fall at y - 16, y and y + 16.
    const double ly = y + kFirstLine + i * kLineSpacing;
    canvas.set_halign(HAlign::right);
    canvas.draw_text(x, ly, label);
    canvas.set_halign(HAlign::left);
    canvas.draw_text(x, ly, whole(figure));
  };
  line(0, "Sales: $", showSale);
  if (showSale != moneyEarnedSale) return;
  line(1, "Bonus: $", showBonus);
  if (showBonus != moneyEarnedBonus) return;
  line(2, "Total: $", showTotal);
}

void camp_success::dump_fields(FieldSink& out) const {
  out.field("camp", camp);
  out.field("moneyEarnedSale", moneyEarnedSale);
  out.field("moneyEarnedBonus", moneyEarnedBonus);
  out.field("showSale", showSale);
  out.field("showBonus", showBonus);
  out.field("showTotal", showTotal);
  out.field("beginInfo", beginInfo);
}

}  // namespace cf

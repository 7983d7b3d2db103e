/*
 * Flattens month figures into plain arrays and rebuilds them by position, and moves a finished
 * month into the history.
 */
#include "model/history.h"

namespace cf {

std::array<double, kMonthValues> values_of(const MonthRow& r) {
  const MonthRunning& f = r.figures;
  // Must match kMonthColumns and row_of: a value moved here alone would come back in another
  // field.
  return {r.year,  r.month,      r.money, f.income, f.rent,   f.training, f.misc,
          f.sales, f.complaints, f.won,   f.lost,   r.agents, r.office};
}

MonthRow row_of(const std::array<double, kMonthValues>& v) {
  MonthRow r;
  r.year = v[0];
  r.month = v[1];
  r.money = v[2];
  r.figures = running_of({v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]});
  r.agents = v[11];
  r.office = v[12];
  return r;
}

std::array<double, kRunningValues> values_of(const MonthRunning& m) {
  return {m.income, m.rent, m.training, m.misc, m.sales, m.complaints, m.won, m.lost};
}

MonthRunning running_of(const std::array<double, kRunningValues>& v) {
  return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
}

void History::close_month(const MonthRow& row) {
  constexpr std::size_t kAYear = 12;
  // row must not refer into months, since reserve can move the rows before push_back reads it.
  if (months.size() == months.capacity()) months.reserve(months.size() + kAYear);
  months.push_back(row);
  now = MonthRunning{};
}

}  // namespace cf

#pragma once
// The company's history: a row of figures for every month the company has played, kept for the
// whole game, and the figures of the month running now, which the ledger, the calls and the
// campaigns' ends add to as they happen. The month's row is closed at the month change, after its
// rent (game/calendar_events.cpp), and the save keeps both in a section of their own.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cf {

class Game;

// What came in, went out and happened in a month so far.
struct MonthRunning {
  double income = 0;  // the year report's income: sales booked at their call's end, and bonuses
  double rent = 0;
  double training = 0;
  double misc = 0;
  double sales = 0;  // sales made (a bonus sale counts as one more)
  double complaints = 0;
  double won = 0;  // campaigns
  double lost = 0;
};

// One month's row, as the month change closes it.
struct MonthRow {
  double year = 0;   // the month's own date: the first row is April 1999's
  double month = 0;  // 1 to 12
  double money = 0;  // at the month's end, after its rent, with the sales still counting on the floor
  MonthRunning figures;
  double agents = 0;  // employed at the month's end
  double office = 0;  // the office row the month ended in
};

// The columns of a row, in the order the save and the dump write them.
inline constexpr std::size_t kMonthValues = 13;
inline constexpr std::array<const char*, kMonthValues> kMonthColumns = {
    "year",  "month",      "money", "income", "rent",   "training", "misc",
    "sales", "complaints", "won",   "lost",   "agents", "office"};
std::array<double, kMonthValues> values_of(const MonthRow& r);
MonthRow row_of(const std::array<double, kMonthValues>& v);
// The running month's values, in the order of MonthRunning.
inline constexpr std::size_t kRunningValues = 8;
std::array<double, kRunningValues> values_of(const MonthRunning& m);
MonthRunning running_of(const std::array<double, kRunningValues>& v);

// A week of the calendar as the player reads it.
struct GameWeek {
  double year = 0;
  double month = 0;  // 1 to 12
  double week = 0;   // 1 to 4
};

struct History {
  std::vector<MonthRow> months;  // the oldest first
  MonthRunning now;              // the month in play
  // The week the money last went below 0, while it stays there.
  std::optional<GameWeek> below_zero_since;

  // Closes the month in play into a row and starts the next from nothing. The vector grows here
  // alone, at a month change: a year's rows at a time, so most month changes take no memory.
  void close_month(const MonthRow& row);
  void clear() { *this = History{}; }
};

}  // namespace cf

/*
 * Turns a game's end state into a checksum, and finished game records into text tables and CSV.
 * The checksum reads the live Game; the printing functions read only records, so they can run once
 * the games are over. One game's report leans on why_not_station for its explanation, while the
 * summary gathers many games through stage_by_year and median. Amounts in running text and CSV go
 * through money_text, so they are rounded to whole figures alike.
 */
#include "autoplay/record.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>

#include "game/control.h"
#include "model/catalogue.h"
#include "model/company.h"
#include "model/game.h"
#include "platform/bit_cast.h"

namespace cf::autoplay {

namespace {

constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;
constexpr int kStages = kMaxStages + 1;  // 0 .. 9, the last one past every story campaign

// A running hash: each byte is mixed into h_ and the product wraps at 64 bits. The result depends
// on the order of the calls, so a change in what is fed, or when, changes every checksum.
class Fnv {
 public:
  void bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * kFnvPrime;
  }
  // The length goes in first, so that "ab" followed by "c" does not hash like "a" followed by
  // "bc".
  void text(std::string_view s) {
    number(static_cast<double>(s.size()));
    bytes(s.data(), s.size());
  }
  void number(double v) {
    const std::uint64_t bits = cf::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v);  // -0 and 0 alike
    bytes(&bits, sizeof bits);
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = kFnvOffset;
};

// Rounds to a whole number with no separators, which keeps it fit for a CSV field. The summary
// also uses it for milliseconds and years.
std::string money_text(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

// Takes a copy because it sorts. An even count gives the mean of the middle two, so 1, 2, 3, 10
// gives 2.5; an empty list gives 0.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The stage a game had reached by the end of game year y (its last year when it ended sooner).
int stage_by_year(const GameRecord& r, int y) {
  // y counts from 1: a y of 0 would wrap round in the unsigned subtraction. A game of 4 years
  // asked for year 10 answers from index 3, its last row.
  if (r.years.empty()) return 0;
  const std::size_t i = std::min(static_cast<std::size_t>(y), r.years.size()) - 1;
  return r.years[i].stage;
}

}  // namespace

// Name and size go in ahead of the cells, so the same values in a table of another shape give
// another sum. Two runs compare equal only if tables and globals come in the same order both
// times.
std::uint64_t state_checksum(const Game& g) {
  Fnv h;
  for (const Table* t : g.tables()) {
    h.text(t->name());
    h.number(t->rows());
    h.number(t->cols());
    for (int r = 0; r < t->rows(); ++r)
      for (int c = 0; c < t->cols(); ++c) {
        // The leading 1 or 0 tells the kinds apart: an empty text feeds 1, 0 and the number zero
        // feeds 0, 0.
        const Cell& cell = t->at(r, c);
        if (cell.is_text()) {
          h.number(1);
          h.text(cell.text());
        } else {
          h.number(0);
          h.number(cell.num());
        }
      }
  }
  g.for_each_global(
      [&h](std::string_view name, double v) {
        h.text(name);
        h.number(v);
      },
      [&h](std::string_view name, std::string_view v) {
        h.text(name);
        h.text(v);
      });
  return h.value();
}

std::string hex64(std::uint64_t v) {
  // Sixteen digits and the closing null. Leading zeros are kept, so each checksum has the same
  // width.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

void print_year_table(std::ostream& out, const GameRecord& r) {
  char line[256];
  out << "autoplay: strategy " << strategy_name(r.strategy) << ", seed " << r.seed << "\n";
  // The widths here must match those of the row format below, column by column, or the headings
  // drift off their figures.
  std::snprintf(line, sizeof line, "%4s %10s %5s %5s %6s %4s %4s %6s %6s %9s %8s %8s %8s %8s\n", "year",
                "money", "stage", "staff", "office", "won", "lost", "sales", "compl", "income", "rent",
                "wages", "training", "misc");
  out << line;
  for (const YearRow& y : r.years) {
    std::snprintf(line, sizeof line,
                  "%4d %10.0f %5d %5d %6d %4d %4d %6lld %6lld %9.0f %8.0f %8.0f %8.0f %8.0f\n", y.year,
                  y.money, y.stage, y.staff, y.office, y.won, y.lost, y.sales, y.complaints, y.income, y.rent,
                  y.wages, y.training, y.misc);
    out << line;
  }
  out << "final: money " << money_text(r.final_money) << ", stage " << r.final_stage << ", office "
      << r.final_office << ", " << r.frames << " frames\n";
  out << "space station: ";
  if (r.station_year > 0)
    out << "moved in during year " << r.station_year << "\n";
  else
    out << "not reached: " << why_not_station(r) << "\n";
  // Infinity is the value the record starts with, so finding it still there means no money was
  // ever noted with nobody employed.
  out << "money floor: ";
  if (r.lowest_money_alone == std::numeric_limits<double>::infinity())
    out << "never alone without staff after the first hire\n";
  else
    out << "lowest money with nobody employed " << money_text(r.lowest_money_alone) << ", "
        << (r.floor_breaches == 0
                ? "never stayed below " + money_text(kMoneyFloorBelow)
                : std::to_string(r.floor_breaches) + " frames stayed below " + money_text(kMoneyFloorBelow))
        << "\n";
  if (r.stalled) out << "note: the bot was stuck on a screen at least once and closed it\n";
  out << "checksum " << hex64(r.checksum) << "\n";
}

// The games come as pointers, none of which may be null. The header is written once, and a game
// without a finished year adds no row.
void write_years_csv(std::ostream& out, const std::vector<const GameRecord*>& games) {
  out << "strategy,seed,year,money,stage,staff,office,won,lost,sales,complaints,income,rent,wages,training,"
         "misc\n";
  for (const GameRecord* r : games)
    for (const YearRow& y : r->years)
      out << strategy_name(r->strategy) << ',' << r->seed << ',' << y.year << ',' << money_text(y.money)
          << ',' << y.stage << ',' << y.staff << ',' << y.office << ',' << y.won << ',' << y.lost << ','
          << y.sales << ',' << y.complaints << ',' << money_text(y.income) << ',' << money_text(y.rent) << ','
          << money_text(y.wages) << ',' << money_text(y.training) << ',' << money_text(y.misc) << '\n';
}

// The cases go from plain to detailed: a game that got there has no reason to give, an idle player
// has a fixed one, and only then are the figures weighed.
std::string why_not_station(const GameRecord& r) {
  if (r.station_year > 0) return "";
  if (r.strategy == Strategy::idle) return "the idle player never hires, so it never earns";
  // The station asks for its deposit and, of a careful player, a year of its rent on top.
  const double deposit = r.station_deposit, rent_month = r.station_rent;
  // With a deposit of 1000, a rent of 100 and 12 months asked for, this is 2200. The months depend
  // on the strategy, so two games with the same terms can need different sums.
  const double needed = deposit + rent_months_before_move(r.strategy) * rent_month;
  // Taken from the month changes only, so a peak in the middle of a month does not count, and a
  // game that was always in debt shows 0.
  double best = 0;
  for (const MonthPoint& m : r.months) best = std::max(best, m.money);
  double income = 0, costs = 0;
  // At most the last three years: of 7 years the loop takes indexes 4, 5 and 6. With no years last
  // is 0, the loop does not run and the sentence about them is left out.
  const std::size_t last = std::min<std::size_t>(r.years.size(), 3);
  for (std::size_t i = r.years.size() - last; i < r.years.size(); ++i) {
    const YearRow& y = r.years[i];
    income += y.income;
    // The text below names what is summed here, so the two have to change together.
    costs += y.rent + y.training + y.misc;
  }
  std::string why = "the most money ever in hand was " + money_text(best) + " against " + money_text(needed) +
                    " needed (deposit " + money_text(deposit) + " and rent)";
  if (last > 0)
    why += "; the last " + std::to_string(last) + " years earned " + money_text(income) + " and cost " +
           money_text(costs) + " (rent, training, hiring)";
  if (!r.years.empty())
    why += "; story stage " + std::to_string(r.years.back().stage) + " of " + std::to_string(kMaxStages);
  return why;
}

// The heading takes the strategy from the first game and the seeds from the first and last, so the
// games should share a strategy and come in seed order. An empty list returns before front() and
// back() are touched.
void print_summary(std::ostream& out, const std::vector<GameRecord>& games, double seconds, int threads) {
  if (games.empty()) return;
  char line[256];
  out << "autoplay: " << games.size() << " games, strategy " << strategy_name(games.front().strategy)
      << ", seeds " << games.front().seed << " to " << games.back().seed << ", " << threads << " threads, "
      << money_text(seconds * 1000) << " ms\n";
  // Years 1, 3 and 10, and the last one when the games ran longer.
  std::vector<int> by{1, 3, 10};
  // Games of 25 years add a fourth column for year 25. Games of 5 add none, and their year 10
  // column repeats their last year.
  int longest = 0;
  for (const GameRecord& r : games) longest = std::max(longest, static_cast<int>(r.years.size()));
  if (longest > by.back()) by.push_back(longest);
  out << "share of games at each story stage or beyond, by the end of year:\n";
  out << " stage";
  for (int y : by) {
    std::snprintf(line, sizeof line, " %7s", ("year " + std::to_string(y)).c_str());
    out << line;
  }
  out << "\n";
  // Each row counts the games at stage s or higher, so shares can only fall going down. With games
  // at 2, 5, 5 and 9, the row for stage 5 shows 75%.
  for (int s = 0; s < kStages; ++s) {
    std::snprintf(line, sizeof line, "%6d", s);
    out << line;
    for (int y : by) {
      int n = 0;
      for (const GameRecord& r : games)
        if (stage_by_year(r, y) >= s) ++n;
      std::snprintf(line, sizeof line, " %6.0f%%", 100.0 * n / static_cast<double>(games.size()));
      out << line;
    }
    out << "\n";
  }
  std::vector<double> money, station;
  int stalled = 0;
  long long breaches = 0;
  int locked = 0;
  for (const GameRecord& r : games) {
    // This counts games, however many frames went wrong in each, while breaches below adds up
    // frames over all of them.
    if (r.timer_breaches > 0) ++locked;
    money.push_back(r.final_money);
    // Games that never moved in hold 0 and are left out, or they would pull the first year and the
    // median down. The list may therefore be empty, which is checked before min_element is read.
    if (r.station_year > 0) station.push_back(r.station_year);
    if (r.stalled) ++stalled;
    breaches += r.floor_breaches;
  }
  out << "median money at the end: " << money_text(median(money)) << "\n";
  out << "space station: " << station.size() << " of " << games.size() << " games";
  if (!station.empty())
    out << ", first in year " << money_text(*std::min_element(station.begin(), station.end()))
        << ", median year " << median(station);
  out << "\n";
  out << "money floor: "
      << (breaches == 0 ? "held in every game" : std::to_string(breaches) + " frames below it") << "\n";
  out << "calls and poses: "
      << (locked == 0 ? "every one ended in its time in every game"
                      : std::to_string(locked) + " games with one that outlived its time")
      << "\n";
  if (stalled > 0) out << "stuck on a screen at least once: " << stalled << " games\n";
}

// One row per game, where years is the number of finished years and station_year is 0 for a
// company that never moved in. The column names and the fields below must keep the same order.
void write_games_csv(std::ostream& out, const std::vector<GameRecord>& games) {
  out << "strategy,seed,years,final_money,final_stage,final_office,station_year,floor_breaches,frames,"
         "checksum\n";
  for (const GameRecord& r : games)
    out << strategy_name(r.strategy) << ',' << r.seed << ',' << r.years.size() << ','
        << money_text(r.final_money) << ',' << r.final_stage << ',' << r.final_office << ',' << r.station_year
        << ',' << r.floor_breaches << ',' << r.frames << ',' << hex64(r.checksum) << '\n';
}

}  // namespace cf::autoplay

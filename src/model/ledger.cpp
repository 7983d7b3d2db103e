/*
 * Changes the player's money and posts the same amounts to two running records, the year's report
 * and the current month. A cost or a bonus updates them all at once, while a sale takes two calls:
 * book_sale records the income, and collect_sale adds only the money, so the income is not counted
 * twice. Functions that change the money finish with moved, which keeps the week it fell below 0.
 */
#include "model/ledger.h"

#include "model/event_log.h"
#include "model/game.h"

namespace cf {

namespace {
void add(Table& t, int i, double amount) { t.set(i, t.num(i) + amount); }

// Every move of the money: the week it goes below 0 is remembered until it is 0 or more again.
void moved(Game& g) {
  std::optional<GameWeek>& since = g.history.below_zero_since;
  if (g.money() >= 0)
    since.reset();
  else if (!since) {
    since = week_in_play(g);
    // Only the crossing is logged: from 100, a cost of 150 logs -50, and a further cost of 20 logs
    // nothing.
    log_event(g, Event::below_zero, {}, g.money());
  }
}

// The month's line of a cost kind.
double& month_line(MonthRunning& m, Cost kind) {
  switch (kind) {
    case Cost::rent:
      return m.rent;
    case Cost::training:
      return m.training;
    case Cost::misc:
      break;
  }
  return m.misc;
}
}  // namespace

void pay(Game& g, Cost kind, double amount) {
  add(g.ga_player, player::money, -amount);
  add(g.ga_yr_report, static_cast<int>(kind), amount);
  month_line(g.history.now, kind) += amount;
  moved(g);
}

void earn(Game& g, double amount) {
  add(g.ga_player, player::money, amount);
  add(g.ga_yr_report, yr_report::income, amount);
  g.history.now.income += amount;
  moved(g);
}

void book_sale(Game& g, double amount) {
  add(g.ga_yr_report, yr_report::income, amount);
  g.history.now.income += amount;
}

void collect_sale(Game& g, double amount) {
  add(g.ga_player, player::money, amount);
  moved(g);
}

void grant(Game& g, double money) {
  g.ga_player.set(player::money, money);
  moved(g);
}

GameWeek week_in_play(const Game& g) {
  const CalendarMonth m = month_in_play(g.calendar.month, g.calendar.year);
  return {m.year, m.month, g.calendar.week};
}

}  // namespace cf

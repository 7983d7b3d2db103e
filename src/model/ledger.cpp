#include "model/ledger.h"

#include "model/game.h"

namespace cf {

namespace {
void add(Table& t, int i, double amount) { t.set(i, t.num(i) + amount); }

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
}

void earn(Game& g, double amount) {
  add(g.ga_player, player::money, amount);
  add(g.ga_yr_report, yr_report::income, amount);
  g.history.now.income += amount;
}

void book_sale(Game& g, double amount) {
  add(g.ga_yr_report, yr_report::income, amount);
  g.history.now.income += amount;
}

void collect_sale(Game& g, double amount) { add(g.ga_player, player::money, amount); }

void grant(Game& g, double money) { g.ga_player.set(player::money, money); }

}  // namespace cf

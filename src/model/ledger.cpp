/*
 * Moves amounts through the company's money and the year's lines; booking a sale and then
 * collecting it adds up to what earn does at once.
 */
#include "model/ledger.h"

#include "model/game.h"

namespace cf {

namespace {
void add(Table& t, int i, double amount) { t.set(i, t.num(i) + amount); }
}  // namespace

void pay(Game& g, Cost kind, double amount) {
  add(g.ga_player, player::money, -amount);
  // The values of Cost are the yr_report indices, so the cast picks the line.
  add(g.ga_yr_report, static_cast<int>(kind), amount);
}

void earn(Game& g, double amount) {
  add(g.ga_player, player::money, amount);
  add(g.ga_yr_report, yr_report::income, amount);
}

void book_sale(Game& g, double amount) { add(g.ga_yr_report, yr_report::income, amount); }

void collect_sale(Game& g, double amount) { add(g.ga_player, player::money, amount); }

void grant(Game& g, double money) { g.ga_player.set(player::money, money); }

}  // namespace cf

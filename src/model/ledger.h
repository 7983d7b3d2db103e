#pragma once
// The ledger: the one place the company's money moves, and with it the year's record that the
// yearly report sums up. Every cost is paid under its kind; a bonus is earned; a sale is booked
// into the year when its call ends and its money collected when its pop-up counts it.

#include "model/company.h"
#include "model/history.h"

namespace cf {

class Game;

enum class Cost {
  rent = yr_report::rent,          // the office's, at every month change
  training = yr_report::training,  // a training plan bought
  misc = yr_report::misc,          // a recruitment method, an agent's fee, an office's deposit
};

// Takes the amount from the money and adds it to the year's line of its kind.
void pay(Game& g, Cost kind, double amount);
// Adds the amount to the money and to the year's income (a campaign's bonus).
void earn(Game& g, double amount);
// A sale at a call's end: the year's income now; its money follows with its pop-up.
void book_sale(Game& g, double amount);
// A sale's money, as its pop-up counts it (already in the year's income).
void collect_sale(Game& g, double amount);
// The money floor's grant: the money set to the amount, which is no income of the year.
void grant(Game& g, double money);
// The week in play, as the top bar reads it.
GameWeek week_in_play(const Game& g);

}  // namespace cf

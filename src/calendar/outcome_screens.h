#pragma once
// The screens that a campaign's end opens, and the yearly report.

#include <algorithm>
#include <cmath>
#include <string>

namespace cf {

// One frame of a shown figure counting towards its amount: by the step, but always at least 1
// towards it and never past it, so a small figure (a step that rounds to 0) still arrives.
inline void count_towards(double& shown, double amount, double step) {
  if (shown == amount) return;
  const double by = std::max(std::abs(step), 1.0);
  shown = amount > shown ? std::min(shown + by, amount) : std::max(shown - by, amount);
}

class Game;

void open_success_screen(Game& g, int row, double sales_money, double bonus);
void open_failure_screen(Game& g, const std::string& reason);
bool outcome_screen_open(const Game& g);  // a success or failure screen is up
void open_yearly_report(Game& g);

}  // namespace cf

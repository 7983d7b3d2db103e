#pragma once
// The screens that a campaign's end opens, and the yearly report.

#include <string>

namespace cf {

class Game;

void open_success_screen(Game& g, int row, double sales_money, double bonus);
void open_failure_screen(Game& g, const std::string& reason);
bool outcome_screen_open(const Game& g);  // a success or failure screen is up
void open_yearly_report(Game& g);

}  // namespace cf

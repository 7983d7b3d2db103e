#pragma once
// What happens as the calendar turns, run by the day's advance (model/clock.h) through the hooks
// start_game wires: as the week turns, the street life's roll; as the month turns, in this order,
// the yearly report's countdown, the rent of the office, the catalogue's check for side campaigns
// offered again, and the save.

namespace cf {

class Game;

void week_turned(Game& g);
void month_turned(Game& g);

}  // namespace cf

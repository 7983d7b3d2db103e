#include "game/calendar_events.h"

#include "ambience/street_life.h"
#include "model/catalogue.h"
#include "model/company.h"
#include "model/game.h"
#include "model/ledger.h"
#include "persist/save_file.h"

namespace cf {

namespace {
constexpr int kStreetLifeOdds = 20;  // a week in 21 sends something past the office
}  // namespace

void week_turned(Game& g) {
  if (g.rng().irandom_range(0, kStreetLifeOdds) == 0) generate_random_fun(g);
}

void month_turned(Game& g) {
  g.calendar.reportTimer -= 1;
  const int office_row = static_cast<int>(g.ga_player.num(player::office));
  pay(g, Cost::rent, g.ga_office.num(office_row, office::rent));
  check_campaigns(g.ga_camp, g.calendar.total_days_passed);
  savegame(g);
}

}  // namespace cf

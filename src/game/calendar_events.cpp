#include "game/calendar_events.h"

#include "ambience/street_life.h"
#include "floor/popups.h"
#include "model/catalogue.h"
#include "model/company.h"
#include "model/event_log.h"
#include "model/game.h"
#include "model/ledger.h"
#include "model/staff.h"
#include "persist/save_file.h"

namespace cf {

namespace {
constexpr int kStreetLifeOdds = 20;  // a week in 21 sends something past the office

// The month that ended goes into the history, after its rent. The calendar has turned already:
// the row is dated by the month before (a turn of the year reads month 13 here).
void close_the_month(Game& g) {
  MonthRow row;
  row.year = g.calendar.year;
  row.month = g.calendar.month - 1;
  // The sales still counting on the floor are booked already: their money is the company's.
  row.money = g.money() + pending_sales(g).money;
  row.figures = g.history.now;
  row.agents = filled_slot_count(g.ga_staff);
  row.office = g.ga_player.num(player::office);
  g.history.close_month(row);
}

}  // namespace

void week_turned(Game& g) {
  if (g.rng().irandom_range(0, kStreetLifeOdds) == 0) generate_random_fun(g);
}

void month_turned(Game& g) {
  g.calendar.reportTimer -= 1;
  const int office_row = static_cast<int>(g.ga_player.num(player::office));
  pay(g, Cost::rent, g.ga_office.num(office_row, office::rent));
  log_event(g, Event::rent_paid, office_info(office_row).name, g.ga_office.num(office_row, office::rent));
  check_campaigns(g.ga_camp, g.calendar.total_days_passed);
  close_the_month(g);
  savegame(g);
}

}  // namespace cf

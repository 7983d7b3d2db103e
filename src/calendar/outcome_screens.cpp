/*
 * Creates each screen in the game's world, which is also where the check for an open outcome
 * looks, so no separate flag is kept.
 */
#include "calendar/outcome_screens.h"

#include "calendar/camp_fail.h"
#include "calendar/camp_success.h"
#include "calendar/yearly_report.h"
#include "model/event_log.h"
#include "model/game.h"

namespace cf {

void open_success_screen(Game& g, int row, double sales_money, double bonus) {
  camp_success& s = g.world.create<camp_success>(kRoomCentreX, kRoomCentreY);
  // Set after create returns, so nothing that create itself runs sees these values.
  s.camp = row;
  s.moneyEarnedSale = sales_money;
  s.moneyEarnedBonus = bonus;
}

void open_failure_screen(Game& g, const std::string& reason) {
  camp_fail& f = g.world.create<camp_fail>(kRoomCentreX, kRoomCentreY);
  f.text = reason;
}

bool outcome_screen_open(const Game& g) {
  return g.world.exists<camp_success>() || g.world.exists<camp_fail>();
}

void open_yearly_report(Game& g) {
  // Reads the income while it stands: the report's on_destroy zeroes it.
  log_event(g, Event::yearly_report, {}, g.ga_yr_report.num(yr_report::income));
  g.world.create<yearly_report>(kRoomCentreX, kRoomCentreY);
}

}  // namespace cf

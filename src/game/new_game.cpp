#include "game/new_game.h"

#include "floor/desk.h"
#include "floor/popups.h"
#include "frontend/title_hooks.h"
#include "game/control.h"
#include "model/calendar_time.h"
#include "model/catalogue.h"
#include "model/company.h"
#include "model/game.h"
#include "model/staff.h"
#include "model/training_plans.h"

namespace cf {

void new_game_reset(Game& g) {
  // 0. The old company's pop-ups are counted into the old company before it goes, so nothing of
  // it reaches the new one.
  settle_popups(g);
  // 1. The globals a game changes.
  let_the_game_go(g);
  g.g.maxStaff = 2;
  g.g.g_daysInAMonth = kDaysInAMonth;
  g.g.g_stage = 0;
  g.g.G_MAX_STAGES = kMaxStages;
  g.g.g_continue = 0;
  // 2. The character list and the roster.
  g.a_ppl = build_character_list(g.assets.sprites);
  g.ga_worker = build_roster(g.a_ppl);
  // 3. The desks of the room, then the staff slots with their desks.
  g.world.each<desk>([](desk& d) {
    d.owner = kNoInstance;
    d.occupied = 0;
  });
  reset_all_slots(g.ga_staff);
  assign_room_desks(g);
  // 4. The catalogue, from the same clients and base values. The side campaigns' waiting times
  // start afresh with the clock they are counted on (the old company's would keep them away for
  // as long as it had played).
  g.ga_camp = build_catalogue(g.a_bio, g.g.G_MAX_STAGES, g.g.g_daysInAMonth);
  // 5-8. Training plans locked again, the year's figures, the offices, the company record.
  g.ga_training = make_training_table();
  g.ga_yr_report = make_yr_report_table();
  g.ga_office = make_office_table();
  g.ga_player = make_player_table();
  // 9. The counters.
  g.g.g_fail = g.g.g_critFail = g.g.g_success = g.g.g_critSuccess = 0;
  // 10. The clock and the running campaign.
  g.calendar = Calendar{};
  g.running.start(g.ga_camp);
  // 11. The old company's history goes with it.
  g.history.clear();
  g.event_log.clear();
  // 11. Desks once the first office is entered, which also brings the agents in.
  if (control* c = g.world.first<control>()) c->alarm[control::kDeskAlarm] = 1;
  // 12. The tutorial guide, opened on its first page.
  ensure_tutorial_guide(g);
  // 13. The title screen and its slots go.
  close_title_screen(g);
}

}  // namespace cf

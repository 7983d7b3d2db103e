#include "game/startup.h"

#include "frontend/tutorial.h"
#include "game/control.h"
#include "model/call_steps.h"
#include "model/company.h"
#include "model/game.h"
#include "model/hiring_table.h"
#include "model/staff.h"
#include "model/training_plans.h"

namespace cf {

void build_all_tables(Game& g) {
  g.a_ppl = build_character_list(g.assets.sprites);
  g.ga_worker = build_roster(g.a_ppl);
  // The staff slots: reset, each then given the next free desk of the current room.
  g.ga_staff = make_staff_table();
  reset_all_slots(g.ga_staff);
  assign_room_desks(g);
  g.ga_txt = make_txt_table();
  g.ga_cx = make_cx_table();
  g.a_bio = build_client_list();
  g.ga_camp = build_catalogue(g.a_bio, g.g.G_MAX_STAGES, g.g.g_daysInAMonth);
  g.running.start(g.ga_camp);  // the calendar starts as it is declared
  g.ga_training = make_training_table();
  g.ga_yr_report = make_yr_report_table();
  g.history.clear();
  g.event_log.clear();
  g.ga_office = make_office_table();
  g.ga_hiring_pre = make_hiring_pre_table();
  g.ga_info = make_info_table();
  g.ga_player = make_player_table();
  g.ga_tutorial = make_tutorial_table();
}

}  // namespace cf

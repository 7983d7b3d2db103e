#pragma once
// A game on the shed floor with agents hired straight into their slots and, if asked, a
// campaign running: the state the floor's rules need.

#include <initializer_list>
#include <string_view>

#include "calendar/campaign.h"
#include "floor/call.h"
#include "floor/desk.h"
#include "floor/worker.h"
#include "game/control.h"
#include "model/roster.h"
#include "model/staff.h"
#include "support/test_game.h"

namespace cf::test {

// Hires roster rows straight into the lowest free slots and asks for the desks and the loader.
inline void hire_into_slots(TestGame& t, std::initializer_list<int> rows) {
  Game& g = t.game();
  for (int r : rows) {
    fill_slot(g.ga_staff, g.ga_worker, r);
    g.ga_worker.set(r, staff::status, roster::status_hired);
    g.ga_player.set(player::staff_count, g.ga_player.num(player::staff_count) + 1);
  }
  t.world().first<control>()->alarm[control::kDeskAlarm] = 1;
}

// Runs until every hired agent sits at its desk; false when that has not happened in time.
inline bool seat_everyone(TestGame& t, int max_frames) {
  return t.run_until(
      [&] {
        int n = 0, sitting = 0;
        t.world().each<worker>([&](worker& w) {
          ++n;
          sitting += w.state == kWorking;
        });
        return n == filled_slot_count(t.game().ga_staff) && sitting == n;
      },
      max_frames);
}

class FloorGame : public TestGame {
 public:
  explicit FloorGame(std::uint64_t seed = 1, const char* room = "rm_00") : TestGame(seed) {
    run(2);
    if (std::string_view(room) != "rm_00") {
      world().goto_room(room);
      run(1);
    }
  }

  void hire(std::initializer_list<int> rows) { hire_into_slots(*this, rows); }
  campaign& clock() { return *the_campaign(game()); }
  void take(int row) { clock().take(row); }
  worker* agent(int slot) { return agent_of_slot(game(), slot); }
  bool seat_everyone(int max_frames = 600) { return test::seat_everyone(*this, max_frames); }
  double staff(int slot, int col) { return game().ga_staff.num(slot, col); }
  void set_staff(int slot, int col, double v) { game().ga_staff.set(slot, col, v); }
};

}  // namespace cf::test

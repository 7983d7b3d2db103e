#pragma once
// A game on the shed floor with agents hired straight into their slots and, if asked, a
// campaign running: the state the floor's rules need.

#include <initializer_list>
#include <string_view>

#include "floor/call.h"
#include "floor/desk.h"
#include "floor/worker.h"
#include "game/control.h"
#include "menus/company_actions.h"
#include "model/actions.h"
#include "model/roster.h"
#include "model/staff.h"
#include "support/test_game.h"

namespace cf::test {

// Hires roster rows straight into the lowest free slots, with the hire's bookkeeping but neither
// its fee nor its limit of desks (a floor test staffs the shed as it needs), and asks for the desks.
inline void hire_into_slots(TestGame& t, std::initializer_list<int> rows) {
  for (int r : rows) take_on(t.game(), r);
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
  // The chooser's take of a catalogue row, without the chooser.
  void take(int row) { EXPECT_EQ(take_campaign(game(), {}, row), Refusal::none) << "row " << row; }
  worker* agent(int slot) { return agent_of_slot(game(), slot); }
  bool seat_everyone(int max_frames = 600) { return test::seat_everyone(*this, max_frames); }
  double staff(int slot, int col) { return game().ga_staff.num(slot, col); }
  void set_staff(int slot, int col, double v) { game().ga_staff.set(slot, col, v); }
};

}  // namespace cf::test

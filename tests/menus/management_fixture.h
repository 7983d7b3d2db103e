#pragma once
// The shed floor with agents hired straight into their slots, for the staff, training and office
// screens.

#include <initializer_list>

#include "core/control.h"
#include "core/roster.h"
#include "core/staff.h"
#include "floor/worker.h"
#include "menus/screen_fixture.h"

namespace cf::test {

class ManagementGame : public ScreenGame {
 public:
  // Hires roster rows into the lowest free slots and asks for the desks and the loader.
  void hire(std::initializer_list<int> rows) {
    Game& g = game();
    for (int r : rows) {
      fill_slot(g.ga_staff, g.ga_worker, r);
      g.ga_worker.set(r, staff::status, roster::status_hired);
      g.ga_player.set(player::staff_count, g.ga_player.num(player::staff_count) + 1);
    }
    world().first<control>()->alarm[control::kDeskAlarm] = 1;
  }
  // Runs until every hired agent sits at its desk.
  bool seat_everyone(int max_frames = 800) {
    return run_until(
        [&] {
          int n = 0, sitting = 0;
          world().each<worker>([&](worker& w) {
            ++n;
            sitting += w.state == kWorking;
          });
          return n == filled_slot_count(game().ga_staff) && sitting == n;
        },
        max_frames);
  }
  double staff(int slot, int col) { return game().ga_staff.num(slot, col); }
  void set_staff(int slot, int col, double v) { game().ga_staff.set(slot, col, v); }
  template <typename T>
  T& only() {
    EXPECT_EQ(world().count<T>(), 1) << T::kType.name;
    return *world().first<T>();
  }
  // The arrow of the screen that steps by val.
  arrow& arrow_by(int val) {
    arrow* found = nullptr;
    world().each<arrow>([&](arrow& a) {
      if (a.val == val) found = &a;
    });
    EXPECT_NE(found, nullptr);
    return *found;
  }
};

}  // namespace cf::test

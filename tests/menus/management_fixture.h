#pragma once
// The shed floor with agents hired straight into their slots, for the staff, training and office
// screens.

#include <initializer_list>

#include "floor/worker.h"
#include "game/control.h"
#include "menus/screen_fixture.h"
#include "model/roster.h"
#include "model/staff.h"
#include "support/floor_fixture.h"

namespace cf::test {

class ManagementGame : public ScreenGame {
 public:
  void hire(std::initializer_list<int> rows) { hire_into_slots(*this, rows); }
  bool seat_everyone(int max_frames = 800) { return test::seat_everyone(*this, max_frames); }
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

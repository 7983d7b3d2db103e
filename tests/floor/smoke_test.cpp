/*
 * Plays 3000 frames with two seated agents and a campaign, and requires at least one sale by the
 * end. The printed totals are only for reading and are not checked.
 */
#include <gtest/gtest.h>

#include "floor/popups.h"
#include "support/floor_fixture.h"

namespace cf {
namespace {

TEST(FloorSmoke, AgentsComeInSitAndSell) {
  test::FloorGame t;
  t.hire({24, 25});
  t.take(0);
  ASSERT_TRUE(t.seat_everyone());
  int sales = 0;
  for (int i = 0; i < 3000; ++i) {
    t.run(1);
    sales = static_cast<int>(t.game().g.g_success);
  }
  EXPECT_GT(sales, 0);
  std::cout << "sales " << sales << " fail " << t.game().g.g_fail << " complaints " << t.game().g.g_critFail
            << " money " << t.game().money() << " stage " << t.game().g.g_stage << "\n";
}

}  // namespace
}  // namespace cf

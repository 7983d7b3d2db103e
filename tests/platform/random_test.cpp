/*
 * Checks that halfway values round to the even integer, and that two generators given one seed
 * stay in step while integer and real draws alternate, each draw from one matched by the same draw
 * from the other.
 */
#include <gtest/gtest.h>

#include "platform/random.h"

namespace cf {
namespace {

TEST(Rounding, ExactHalvesGoToTheEvenNeighbour) {
  struct Case {
    double in, out;
  };
  for (Case c : {Case{2.5, 2}, Case{7.5, 8}, Case{0.5, 0}, Case{1.5, 2}, Case{-2.5, -2}, Case{2.4999, 2},
                 Case{2.5001, 3}, Case{10, 10}})
    EXPECT_EQ(round_half_even(c.in), c.out) << c.in;
}

TEST(Random, RangesAreClosedAndSeedsRepeat) {
  Random a(42), b(42);
  bool saw_low = false, saw_high = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = a.irandom_range(1, 3);
    ASSERT_EQ(v, b.irandom_range(1, 3));
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    saw_low |= v == 1;
    saw_high |= v == 3;
    const double r = a.random(2.0);
    ASSERT_EQ(r, b.random(2.0));
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 2.0);
  }
  // Staying within 1 to 3 would not show that both ends can come up.
  EXPECT_TRUE(saw_low && saw_high);
  EXPECT_EQ(a.irandom_range(5, 5), 5);
  EXPECT_GE(a.irandom_range(4, 2), 2);  // either order
}

}  // namespace
}  // namespace cf

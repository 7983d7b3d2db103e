// The tables' reads and writes out of range: a stray index from a saved file reads 0 and writes
// nothing, however far out it lies.

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "platform/table.h"

namespace cf {
namespace {

TEST(Table, AnIndexOutOfRangeReadsZeroAndWritesNothing) {
  Table t("t", 3, 4, Cell(7.0));
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  struct Case {
    int r, c;
  };
  for (Case k : {Case{-1, 0}, Case{0, -1}, Case{3, 0}, Case{0, 4}, Case{kMin, 0}, Case{0, kMin},
                 Case{kMax, 0}, Case{0, kMax}, Case{-1, -1}, Case{kMin, kMax}}) {
    EXPECT_FALSE(t.in_range(k.r, k.c)) << k.r << ", " << k.c;
    EXPECT_EQ(t.num(k.r, k.c), 0) << k.r << ", " << k.c;
    const auto before = t.changes();
    t.set(k.r, k.c, 1.0);
    EXPECT_EQ(t.changes(), before) << k.r << ", " << k.c;
  }
  for (int r : {-1, 3, kMin, kMax}) EXPECT_EQ(std::as_const(t).row_cells(r), nullptr) << r;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(t.num(r, c), 7) << "untouched " << r << ", " << c;
  EXPECT_TRUE(t.in_range(2, 3));
  const Table empty;
  EXPECT_FALSE(empty.in_range(0, 0));
  EXPECT_EQ(empty.num(0, 0), 0);
}

}  // namespace
}  // namespace cf

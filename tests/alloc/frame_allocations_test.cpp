// Once an office is running, a frame allocates nothing: no frame waits on the heap, however busy
// the floor. Counted by the allocation functions this binary replaces (counting_allocator.cpp).

#include <gtest/gtest.h>

#include <cstdlib>

#include "bench_game.h"
#include "calendar/campaign.h"
#include "counting_allocator.h"

namespace cf {
namespace {

using test::allocations;

// Set CALLFLOOR_ALLOC_SITES=1 to see where a failing frame asks for memory.
bool show_sites() { return std::getenv("CALLFLOOR_ALLOC_SITES") != nullptr; }

// A running station, drawn every frame as the window draws it: the only frames that touch the
// heap are those on which the month turns, when the game writes its autosave (the save file's
// text is built in memory, and the disk write dwarfs it), and those on which more instances are
// alive at once than ever before, when the instance pool grows by a block.
TEST(FrameAllocations, AFullStationRunsAndDrawsWithoutTouchingTheHeapBetweenItsAutosaves) {
  bench::BenchGame b;
  bench::fill_the_station(b);
  for (int i = 0; i < 6000; ++i) b.frame(i % 2 == 0);  // warmed up: every pool at its size
  const Calendar& clock = b.game.calendar;
  constexpr int kFrames = 6000;  // five game months
  int month_turns = 0;
  long long between_saves = 0;
  long long pool_grew = 0;
  for (int i = 0; i < kFrames; ++i) {
    const double month = clock.month;
    const long long before = allocations();
    const long long pool_before = b.game.world.instance_pool().heap_requests();
    test::trace_allocations(show_sites());
    b.frame(true);
    test::trace_allocations(false);
    const long long pool_growth = b.game.world.instance_pool().heap_requests() - pool_before;
    pool_grew += pool_growth;
    const long long made = allocations() - before - pool_growth;
    if (clock.month != month)
      ++month_turns;
    else
      between_saves += made;
    if (made > 0 && clock.month == month) ADD_FAILURE() << made << " allocations on frame " << i;
    if (::testing::Test::HasFailure() && !show_sites()) break;
  }
  EXPECT_GE(month_turns, 4);
  EXPECT_EQ(between_saves, 0);
  EXPECT_LE(pool_grew, 4) << "the pool keeps growing: instances are not given back";
}

// The pointer resting on the top bar's sales count, its tooltip drawn every frame, and then on the
// MENU button, lit: the tooltip's text is built in place, so neither asks for memory once warm.
TEST(FrameAllocations, ATooltipAndALitButtonTakeNothingFromTheHeap) {
  bench::BenchGame b;
  bench::fill_the_station(b);
  for (int i = 0; i < 600; ++i) b.frame(true);
  for (const Pointer p : {Pointer{true, 195, 28, 1000}, Pointer{true, 19, 56, 1000}}) {
    b.game.world.set_pointer(p);
    for (int i = 0; i < 5; ++i) b.frame(true);  // the tooltip's string joins the canvas's pool
    const Calendar& clock = b.game.calendar;
    for (int i = 0; i < 300; ++i) {
      const double month = clock.month;
      const long long before = allocations();
      test::trace_allocations(show_sites());
      b.frame(true);
      test::trace_allocations(false);
      const long long made = allocations() - before;
      if (made > 0 && clock.month == month) ADD_FAILURE() << made << " allocations on frame " << i;
      if (::testing::Test::HasFailure()) return;
    }
  }
  bool lit = false;
  for (const DrawCommand& c : b.game.world.canvas().commands())
    if (const auto* s = std::get_if<DrawSpriteCmd>(&c)) lit |= s->lighten > 0;
  EXPECT_TRUE(lit) << "the MENU button under the pointer is not lit";
}

}  // namespace
}  // namespace cf

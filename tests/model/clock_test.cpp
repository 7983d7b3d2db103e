/*
 * Tests the running campaign's counters and end rules, and the daily advance of the calendar. A
 * campaign is loaded from a catalogue row by take(), and a sale counts only while a campaign runs
 * and only if it carries that campaign's serial. advance_day moves the date, calls the week and
 * month hooks as they fall due, and takes a day off the deadline of a campaign that is running and
 * not held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/catalogue.h"
#include "model/clock.h"
#include "model/game.h"
#include "support/test_game.h"

namespace cf {
namespace {

Table catalogue() { return build_catalogue(build_client_list(), kMaxStages, kDaysInAMonth); }

TEST(RunningCampaign, CountsOnlyForTheCampaignTheySawStart) {
  const Table c = catalogue();
  RunningCampaign run;
  run.start(c);
  EXPECT_FALSE(run.active());
  EXPECT_EQ(run.row(), camp::kRows - 1) << "the marker row";
  EXPECT_EQ(run.target(), c.num(camp::kRows - 1, camp::target));
  EXPECT_EQ(run.state, kStatePaused);

  // The serial is the right one here, so it is the lack of a running campaign that keeps the sale
  // out.
  run.count_sale(run.serial);
  EXPECT_EQ(run.sales(), 0) << "no campaign runs";
  run.take(c, 10);
  ASSERT_TRUE(run.active());
  EXPECT_EQ(run.campTimer, c.num(10, camp::deadline));
  EXPECT_EQ(run.campTimerDivide, run.campTimer);
  EXPECT_EQ(run.state, kStateNotPaused);
  // One below the current serial stands for a sale begun under the previous campaign and finished
  // after the change.
  run.count_sale(run.serial - 1);
  EXPECT_EQ(run.sales(), 0) << "a sale made for the campaign before";
  run.count_sale(run.serial);
  run.count_complaint();
  EXPECT_EQ(run.sales(), 1);
  EXPECT_EQ(run.complaints(), 1);

  // Kept from before the second start(), which must clear the sales but leave both of these alone.
  // If the serial began again, an old sale could match a new campaign.
  const double serial = run.serial, deadline = run.campTimerDivide;
  run.start(c);
  EXPECT_EQ(run.sales(), 0);
  EXPECT_EQ(run.serial, serial) << "a new company counts the run's campaigns on";
  EXPECT_EQ(run.campTimerDivide, deadline);
}

TEST(RunningCampaign, TheEndRulesDecide) {
  struct Case {
    const char* what;
    double sales, complaints, timer, in_time;
    bool met;
    const char* lost;  // nullptr: not lost
    bool held;
  };
  // Target 10, limit 5 throughout.
  const Case cases[] = {
      {"under way", 3, 1, 500, 0, false, nullptr, false},
      {"the target met", 10, 1, 500, 0, true, nullptr, true},
      {"the limit reached", 3, 5, 500, 0, false, kReasonComplaints, true},
      {"the limit reached with the target met", 10, 5, 500, 0, true, kReasonComplaints, true},
      {"out of time", 9, 0, 0, 0, false, kReasonOutOfTime, true},
      {"out of time, the last sale still counting", 9, 0, 0, 1, false, nullptr, true},
      {"out of time with the target met", 10, 0, 0, 0, true, nullptr, true},
      {"a sale in time does not help before the deadline", 9, 0, 1, 1, false, nullptr, false},
  };
  for (const Case& k : cases) {
    RunningCampaign run;
    run.campRunning = 1;
    run.state = kStateNotPaused;
    // The order is sales, complaints, target, complaint limit.
    run.a_tempCamp = {k.sales, k.complaints, 10, 5};
    run.campTimer = k.timer;
    EXPECT_EQ(run.target_met(), k.met) << k.what;
    const char* lost = run.lost_because(k.in_time);
    // lost_because gives a null pointer when nothing is lost, and a std::string must not be built
    // from null, so "-" takes its place on both sides.
    EXPECT_EQ(std::string(lost ? lost : "-"), std::string(k.lost ? k.lost : "-")) << k.what;
    // Holding is wider than winning or losing. With the timer at 0 and a last sale still counting,
    // the campaign is neither met nor lost, yet it must be held.
    run.hold_when_decided();
    EXPECT_EQ(run.state, k.held ? kStatePaused : kStateNotPaused) << k.what;
  }

  RunningCampaign none;
  // Nine complaints against a limit of 5 would lose a running campaign. This one was never set
  // running, so no end rule may apply.
  none.a_tempCamp = {0, 9, 10, 5};
  EXPECT_FALSE(none.target_met());
  EXPECT_EQ(none.lost_because(0), nullptr) << "nothing runs, nothing is lost";

  RunningCampaign late;
  late.take(catalogue(), 10);
  late.campTimer = -1;
  late.end_past_the_deadline();
  EXPECT_FALSE(late.active()) << "a deadline below zero ends it quietly";
  EXPECT_EQ(late.a_tempCamp, (std::array<double, 4>{0, 0, 0, 0}));
}

// The day's advance turns the week at day 300, the month after the fourth week and the year after
// the twelfth month, each event hook at its turn and the year only after the month's events.
TEST(Calendar, ADaysAdvanceSaysWhatTurnedAndTurnsTheYearAfterTheMonthsEvents) {
  struct Case {
    const char* what;
    Calendar from;
    Calendar to;
    Turned turned;
    std::vector<std::string> events;  // the hooks as they ran, with the month and year each saw
  };
  // In the year case day 299 becomes 300, which turns the week, and its hook still sees month 12.
  // Week 4 was the last, so the month turns to 13, and its hook sees 13/2001. Only then does the
  // date become month 1 of 2002.
  const Case cases[] = {
      {"a day", {5, 2, 6, 2001}, {6, 2, 6, 2001}, {}, {}},
      {"the week", {299, 1, 6, 2001}, {1, 2, 6, 2001}, {true, false, false}, {"week 6/2001"}},
      {"the month", {299, 4, 6, 2001}, {1, 1, 7, 2001}, {true, true, false}, {"week 6/2001", "month 7/2001"}},
      {"the year",
       {299, 4, 12, 2001},
       {1, 1, 1, 2002},
       {true, true, true},
       {"week 12/2001", "month 13/2001"}},
  };
  for (const Case& c : cases) {
    test::TestGame t(1, false);
    Game& g = t.game();
    std::vector<std::string> events;
    // Makes a hook that writes down the date at the moment it is called, so the list shows both
    // the order of the hooks and how far the calendar had turned.
    const auto note = [&events](const char* what) {
      return [&events, what](Game& game) {
        events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(game.calendar.month)) +
                         "/" + std::to_string(static_cast<int>(game.calendar.year)));
      };
    };
    g.assembly.week_turned = note("week");
    g.assembly.month_turned = note("month");
    g.calendar = c.from;
    g.calendar.total_days_passed = 40;
    const Turned turned = advance_day(g);
    EXPECT_EQ(g.calendar.day, c.to.day) << c.what;
    EXPECT_EQ(g.calendar.week, c.to.week) << c.what;
    EXPECT_EQ(g.calendar.month, c.to.month) << c.what;
    EXPECT_EQ(g.calendar.year, c.to.year) << c.what;
    EXPECT_EQ(g.calendar.total_days_passed, 41) << c.what;
    EXPECT_EQ(turned.week, c.turned.week) << c.what;
    EXPECT_EQ(turned.month, c.turned.month) << c.what;
    EXPECT_EQ(turned.year, c.turned.year) << c.what;
    EXPECT_EQ(events, c.events) << c.what;
  }
}

TEST(Calendar, TheDeadlineRunsOnlyWhileACampaignRunsAndIsNotHeld) {
  test::TestGame t(1, false);
  Game& g = t.game();
  RunningCampaign& run = g.running;
  // A timer without a campaign must stand still. The three advances give 100, then 99 once a
  // campaign runs, then 99 again while it is held.
  run.campTimer = 100;
  advance_day(g);
  EXPECT_EQ(run.campTimer, 100) << "no campaign";
  run.campRunning = 1;
  run.state = kStateNotPaused;
  advance_day(g);
  EXPECT_EQ(run.campTimer, 99);
  run.state = kStatePaused;
  advance_day(g);
  EXPECT_EQ(run.campTimer, 99) << "held";
}

}  // namespace
}  // namespace cf

/*
 * Checks the calendar and the running campaign by stepping a real game frame by frame and reading
 * the state it leaves. The clock object drives both: each running frame adds a day and takes one
 * off the campaign's deadline, and week and month changes bring rent and the yearly report. Tests
 * start a campaign with take() on a row of the campaign table, then write the counts in a_tempCamp
 * directly (sales, complaints, sales target, complaint limit) and run one more frame to let the
 * end rules act. Wins and losses show up in the pause flag, the stage, the reputation and the
 * row's cooldown.
 */
#include <gtest/gtest.h>

#include "calendar/campaign.h"
#include "calendar/outcome_screens.h"
#include "game/rooms.h"
#include "model/catalogue.h"
#include "model/company.h"
#include "model/training_plans.h"
#include "platform/canvas.h"
#include "support/test_game.h"
#include "ui/widgets.h"

namespace cf {
namespace {

// A game in the shed, one frame in, with the clock at week 1, day 2.
struct Clock {
  // Must stay the first member: the three references below are bound into this game, and members
  // are initialised in the order they are declared.
  test::TestGame t;
  campaign& c;  // the clock object, which drives the calendar
  Calendar& cal;
  RunningCampaign& run;
  Clock() : c(*t.world().first<campaign>()), cal(t.game().calendar), run(t.game().running) { t.run(1); }
  Game& g() { return t.game(); }
  // Gathers the strings of the text commands on the canvas, in drawing order, so a test can search
  // for what the top bar shows. Other kinds of draw command are skipped.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const DrawCommand& d : t.world().canvas().commands())
      if (const auto* x = std::get_if<DrawTextCmd>(&d)) out.push_back(x->text);
    return out;
  }
};

TEST(Clock, StartsInWeekOneOfApril1999WithNoCampaign) {
  test::TestGame t;
  ASSERT_TRUE(t.world().exists<campaign>());
  const Calendar* cal = &t.game().calendar;
  const RunningCampaign* c = &t.game().running;
  // 33 is both the "no campaign" value and the index of a real row, so camp equal to noCamp
  // doesn't prove that nothing is running; active() has to be asked.
  EXPECT_EQ(c->noCamp, 33);
  EXPECT_EQ(c->camp, 33);
  EXPECT_FALSE(c->active());
  EXPECT_EQ(cal->day, 1);
  EXPECT_EQ(cal->week, 1);
  EXPECT_EQ(cal->month, 4);
  EXPECT_EQ(cal->year, 1999);
  EXPECT_EQ(cal->reportTimer, 12);
  EXPECT_EQ(c->TIME_TILL_AVAILABLE, 300);
  EXPECT_EQ(c->a_tempCamp[2], 52) << "the marker row's target";
  EXPECT_EQ(c->a_tempCamp[3], 3);
  t.run(1);
  EXPECT_EQ(c->state, "PAUSED") << "no campaign holds";
}

TEST(Clock, AWeekIs299FramesAMonth1196) {
  Clock k;
  const double start = k.cal.day;  // 2
  // The fixture has already used one frame, so the day is 2 and 300 - 2 - 1 = 297 frames lead to
  // day 299. The next frame wraps to day 1 of week 2. With three more weeks of 299 frames the
  // count from the start is 1 + 297 + 1 + 897 = 1196, which is 4 * 299.
  k.t.run(static_cast<int>(300 - start) - 1);
  EXPECT_EQ(k.cal.week, 1);
  EXPECT_EQ(k.cal.day, 299);
  k.t.run(1);
  EXPECT_EQ(k.cal.week, 2);
  EXPECT_EQ(k.cal.day, 1);
  k.t.run(299 * 3 - 1);
  EXPECT_EQ(k.cal.month, 4);
  EXPECT_EQ(k.g().money(), 500);
  k.t.run(1);
  EXPECT_EQ(k.cal.month, 5) << "the month turns 1196 frames after the start";
  EXPECT_EQ(k.cal.week, 1);
  EXPECT_EQ(k.g().money(), 400) << "the shed's rent is charged at the change into May";
  EXPECT_EQ(k.g().ga_yr_report.num(yr_report::rent), 100);
  EXPECT_EQ(k.cal.reportTimer, 11);
  EXPECT_EQ(k.cal.total_days_passed, 1196);
}

TEST(Clock, TheFirstYearlyReportFallsDueAtTheChangeIntoApril2000) {
  Clock k;
  // The starting 500 would cover only five rents of 100, and this run pays twelve.
  k.g().ga_player.set(player::money, 1e6);
  // Twelve months are 14352 frames; the fixture ran one, so this stops a frame short of the change
  // into April. The report timer drops by one a month, from 12 to 0, and goes to -1 only when the
  // report opens a frame later.
  k.t.run(12 * 1196 - 2);
  EXPECT_EQ(k.cal.month, 3);
  EXPECT_EQ(k.cal.reportTimer, 1);
  k.t.run(1);
  EXPECT_EQ(k.cal.month, 4);
  EXPECT_EQ(k.cal.year, 2000);
  EXPECT_EQ(k.cal.reportTimer, 0);
  EXPECT_EQ(k.g().g.g_pause, 0);
  k.t.run(1);
  EXPECT_EQ(k.cal.reportTimer, -1) << "opened at the end of the next step";
  EXPECT_EQ(k.g().g.g_pause, 1);
  EXPECT_EQ(k.g().ga_yr_report.num(yr_report::rent), 1200);
}

TEST(Clock, StreetLifeIsRolledAtEveryWeekChangeAndOnlyThen) {
  Clock k;
  k.t.run(200);
  for (int week = 0; week < 5; ++week) {
    // A copy of the generator replays the same stream: if the frame drew nothing, the copy and the
    // game's generator give the same next number. At a week change the copy must first make the
    // one draw of 0 to 20 itself to stay level. Five rounds take in the fourth change, where the
    // month turns as well.
    Random before = k.g().rng();
    k.t.run(1);
    EXPECT_EQ(before.next_u64(), k.g().rng().next_u64()) << "no draw on an ordinary day";
    ASSERT_TRUE(k.t.run_until([&] { return k.cal.day == 299; }, 300));
    before = k.g().rng();
    k.t.run(1);
    ASSERT_EQ(k.cal.day, 1);
    before.irandom_range(0, 20);
    EXPECT_EQ(before.next_u64(), Random(k.g().rng()).next_u64()) << "one draw at week " << k.cal.week;
    k.t.run(100);
  }
}

TEST(Clock, NothingAdvancesWhileThePauseIsHeld) {
  Clock k;
  // A campaign has to be running, or an unchanged deadline would prove nothing. The 2000 held
  // frames are longer than a month of 1196, so a clock that leaked through the pause would also
  // show up as rent taken from the 500.
  k.run.take(k.g().ga_camp, 10);
  k.t.run(5);
  const double day = k.cal.day, timer = k.run.campTimer, total = k.cal.total_days_passed;
  hold_for_the_player(k.g(), true);
  k.t.run(2000);
  EXPECT_EQ(k.cal.day, day);
  EXPECT_EQ(k.run.campTimer, timer);
  EXPECT_EQ(k.cal.total_days_passed, total);
  EXPECT_EQ(k.g().money(), 500);
}

TEST(Clock, MoneyFormat) {
  struct Case {
    double money;
    const char* shown;
  };
  // Amounts from 1000 up are given in thousands with one decimal, padded to four characters before
  // the K: 9949 is 9.949 thousand, hence " 9.9K". Smaller amounts and all the negative ones here
  // stay plain, so -25000 isn't shortened.
  for (Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, " 1.0K"}, Case{1500, " 1.5K"},
                 Case{25000, "25.0K"}, Case{123456, "123.5K"}, Case{-50, "-50"}, Case{-25000, "-25000"},
                 Case{9949, " 9.9K"}, Case{2000000, "2000.0K"}})
    EXPECT_EQ(format_money_short(c.money), c.shown) << c.money;
}

TEST(Clock, TopBarShowsDateCampaignAndCounts) {
  Clock k;
  k.t.run(1);
  auto texts = k.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "No Campaign"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "$500"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Wk 1 Apr 1999"), texts.end());
  k.run.take(k.g().ga_camp, 0);
  k.run.a_tempCamp[0] = 3;
  k.t.run(1);
  texts = k.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Pete's Pizza"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "3/15"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "0/4"), texts.end());
}

// A save made as the year turns holds month 13 of the old year; a game loaded from it stays there
// while a screen holds the clock (the guide's page after a load), and the top bar shows the
// January it will run in, not a blank month.
TEST(Clock, TheTopBarShowsTheMonthTheGameRunsIn) {
  struct Case {
    double month, year;
    const char* shown;
  };
  for (Case c :
       {Case{12, 1999, "Wk 1 Dec 1999"}, Case{13, 1999, "Wk 1 Jan 2000"}, Case{1, 2000, "Wk 1 Jan 2000"}}) {
    Clock k;
    k.cal.month = c.month;
    k.cal.year = c.year;
    hold_for_the_player(k.g(), true);
    k.t.run(1);
    EXPECT_EQ(k.cal.month, c.month) << "held: the clock has not turned";
    const auto texts = k.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.shown), texts.end()) << c.shown;
  }
  Clock k;
  k.cal.month = 13;
  k.cal.year = 1999;
  k.t.run(1);
  EXPECT_EQ(k.cal.month, 1) << "its first running frame turns it";
  EXPECT_EQ(k.cal.year, 2000);
  const auto texts = k.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Wk 1 Jan 2000"), texts.end());
}

TEST(Clock, TheSalesAndComplaintCountsNeverRunIntoEachOther) {
  Clock k;
  k.run.take(k.g().ga_camp, 0);
  k.run.a_tempCamp = {1, 2, 52, 999};  // the widest target and limit the top bar shows
  k.t.run(1);
  struct Span {
    double left = 0, right = 0;
  };
  auto span_of = [&](std::string_view text) {
    for (const DrawCommand& d : k.t.world().canvas().commands())
      if (const auto* x = std::get_if<DrawTextCmd>(&d); x && x->text == text) {
        const Font* f = k.t.world().fonts().get(x->font);
        const double w = f ? measure_text(*f, x->text).width : 0;
        // Turns the anchor point into a left edge according to the alignment: right-aligned text
        // at x 100 and 30 wide spans 70 to 100, centred text 85 to 115.
        const double left = x->halign == HAlign::right    ? x->x - w
                            : x->halign == HAlign::center ? x->x - w / 2
                                                          : x->x;
        return Span{left, left + w};
      }
    // This lambda returns a value, so a fatal assertion can't be used in it; the failure is
    // recorded and an empty span lets the test go on.
    ADD_FAILURE() << text << " is not drawn";
    return Span{};
  };
  const Span sales = span_of("1/52"), complaints = span_of("2/999");
  EXPECT_LT(sales.right, complaints.left);
  EXPECT_LE(complaints.right, kRoomWidth - 8) << "inside the bar";
}

TEST(Campaign, TakingARow) {
  Clock k;
  k.run.take(k.g().ga_camp, 11);
  EXPECT_TRUE(k.run.active());
  EXPECT_EQ(k.run.camp, 11);
  EXPECT_EQ(k.run.campTimer, 7500);
  EXPECT_EQ(k.run.campTimerDivide, 7500);
  EXPECT_EQ(k.run.a_tempCamp, (std::array<double, 4>{0, 0, 15, 4}));
  EXPECT_EQ(k.run.state, "NOT PAUSED");
  k.t.run(10);
  EXPECT_EQ(k.run.campTimer, 7490);
  EXPECT_EQ(k.run.state, "NOT PAUSED");
}

TEST(Campaign, WinningAStoryCampaign) {
  Clock k;
  k.run.take(k.g().ga_camp, 0);
  k.t.run(3);
  // Row 0 has a target of 15, so the next frame finds it met. A story win moves the stage on,
  // marks the row's stage -1, unlocks the first training only, adds a reputation point and holds
  // the pause for the outcome screen.
  k.run.a_tempCamp[0] = 15;
  k.t.run(1);
  const Game& g = k.g();
  EXPECT_FALSE(k.run.active());
  EXPECT_EQ(k.run.camp, 33);
  EXPECT_EQ(k.run.campTimer, 0);
  EXPECT_EQ(k.run.a_tempCamp, (std::array<double, 4>{0, 0, 0, 0}));
  EXPECT_EQ(g.g.g_stage, 1);
  EXPECT_EQ(g.ga_camp.num(0, camp::stage), -1);
  EXPECT_EQ(g.ga_camp.num(0, camp::available), 1) << "taking it in the chooser is what clears the flag";
  EXPECT_EQ(g.ga_training.num(0, training::unlocked), 1);
  EXPECT_EQ(g.ga_training.num(1, training::unlocked), 0);
  EXPECT_EQ(g.ga_player.num(player::reputation), 1);
  EXPECT_EQ(g.g.g_pause, 1);
  EXPECT_EQ(k.run.state, "PAUSED");
}

TEST(Campaign, WinningASideCampaignStartsItsCooldown) {
  Clock k;
  k.run.take(k.g().ga_camp, 9);
  k.t.run(40);
  k.run.a_tempCamp[0] = 12;
  // Read before the winning frame and still right after it, because the win holds the clock. The
  // row comes back 300 days later, and a side campaign leaves the stage at 0.
  const double when = k.cal.total_days_passed;
  k.t.run(1);
  EXPECT_EQ(k.g().ga_camp.num(9, camp::available_again), when + 300);
  EXPECT_EQ(k.g().g.g_stage, 0);
}

TEST(Campaign, TheDeadlineReachingZeroWithTheTargetMetIsAWin) {
  Clock k;
  k.run.take(k.g().ga_camp, 10);
  k.run.campTimer = 1;
  k.run.a_tempCamp[0] = 9;
  // The end rules have already run in this frame when the deadline drops to 0, so the campaign
  // lives until the next frame. A tenth sale noted by then meets row 10's target and wins.
  k.t.run(1);  // the deadline runs out in this frame's draw step
  EXPECT_EQ(k.run.campTimer, 0);
  k.run.a_tempCamp[0] = 10;
  k.t.run(1);
  EXPECT_FALSE(k.run.active());
  EXPECT_EQ(k.g().ga_player.num(player::reputation), 1) << "won, not lost";
}

TEST(Campaign, RunningOutOfTimeLosesAndHoldsTheDeadline) {
  Clock k;
  k.run.take(k.g().ga_camp, 0);
  k.run.campTimer = 3;
  k.g().ga_camp.set(0, camp::available, 0);  // as the chooser leaves a taken row
  k.t.run(3);
  EXPECT_TRUE(k.run.active());
  EXPECT_EQ(k.run.campTimer, 0);
  k.t.run(1);
  EXPECT_FALSE(k.run.active());
  EXPECT_EQ(k.g().ga_camp.num(0, camp::available), 1) << "a failed story campaign is offered again at once";
  EXPECT_EQ(k.g().g.g_stage, 0);
  EXPECT_EQ(k.g().ga_player.num(player::reputation), 0);
}

TEST(Campaign, LossReasons) {
  // The arguments are sales, complaints, target, complaint limit and frames left. A null result
  // means the campaign isn't lost, either because it goes on or because the target was met.
  EXPECT_STREQ(loss_reason(3, 4, 15, 4, 500), kReasonComplaints);
  EXPECT_STREQ(loss_reason(3, 1, 15, 4, 0), kReasonOutOfTime);
  EXPECT_STREQ(loss_reason(3, 4, 15, 4, 0), kReasonComplaints) << "both at once: the complaint text";
  EXPECT_EQ(loss_reason(15, 1, 15, 4, 0), nullptr) << "the target met by the deadline";
  EXPECT_EQ(loss_reason(3, 3, 15, 4, 1), nullptr);
}

TEST(Campaign, ComplaintsReachingTheLimitLoseASideCampaignIntoItsCooldown) {
  Clock k;
  k.run.take(k.g().ga_camp, 12);
  k.t.run(5);
  k.run.a_tempCamp[1] = 5;
  const double when = k.cal.total_days_passed;
  k.t.run(1);
  EXPECT_FALSE(k.run.active());
  EXPECT_EQ(k.g().ga_camp.num(12, camp::available_again), when + 300);
}

TEST(Campaign, HoldStopsTheDeadline) {
  Clock k;
  k.run.take(k.g().ga_camp, 10);
  k.t.run(2);
  for (int which : {0, 1}) {
    // Taken afresh each round, since the last round left the state at "PAUSED" and its counts
    // changed. Round 0 meets the sales target, round 1 reaches the complaint limit.
    k.run.take(k.g().ga_camp, 10);
    k.t.run(2);
    k.run.a_tempCamp[0] = which == 0 ? 10 : 0;
    k.run.a_tempCamp[1] = which == 1 ? 5 : 0;
    // A hold, seen before the end rules clear the campaign: check the rule itself.
    k.c.begin_step();
    EXPECT_EQ(k.run.state, "PAUSED");
  }
}

TEST(Campaign, ADeadlineBelowZeroEndsTheCampaignWithoutAScreen) {
  Clock k;
  k.run.take(k.g().ga_camp, 10);
  // A deadline of exactly 0 is judged as a win or a loss, but one below 0 just clears the
  // campaign: no pause, no screen and no cooldown.
  k.run.campTimer = -5;
  k.t.run(1);
  EXPECT_FALSE(k.run.active());
  EXPECT_EQ(k.run.campTimer, 0);
  EXPECT_EQ(k.g().g.g_pause, 0);
  EXPECT_EQ(k.g().ga_camp.num(10, camp::available_again), 0) << "no outcome is counted";
}

TEST(Campaign, TheLastRowIsACampaignLikeAnyOther) {
  Clock k;
  k.run.take(k.g().ga_camp, 33);
  EXPECT_TRUE(k.run.active());
  EXPECT_EQ(k.run.camp, 33);
  k.t.run(2);
  auto texts = k.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Gridline Energy"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "No Campaign"), texts.end());
  // Row 33 starts with 11000 frames, and two have passed. The countdown shows it is treated as
  // running although camp equals noCamp.
  EXPECT_EQ(k.run.campTimer, 10998);
  EXPECT_EQ(k.run.state, "NOT PAUSED");
  k.run.a_tempCamp[0] = 52;
  k.t.run(1);
  EXPECT_FALSE(k.run.active());
  EXPECT_EQ(k.g().ga_camp.num(33, camp::available_again), k.cal.total_days_passed + 300)
      << "the win holds the pause, so the clock stood still in that frame";
}

}  // namespace
}  // namespace cf

namespace cf {
namespace {

TEST(Clock, TheYearlyReportWaitsForAnOutcomeScreenToClose) {
  Clock k;
  k.run.take(k.g().ga_camp, 10);
  k.run.a_tempCamp[0] = 10;  // won in the next frame
  k.cal.reportTimer = 0;     // and the report due in the same frame
  k.t.run(1);
  EXPECT_TRUE(outcome_screen_open(k.g()));
  EXPECT_EQ(k.cal.reportTimer, 0) << "the report waits";
  // Thirty frames with the outcome screen still open; had the report opened, the timer would have
  // gone to -1.
  k.t.run(30);
  EXPECT_EQ(k.cal.reportTimer, 0);
}

}  // namespace
}  // namespace cf

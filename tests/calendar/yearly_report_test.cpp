/*
 * Checks how a year's wages are worked out and how the yearly report shows the year, by driving a
 * test game frame by frame. A report opened on chosen yearly amounts takes its total at once,
 * waits, then counts its figures up one after another before its closing cross appears. The tests
 * read the report's fields, the last frame's draw commands and the number of sounds played. A
 * press or a change to the calendar is followed by a run of frames, because the game answers only
 * as frames pass. Closing the report must clear the yearly amounts, restart the report timer and
 * release the pause.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calendar/campaign.h"
#include "calendar/outcome_screens.h"
#include "calendar/yearly_report.h"
#include "model/company.h"
#include "model/staff.h"
#include "support/test_game.h"
#include "ui/palette.h"
#include "ui/pointer.h"

namespace cf {
namespace {

// The name is what makes the slot count as employed: the wages test below fills a skill in an
// unnamed slot and the sum does not move.
void employ(Game& g, int slot, double intro, double pitch, double close) {
  g.ga_staff.set(slot, staff::name, std::string("Agent ") + std::to_string(slot));
  g.ga_staff.set(slot, staff::intro, intro);
  g.ga_staff.set(slot, staff::pitch, pitch);
  g.ga_staff.set(slot, staff::close, close);
}

TEST(Wages, HalfTheSummedSkillsOfEveryoneEmployed) {
  test::TestGame t;
  Game& g = t.game();
  EXPECT_EQ(wages_all(g), 0) << "nobody employed";
  employ(g, 0, 20, 30, 40);
  employ(g, 3, 30, 30, 30);
  // (20 + 30 + 40 + 30 + 30 + 30) / 2 = 180 / 2 = 90.
  EXPECT_EQ(wages_all(g), 90);
  // A vacant slot's skills count for nothing, whatever it holds.
  g.ga_staff.set(5, staff::intro, 99);
  EXPECT_EQ(wages_all(g), 90);
  // Halves go to the even neighbour.
  for (const auto& [skills, wages] : std::vector<std::pair<double, double>>{{1, 0}, {3, 2}, {5, 2}, {7, 4}}) {
    // A fresh game for each pair, so that the agents employed above add nothing to the sum.
    test::TestGame u;
    employ(u.game(), 0, skills, 0, 0);
    // The halves before rounding are 0.5, 1.5, 2.5 and 3.5, which become 0, 2, 2 and 4; rounding
    // halves up would give 1 and 3 for the first and third.
    EXPECT_EQ(wages_all(u.game()), wages) << skills << " points of skill";
  }
}

// A game with the year's figures set and the report opened.
struct Report {
  test::TestGame t;
  yearly_report* r = nullptr;
  // The amounts go in by index: income, rent, wages, training, misc. Opening works the wages out
  // again from the staff, so the wages entry stays 0 while nobody is employed. With wait set, the
  // constructor returns with the count begun and its first step already made.
  explicit Report(std::array<double, 5> year, bool wait = true) {
    t.run(1);
    Game& g = t.game();
    for (int i = 0; i < 5; ++i) g.ga_yr_report.set(i, year[static_cast<std::size_t>(i)]);
    open_yearly_report(g);
    r = t.world().first<yearly_report>();
    if (wait) t.run(yearly_report::kWaitFrames);
  }
  Game& g() { return t.game(); }
  // Same order as the yearly amounts with the total last, so index 3 is training and index 5 the
  // total.
  std::array<double, 6> shown() const {
    return {r->showIncome, r->showRent, r->showWages, r->showTraining, r->showMisc, r->showTotal};
  }
  void press_panel() { t.press(r->x, r->y); }
  bool cross() { return t.world().exists<red_cross>(); }
  std::vector<DrawTextCmd> texts() {
    // Kept in drawing order, which the test of the lines relies on to pair a label with its
    // figure.
    std::vector<DrawTextCmd> out;
    for (const DrawCommand& d : t.world().canvas().commands())
      if (const auto* x = std::get_if<DrawTextCmd>(&d)) out.push_back(*x);
    return out;
  }
};

TEST(YearlyReport, OpeningSetsTheWagesAndTheTotalAndWaitsSixtyFrames) {
  test::TestGame t;
  t.run(1);
  Game& g = t.game();
  employ(g, 0, 20, 30, 40);
  g.ga_yr_report.set(yr_report::income, 1000);
  g.ga_yr_report.set(yr_report::rent, 300);
  g.ga_yr_report.set(yr_report::training, 100);
  g.ga_yr_report.set(yr_report::misc, 50);
  open_yearly_report(g);
  yearly_report* r = t.world().first<yearly_report>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->x, 128);
  EXPECT_EQ(r->y, 192);
  // The test never sets the wages itself: opening the report writes (20 + 30 + 40) / 2 = 45 into
  // the year.
  EXPECT_EQ(g.ga_yr_report.num(yr_report::wages), 45);
  EXPECT_EQ(r->totalEnd, 1000 - 300 - 45 - 100 - 50);
  EXPECT_EQ(r->frame_drawn(), 0);
  EXPECT_EQ(g.g.g_pause, 1);
  t.run(30);
  EXPECT_TRUE(t.world().canvas().commands().empty() ||
              std::none_of(t.world().canvas().commands().begin(), t.world().canvas().commands().end(),
                           [&](const DrawCommand& d) {
                             const auto* s = std::get_if<DrawSpriteCmd>(&d);
                             return s && s->sprite == g.spr("spr_yearly_report");
                           }))
      << "nothing shows while it waits";
  t.press(r->x, r->y);
  t.run(1);
  EXPECT_EQ(r->showIncome, 0) << "a click in the wait does nothing";
  EXPECT_FALSE(t.world().exists<red_cross>());
  // 30 frames, the one with the press and these 28 make 59, one short of the wait; the next frame
  // starts the count.
  t.run(28);
  EXPECT_EQ(r->beginReport, 0);
  t.run(1);
  EXPECT_EQ(r->beginReport, 1);
  // Income moves by a fifth of its amount each frame: 1000 / 5 = 200.
  EXPECT_EQ(r->showIncome, 200) << "the first step is drawn in the same frame";
}

TEST(YearlyReport, FiguresCountUpInTurnAndTheCrossComesWithTheTotal) {
  Report k({100, 40, 0, 20, 0});
  ASSERT_EQ(k.r->beginReport, 1);
  // Record which figure moved in each frame from the first drawn one on.
  std::vector<int> moved;
  // Starts at zero, not at the figures now shown, so the income step made in the constructor is
  // recorded too and income has its full five entries.
  std::array<double, 6> last{};
  const int before = k.t.times_played("snd_money_inc");
  k.t.run_until(
      [&] {
        const auto now = k.shown();
        for (int i = 0; i < 6; ++i)
          if (now[static_cast<std::size_t>(i)] != last[static_cast<std::size_t>(i)]) moved.push_back(i);
        last = now;
        return k.cross();
      },
      200);
  ASSERT_TRUE(k.cross());
  // Income goes in 5 steps and the other figures in 20: 100 / 5 = 20, 40 / 20 = 2, 20 / 20 = 1. A
  // figure of 0 takes no frame, so the next one follows directly.
  std::vector<int> expected;
  expected.insert(expected.end(), 5, 0);   // income by 20
  expected.insert(expected.end(), 20, 1);  // rent by 2
  expected.insert(expected.end(), 20, 3);  // no wages: training by 1
  expected.insert(expected.end(), 20, 5);  // no misc: the total, 40, by 2
  EXPECT_EQ(moved, expected);
  EXPECT_EQ(k.shown(), (std::array<double, 6>{100, 40, 0, 20, 0, 40}));
  EXPECT_EQ(k.t.times_played("snd_money_inc") - before, 65 - 1)
      << "one sound a step (the first before we looked)";
  const red_cross* c = k.t.world().first<red_cross>();
  EXPECT_EQ(c->owner, k.r->id);
  // A lower depth is drawn in front, so the cross lies over the panel.
  EXPECT_EQ(c->depth, k.r->depth - 1);
}

TEST(YearlyReport, LinesLabelsAndColours) {
  Report k({600, 100, 0, 0, 0});
  // A press during the count completes every figure, so the lines can be read with their final
  // amounts.
  k.press_panel();
  k.t.run(2);
  const auto texts = k.texts();
  // The colour in each pair is that of the figure; the labels are all black. Costs are red even at
  // $0.
  const std::array<std::pair<const char*, Rgb>, 6> lines{{{"Income:", colour::desc_black},
                                                          {"Rent:", colour::red},
                                                          {"Wages:", colour::red},
                                                          {"Training:", colour::red},
                                                          {"Misc:", colour::red},
                                                          {"Total:", colour::desc_black}}};
  const std::array<const char*, 6> figures{"$600", "$100", "$0", "$0", "$0", "$500"};
  double y = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto label = std::find_if(texts.begin(), texts.end(),
                              [&](const DrawTextCmd& d) { return d.text == lines[i].first; });
    ASSERT_NE(label, texts.end()) << lines[i].first;
    ASSERT_NE(label + 1, texts.end());
    // The figure is the text drawn right after its label. Looking it up by its own text would not
    // do, as "$0" appears three times.
    const DrawTextCmd& figure = *(label + 1);
    EXPECT_EQ(figure.text, figures[i]);
    EXPECT_EQ(label->color, colour::desc_black);
    EXPECT_EQ(figure.color, lines[i].second) << lines[i].first;
    EXPECT_EQ(figure.x, label->x + 60);
    EXPECT_EQ(figure.y, label->y);
    EXPECT_EQ(label->font, k.g().fnt("fnt_mario"));
    if (i > 0) {
      EXPECT_EQ(label->y, y + 15);
    }
    y = label->y;
  }
}

// Small figures, whose steps would round to 0, still count up by 1 a frame: every report
// completes by itself, offers its cross, and its count-up sound stops with the last step.
TEST(YearlyReport, EveryReportCompletesByItselfAndFallsSilent) {
  struct Case {
    std::array<double, 5> year;
    double total;
    int steps;  // frames that move a figure, one sound each
  };
  // A step is a fifth of the income or a twentieth of any other figure, rounded, and at least 1.
  // For 105 and 100, income goes by 21 in 5 frames, rent by 5 in 20, and the total of 5 by 1 in 5.
  // A total of 0 adds no steps.
  for (const Case& c :
       {Case{{0, 7, 0, 0, 0}, -7, 7 + 7}, Case{{3, 0, 0, 0, 0}, 3, 3 + 3}, Case{{10, 10, 0, 0, 0}, 0, 5 + 10},
        Case{{2, 0, 0, 0, 0}, 2, 2 + 2}, Case{{100, 10, 0, 0, 10}, 80, 5 + 10 + 10 + 20},
        Case{{105, 100, 0, 0, 0}, 5, 5 + 20 + 5}, Case{{0, 0, 0, 1, 9}, -10, 1 + 9 + 10}}) {
    // Opened without the wait, so no sound has played before the count and the totals below can be
    // compared directly.
    Report k(c.year, false);
    const std::string what = "a year of total " + std::to_string(static_cast<int>(c.total));
    EXPECT_EQ(k.r->totalEnd, c.total) << what;
    const std::array<double, 6> whole{c.year[0], c.year[1], c.year[2], c.year[3], c.year[4], c.total};
    ASSERT_TRUE(k.t.run_until([&] { return k.shown() == whole; }, yearly_report::kWaitFrames + c.steps + 1))
        << what;
    EXPECT_TRUE(k.cross()) << what;
    EXPECT_EQ(k.t.times_played("snd_money_inc"), c.steps) << what;
    k.t.run(120);
    EXPECT_EQ(k.t.times_played("snd_money_inc"), c.steps) << what << ": silent once complete";
  }
}

TEST(YearlyReport, ALosingYearCountsTheTotalDownInRedOnItsOwnPanel) {
  Report k({100, 500, 0, 0, 0});
  EXPECT_EQ(k.r->totalEnd, -400);
  // Frame 1 is the panel of a loss; a total of 0 or more uses frame 0.
  EXPECT_EQ(k.r->frame_drawn(), 1);
  ASSERT_TRUE(k.t.run_until([&] { return k.r->showRent == 500; }, 100));
  std::vector<double> totals;
  k.t.run_until(
      [&] {
        totals.push_back(k.r->showTotal);
        return k.cross();
      },
      100);
  ASSERT_TRUE(k.cross());
  // The first look comes before another frame runs and sees 0; then 20 steps of 400 / 20 = 20 lead
  // to -400, which makes 21 values.
  EXPECT_EQ(totals.size(), 21u);
  for (std::size_t i = 0; i < totals.size(); ++i) EXPECT_EQ(totals[i], -20.0 * static_cast<double>(i));
  const auto texts = k.texts();
  auto total =
      std::find_if(texts.begin(), texts.end(), [](const DrawTextCmd& d) { return d.text == "$-400"; });
  ASSERT_NE(total, texts.end());
  EXPECT_EQ(total->color, colour::red);
}

// With no figure to move, the report must not wait for a step that never comes: the cross appears
// without a sound.
TEST(YearlyReport, ANothingYearOffersTheCrossAtOnce) {
  Report k({0, 0, 0, 0, 0});
  EXPECT_EQ(k.r->frame_drawn(), 0);
  k.t.run(1);
  EXPECT_TRUE(k.cross());
  EXPECT_EQ(k.t.times_played("snd_money_inc"), 0);
}

TEST(YearlyReport, ClosingStartsTheYearAgain) {
  Report k({900, 100, 0, 30, 40});
  k.press_panel();
  k.t.run(2);
  Calendar* c = &k.g().calendar;
  EXPECT_EQ(c->reportTimer, 12);
  // A new game already holds 12 here, so without this change the last check would pass even if
  // closing left the timer alone.
  c->reportTimer = -1;  // as the clock leaves it while the report is open
  red_cross* x = k.t.world().first<red_cross>();
  ASSERT_NE(x, nullptr);
  k.t.press(x->x, x->y);
  k.t.run(1);
  EXPECT_FALSE(k.t.world().exists<yearly_report>());
  EXPECT_FALSE(k.cross());
  EXPECT_EQ(k.g().g.g_pause, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(k.g().ga_yr_report.num(i), 0) << i;
  EXPECT_EQ(c->reportTimer, 12);
}

// The wages are counted in the total but never taken from the money: the line says so where the
// player looks, and so does the total that the bank does not match.
TEST(YearlyReport, TheWagesAndTheTotalSayTheWagesAreNeverPaid) {
  Report k({900, 100, 0, 30, 40});
  employ(k.g(), 0, 20, 30, 40);
  // Rests the pointer on a label drawn in the last frame, with the rest time already served, and
  // returns the tooltip shown there. A missing label is reported with ADD_FAILURE because the
  // ASSERT macros return void and cannot be used in a lambda that returns a string.
  const auto said_at = [&](const std::string& label) {
    for (const DrawTextCmd& d : k.texts())
      if (d.text == label) {
        k.t.world().set_pointer(Pointer{true, d.x + 2, d.y, Pointer::kRestTicks});
        return std::string(tooltip_now(k.g()).text.view());
      }
    ADD_FAILURE() << label << " is not drawn";
    return std::string();
  };
  k.t.run(1);
  const std::string wages = said_at("Wages:");
  EXPECT_NE(wages.find("never paid"), std::string::npos) << wages;
  EXPECT_NE(wages.find("INT, PIT and#CLO"), std::string::npos) << wages;
  EXPECT_NE(said_at("Total:").find("never paid"), std::string::npos);
  EXPECT_EQ(said_at("Income:"), "") << "the other lines say what their label says";
}

// The right button and Enter close the report as they close every screen, once its figures show:
// the figures complete and the year starts again.
TEST(YearlyReport, TheRightButtonAndEnterCloseItOnceTheFiguresShow) {
  for (const bool enter : {false, true}) {
    Report k({900, 100, 0, 30, 40}, false);
    const auto close = [&] { k.t.close_by_hand(enter); };
    close();
    EXPECT_TRUE(k.t.world().exists<yearly_report>()) << "before the figures show it waits, Enter " << enter;
    k.t.run(yearly_report::kWaitFrames);
    // One close is enough, with no press on the panel first to complete the count.
    close();
    EXPECT_FALSE(k.t.world().exists<yearly_report>()) << "Enter " << enter;
    EXPECT_FALSE(k.cross());
    EXPECT_EQ(k.g().ga_yr_report.num(yr_report::income), 0);
    EXPECT_EQ(k.g().calendar.reportTimer, 12);
  }
}

TEST(YearlyReport, TheClockOpensItAtTheTurnOfTheYear) {
  test::TestGame t;
  t.run(1);
  Game& g = t.game();
  Calendar* c = &g.calendar;
  g.ga_yr_report.set(yr_report::income, 2000);
  // The timer and the date are both one step from turning: the next frame ends the month, charges
  // the rent and takes the timer to 0. Only the frame after that opens the report, so the rent is
  // already in its total.
  c->reportTimer = 1;
  c->week = 4;
  c->day = 299;
  t.run(1);
  EXPECT_EQ(c->reportTimer, 0);
  EXPECT_FALSE(t.world().exists<yearly_report>());
  t.run(1);
  yearly_report* r = t.world().first<yearly_report>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(c->reportTimer, -1);
  EXPECT_EQ(r->totalEnd, 2000 - 100) << "the shed's rent charged at the month's turn is on the report";
  const double month = c->month;
  // Long enough for the whole report to play out: 60 frames of waiting, then 5 steps of income, 20
  // of rent and 20 of the total.
  t.run(200);
  EXPECT_EQ(c->month, month) << "the clock stands still while the report is up";
  t.press(r->x, r->y);
  t.run(1);
  ASSERT_TRUE(t.world().exists<red_cross>());
  red_cross* x = t.world().first<red_cross>();
  t.press(x->x, x->y);
  t.run(1);
  EXPECT_EQ(c->reportTimer, 12);
  EXPECT_EQ(g.g.g_pause, 0);
}

}  // namespace
}  // namespace cf

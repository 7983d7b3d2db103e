/*
 * Checks how applicants are drawn from the roster and how the interview screen hires them. The
 * draw tests feed scripted rolls to draw_applicants and compare both the rows chosen and the
 * ranges asked for. The screen tests run a game through the Interviews fixture, which swaps the
 * random list for known rows, then click widgets and read back tables, money, sounds and drawing.
 * What ties it together is the status of a roster row: free, then listed once drawn, then hired,
 * or free again when the screen closes without a hire.
 */
#include "menus/hiring.h"

#include <gtest/gtest.h>

#include <deque>

#include "floor/loader.h"
#include "floor/worker.h"
#include "game/control.h"
#include "menus/screen_fixture.h"
#include "model/actions.h"
#include "model/company.h"
#include "model/hiring_table.h"
#include "model/roster.h"
#include "model/staff.h"
#include "ui/palette.h"
#include "ui/pointer.h"

namespace cf {
namespace {

constexpr int kFriends = 0, kJobSite = 7;

// Rolls taken from a script, each checked against the range it was drawn from.
struct ScriptedRolls {
  std::deque<int> values;
  // Ranges in call order. Each attempt asks twice, so even indices hold level rolls and odd ones
  // row rolls.
  std::vector<std::pair<int, int>> asked;
  std::function<int(int, int)> fn() {
    // The lambda holds a pointer to this object, which must stay in place while the draw uses it.
    return [this](int a, int b) {
      asked.emplace_back(a, b);
      // front() on an empty deque is undefined, so a script needs a value for every roll the draw
      // will make.
      const int v = values.front();
      values.pop_front();
      return v;
    };
  }
};

double status(Game& g, int row) { return g.ga_worker.num(row, staff::status); }

TEST(ApplicantDraw, AFreeRowIsListedOnceAndATakenRowYieldsNothing) {
  test::TestGame t;
  Game& g = t.game();
  g.ga_worker.set(0, staff::status, roster::status_hired);
  // Friends: four attempts of (level roll, row roll). Row 3 twice, then row 5, then the hired row 0.
  ScriptedRolls r{{50, 3, 80, 3, 1, 5, 100, 0}, {}};
  // Starts as all zeros, and 0 is a valid row, so the -1 entries expected below have to be written
  // by the draw.
  ApplicantList list{};
  // Rows 3 and 5 join the list. The second 3 is already listed and row 0 is hired, so those two
  // attempts are spent without a replacement.
  EXPECT_EQ(draw_applicants(g.ga_worker, g.ga_hiring_pre, kFriends, list, r.fn()), 2);
  EXPECT_EQ(list, (ApplicantList{3, 5, -1, -1, -1, -1}));
  EXPECT_EQ(status(g, 3), roster::status_listed);
  EXPECT_EQ(status(g, 5), roster::status_listed);
  EXPECT_EQ(status(g, 0), roster::status_hired);
  EXPECT_TRUE(r.values.empty()) << "no second pick for a taken row";
  // Friends offers one level, so level rolls as far apart as 1 and 100 all lead to the same block,
  // rows 0 to 7.
  for (std::size_t i = 0; i < r.asked.size(); ++i)
    EXPECT_EQ(r.asked[i], i % 2 == 0 ? std::make_pair(1, 100) : std::make_pair(0, 7)) << i;
}

TEST(ApplicantDraw, TheRollPicksTheLevelBlockAndTheCapEndsTheAttempts) {
  test::TestGame t;
  Game& g = t.game();
  // Job Site: at or below 50 is level 3, above it level 2; the cap of 6 equals its attempts.
  ScriptedRolls r{{50, 24, 51, 23, 1, 31, 100, 16, 25, 30, 75, 20}, {}};
  ApplicantList list{};
  EXPECT_EQ(draw_applicants(g.ga_worker, g.ga_hiring_pre, kJobSite, list, r.fn()), 6);
  EXPECT_EQ(list, (ApplicantList{24, 23, 31, 16, 30, 20}));
  // A level covers eight rows starting at level * 8: level 3 is 24 to 31, level 2 is 16 to 23. The
  // level rolls 50, 51, 1, 100, 25, 75 alternate between the two, and the first pair pins the
  // boundary.
  const std::vector<std::pair<int, int>> blocks{{24, 31}, {16, 23}, {24, 31}, {16, 23}, {24, 31}, {16, 23}};
  for (std::size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(r.asked[2 * i + 1], blocks[i]) << i;

  // Friends stops at three applicants even with an attempt left.
  ScriptedRolls f{{1, 0, 1, 1, 1, 2}, {}};
  EXPECT_EQ(draw_applicants(g.ga_worker, g.ga_hiring_pre, kFriends, list, f.fn()), 3);
  // Three attempts of two rolls each. The cap is tested before rolling, so the fourth attempt asks
  // for nothing.
  EXPECT_EQ(f.asked.size(), 6u);
}

TEST(ApplicantDraw, WithEveryRowOfTheLevelTakenTheListIsEmpty) {
  test::TestGame t;
  Game& g = t.game();
  for (int row = 0; row < 8; ++row) g.ga_worker.set(row, staff::status, roster::status_hired);
  ApplicantList list{};
  // The real generator will do here: whichever row from 0 to 7 comes up is taken, so the result
  // does not depend on the seed.
  EXPECT_EQ(draw_applicants(g.ga_worker, g.ga_hiring_pre, kFriends, list,
                            [&g](int a, int b) { return g.rng().irandom_range(a, b); }),
            0);
  EXPECT_EQ(list, (ApplicantList{-1, -1, -1, -1, -1, -1}));
}

struct Interviews : test::ScreenGame {
  Interviews() { assign_room_desks(game()); }
  // Opens the interview screen for Friends and, once it has drawn, puts `rows` on its list
  // instead of what it drew. The money is set once the close cross stands, which keeps the
  // money floor away.
  hiring& open(std::vector<int> rows, double money = 1000) {
    Game& g = game();
    hiring& h = open_interviews(g, kFriends);
    // The screen makes its own draw in this frame, so a list put in any earlier would not last.
    run(1);
    // Rows from the real draw go back to free first. Once the list is cleared, nothing would link
    // them to this screen and they would stay marked as listed.
    for (double r : h.a_hiring)
      if (r >= 0) g.ga_worker.set(static_cast<int>(r), staff::status, roster::status_free);
    h.a_hiring.fill(-1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      h.a_hiring[i] = rows[i];
      g.ga_worker.set(rows[i], staff::status, roster::status_listed);
    }
    // Must match the number of entries written above, as maxVal is expected to equal it after the
    // next frame.
    h.interviewing = static_cast<double>(rows.size());
    set_money(money);
    run(1);
    return h;
  }
  button& hire() { return *world().first<button>(); }
  // Steps forward one applicant per click. The entry has to be on the list, or the loop does not
  // end.
  void view(hiring& h, int entry) {
    while (h.viewing != entry) {
      for (arrow* a : all<arrow>())
        if (a->val == 1) click(*a);
    }
  }
  double fee(int row) { return game().ga_worker.num(row, staff::fee); }
};

TEST(Interviews, TheDrawAndTheWidgetsComeOneFrameAfterCreation) {
  test::ScreenGame t;
  Game& g = t.game();
  hiring& h = open_interviews(g, kFriends);
  EXPECT_EQ(h.interviewing, 0);
  EXPECT_EQ(t.world().count<button>() + t.world().count<arrow>() + t.world().count<red_cross>(), 0);
  t.run(1);
  // No level 0 row is taken yet, so the first attempt is sure to find one; the cap of Friends
  // gives the upper bound.
  EXPECT_GT(h.interviewing, 0);
  EXPECT_LE(h.interviewing, 3);
  EXPECT_EQ(t.world().count<button>(), 1);
  EXPECT_EQ(t.world().count<arrow>(), 2);
  EXPECT_EQ(t.world().count<red_cross>(), 1);
  EXPECT_EQ(g.g.g_pause, 1);
  // maxVal is compared after a second frame, once it has caught up with the draw.
  t.run(1);
  EXPECT_EQ(h.maxVal, h.interviewing);
  for (int i = 0; i < h.interviewing; ++i) {
    const int row = static_cast<int>(h.a_hiring[static_cast<std::size_t>(i)]);
    EXPECT_LT(row, 8) << "Friends brings level 0 only";
    EXPECT_EQ(status(g, row), roster::status_listed);
  }
}

TEST(Interviews, TheCardShowsTheApplicantAndTheFee) {
  Interviews t;
  // 60 lies between the two fees, 56 for row 1 and 63 for row 4, so one card is affordable and the
  // other is not.
  t.open({1, 4}, 60);
  const Table& w = t.game().ga_worker;
  EXPECT_TRUE(t.text(w.text(1, staff::name)));
  EXPECT_TRUE(t.text(w.text(1, staff::bio)));
  const auto fee = t.text("FEE: $56");
  ASSERT_TRUE(fee);
  EXPECT_EQ(fee->color, colour::black);
  EXPECT_EQ(fee->x, 128 - 99 + 2 * 72);
  EXPECT_EQ(fee->y, 192 + 40);
  // Frame 1 is the live look of HIRE and frame 0 the disabled one.
  EXPECT_EQ(t.hire().frame_drawn(), 1);
  t.view(*t.world().first<hiring>(), 1);
  const auto dear = t.text("FEE: $63");
  ASSERT_TRUE(dear);
  EXPECT_EQ(dear->color, colour::pure_red) << "above the money";
  EXPECT_EQ(t.hire().frame_drawn(), 0);
}

TEST(Interviews, AnEmptyListShowsNoStaffAndTheArrowsDoNothing) {
  Interviews t;
  hiring& h = t.open({});
  EXPECT_TRUE(t.text("NO"));
  EXPECT_TRUE(t.text("STAFF"));
  EXPECT_TRUE(t.sprites_drawn("spr_train_progress").empty());
  for (arrow* a : t.all<arrow>()) t.click(*a);
  EXPECT_EQ(t.page_sounds(), 0);
  EXPECT_EQ(h.viewing, 0);
  EXPECT_EQ(t.hire().frame_drawn(), 0);
}

TEST(Interviews, HireFillsTheLowestFreeSlotAlsoAfterAFiring) {
  Interviews t;
  Game& g = t.game();
  // Leaves room beyond the two agents taken on, so the office limit plays no part here.
  g.g.maxStaff = 4;
  for (int row : {8, 9}) take_on(g, row);
  return_to_roster(g, 0);  // the agent of slot 0 fired
  const double desk0 = g.ga_staff.num(0, staff::desk);
  t.open({2}, 1000);
  t.click(t.hire());
  EXPECT_EQ(g.ga_staff.text(0, staff::name), g.ga_worker.text(2, staff::name));
  EXPECT_EQ(g.ga_staff.num(0, staff::work_rate), 40);
  // The record is copied into the slot while its row is still listed, and the row turns hired
  // afterwards. The status column of a slot therefore does not tell whether its agent is employed.
  EXPECT_EQ(g.ga_staff.num(0, staff::status), roster::status_listed) << "copied before the status turned";
  EXPECT_EQ(g.ga_staff.num(0, staff::roster_row), 2);
  // The desk belongs to the slot, not to the agent, so copying a roster record in must leave it
  // alone.
  EXPECT_EQ(g.ga_staff.num(0, staff::desk), desk0);
  EXPECT_EQ(g.ga_staff.num(1, staff::roster_row), 9) << "the other agent keeps its slot";
  EXPECT_EQ(status(g, 2), roster::status_hired);
  EXPECT_EQ(t.money(), 1000 - 72);
  EXPECT_EQ(g.ga_yr_report.num(yr_report::misc), 72);
  // One agent remained after the firing, and the hire makes two.
  EXPECT_EQ(g.ga_player.num(player::staff_count), 2);
  EXPECT_EQ(t.times_played("snd_stamp"), 1);
  EXPECT_EQ(t.sprites_drawn("spr_hiring_stamp").size(), 1u) << "the hired applicant stays, stamped";
}

TEST(Interviews, AFeeEqualToTheMoneyHiresAndASecondHireDoesNothing) {
  Interviews t;
  Game& g = t.game();
  // Money for two fees, so the second press could be paid for and is stopped by the applicant's
  // status alone.
  t.open({0}, 2 * t.fee(0));
  t.click(t.hire());
  EXPECT_EQ(t.money(), t.fee(0));
  t.click(t.hire());
  EXPECT_EQ(t.money(), t.fee(0)) << "the same applicant is not hired twice";
  EXPECT_EQ(g.ga_player.num(player::staff_count), 1);
  EXPECT_EQ(filled_slot_count(g.ga_staff), 1);
  EXPECT_EQ(t.times_played("snd_stamp"), 1);

  Interviews exact;
  // With the fee equal to the money the hire goes through and leaves 0: a fee is refused when it
  // is above the money, not when it matches it.
  exact.open({5}, exact.fee(5));
  exact.click(exact.hire());
  EXPECT_EQ(exact.money(), 0);
  EXPECT_EQ(exact.game().ga_staff.num(0, staff::roster_row), 5);
}

TEST(Interviews, HireRefusesAFeeAboveTheMoneyAndAFullOffice) {
  struct Case {
    double money, staff_count;
  };
  // Each case has a single reason to refuse: 77 is one short of the fee with an empty office,
  // while 1000 covers it but two agents already fill the office.
  for (Case c : {Case{77, 0}, Case{1000, 2}}) {
    Interviews t;
    Game& g = t.game();
    // Sets the count without filling any slot, so the refusal must come from the count, and
    // filled_slot_count stays 0 below.
    g.ga_player.set(player::staff_count, c.staff_count);
    t.open({0}, c.money);  // fee 78
    const int clicks = t.times_played("snd_button_00");
    t.click(t.hire());
    EXPECT_EQ(t.times_played("snd_button_00"), clicks + 1);
    EXPECT_EQ(t.money(), c.money);
    EXPECT_EQ(filled_slot_count(g.ga_staff), 0);
    EXPECT_EQ(status(g, 0), roster::status_listed);
    EXPECT_EQ(t.times_played("snd_stamp"), 0);
  }
}

// HIRE looks live only when a press would hire: not for an applicant hired already, nor once the
// office has filled during the interview; then it says why when the pointer rests on it.
TEST(Interviews, HireLooksDisabledAndSaysWhyWhereAPressWouldDoNothing) {
  Interviews t;
  Game& g = t.game();
  // One place is left, so the first hire below also fills the office.
  g.ga_player.set(player::staff_count, g.g.maxStaff - 1);
  hiring& h = t.open({0, 1}, 1000);
  // Runs a frame so the button takes in the latest change, then rests the pointer on it long
  // enough for a tooltip.
  const auto why = [&] {
    t.run(1);
    t.world().set_pointer(Pointer{true, t.hire().x, t.hire().y, Pointer::kRestTicks});
    return std::string(tooltip_now(g).text.view());
  };
  EXPECT_TRUE(t.hire().looks_enabled());
  EXPECT_EQ(why(), "");
  t.click(t.hire());
  ASSERT_EQ(status(g, 0), roster::status_hired);
  // The office is full by now as well, but being hired already is the reason given first.
  EXPECT_EQ(why(), "Hired already");
  EXPECT_FALSE(t.hire().looks_enabled());
  t.view(h, 1);
  EXPECT_EQ(why(), "The office is full: a bigger#office has more desks");
  EXPECT_FALSE(t.hire().looks_enabled()) << "the office filled while the interview was up";
  // Lifts the office limit so that the fee, now one above the money, is the remaining reason.
  g.ga_player.set(player::staff_count, 0);
  t.set_money(t.fee(1) - 1);
  EXPECT_EQ(why(), "The fee is more than your money");
  EXPECT_FALSE(t.hire().looks_enabled());
}

TEST(Interviews, ClosingFreesTheRowsNotHiredAndBringsTheAgentsIn) {
  Interviews t;
  Game& g = t.game();
  g.ga_worker.set(7, staff::status, roster::status_hired);  // employed elsewhere, not on the list
  hiring& h = t.open({3, 6});
  t.view(h, 1);
  t.click(t.hire());
  ASSERT_EQ(status(g, 6), roster::status_hired);
  // A copy of the whole table, so that every row but 3 can be shown to keep its status, row 7
  // included.
  const Table before = g.ga_worker;
  t.click(*t.world().first<red_cross>());
  EXPECT_FALSE(t.world().exists<hiring>());
  EXPECT_EQ(status(g, 3), roster::status_free);
  EXPECT_EQ(status(g, 6), roster::status_hired);
  for (int row = 0; row < roster::kRows; ++row)
    if (row != 3) {
      EXPECT_EQ(g.ga_worker.num(row, staff::status), before.num(row, staff::status)) << row;
    }
  EXPECT_EQ(t.world().count<button>() + t.world().count<arrow>() + t.world().count<red_cross>(), 0);
  EXPECT_EQ(g.g.g_pause, 0);
  ASSERT_TRUE(t.world().exists<load_workers>());
  // agent_of_slot gives null until the agent is on the floor, so this waits for the arrival and
  // not just for the loader.
  EXPECT_TRUE(t.run_until([&] { return agent_of_slot(g, 0) != nullptr; }, 100)) << "the new agent walks in";
}

}  // namespace
}  // namespace cf

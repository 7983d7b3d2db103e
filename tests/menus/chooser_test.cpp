/*
 * Checks how campaigns are offered and taken, from the plain functions that select candidates,
 * size the offer and draw it, up to the chooser screen worked by clicks. Rows of the campaign
 * table flow from the candidates to a drawn list, the arrows move a view over that list, and a
 * take passes the row in view to the running campaign. The tests set availability or stage in the
 * table before opening the screen, because the offers are drawn from the table as it then stands.
 * Refusals are checked by comparing the state before and after.
 */
#include "menus/chooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "calendar/campaign.h"
#include "menus/company_actions.h"
#include "menus/screen_fixture.h"
#include "menus/screens.h"
#include "model/catalogue.h"

namespace cf {
namespace {

// The catalogue as after winning the story campaigns of the stages below `stage`.
void reach_stage(Game& g, int stage) {
  // A won row gets stage -1 and is no longer available. Stage 0 leaves the catalogue untouched,
  // while stage 8 marks rows 0 to 7.
  for (int r = 0; r < stage; ++r) {
    g.ga_camp.set(r, camp::stage, -1);
    g.ga_camp.set(r, camp::available, 0);
  }
  g.g.g_stage = stage;
}

// Both ends are included, so rows(8, 33) gives 26 entries.
std::vector<int> rows(int from, int to) {
  std::vector<int> out;
  for (int r = from; r <= to; ++r) out.push_back(r);
  return out;
}

struct Chooser : test::ScreenGame {
  choose_campaign& open() {
    open_campaign_chooser(game());
    choose_campaign& c = *world().first<choose_campaign>();
    run(1);
    return c;
  }
  button_camp& take() { return *world().first<button_camp>(); }
  arrow& arrow_with(int val) {
    for (arrow* a : all<arrow>())
      if (a->val == val) return *a;
    // There is no arrow to return a reference to, so the exception fails the test at once.
    throw std::logic_error("no arrow");
  }
};

TEST(Chooser, OffersDrawnFromTheCandidatesOfTheStage) {
  struct Case {
    int stage;
    std::vector<int> candidates;
    int pick;
  };
  std::vector<int> stage8 = rows(8, 33);
  // The pick is three plus the stage here: 3 of 4 candidates at stage 0, 11 of 26 at stage 8 and
  // 12 of 25 at stage 9.
  for (const Case& c : {Case{0, {0, 9, 10, 11}, 3}, Case{8, stage8, 11}, Case{9, rows(9, 33), 12}}) {
    Chooser t;
    reach_stage(t.game(), c.stage);
    choose_campaign& s = t.open();
    std::vector<int> cand(s.a_temp.begin(), s.a_temp.end());
    EXPECT_EQ(cand, c.candidates) << "stage " << c.stage;
    EXPECT_EQ(s.pick, c.pick);
    EXPECT_EQ(s.maxVal, c.pick);
    EXPECT_EQ(s.viewing, 0);
    ASSERT_EQ(s.a_temp_camp.size(), static_cast<std::size_t>(c.pick));
    // The set drops repeats, so equal sizes mean that all the offers differ.
    const std::set<double> distinct(s.a_temp_camp.begin(), s.a_temp_camp.end());
    EXPECT_EQ(distinct.size(), s.a_temp_camp.size()) << "no campaign is offered twice";
    for (double r : s.a_temp_camp)
      EXPECT_NE(std::find(cand.begin(), cand.end(), static_cast<int>(r)), cand.end()) << r;
    EXPECT_EQ(t.game().g.g_pause, 1);
  }
}

TEST(Chooser, ACampaignCoolingDownOrWonIsNoCandidate) {
  Chooser t;
  Game& g = t.game();
  g.ga_camp.set(10, camp::available, 0);  // a side campaign cooling down
  EXPECT_EQ(campaign_candidates(g.ga_camp, 0), (std::vector<int>{0, 9, 11}));
  reach_stage(g, 1);  // the story campaign of stage 0 won
  // Winning row 0 removes it, and stage 1 brings in row 1 and rows 12 to 14. Row 10 stays out, as
  // its cooling down does not end with the stage.
  EXPECT_EQ(campaign_candidates(g.ga_camp, 1), (std::vector<int>{1, 9, 11, 12, 13, 14}));
}

TEST(Chooser, PickIsThreePlusTheStageButOneFewerThanTheCandidatesAndAtLeastOne) {
  struct Case {
    double stage;
    int candidates, pick;
  };
  // Stage 5 would give 8, but four candidates cap it at 3. One candidate would be cut to 0 and is
  // raised to 1; with none the pick stays 0, so the minimum of one needs a candidate.
  for (Case c : {Case{0, 4, 3}, Case{1, 7, 4}, Case{5, 4, 3}, Case{0, 2, 1}, Case{0, 1, 1}, Case{0, 0, 0}})
    EXPECT_EQ(campaign_pick(c.stage, c.candidates), c.pick) << c.stage << " " << c.candidates;
}

TEST(Chooser, ACandidateDrawnAgainIsDrawnOverForTheSamePlace) {
  // Traced: 1 gives 6, the second 1 is a repeat, 2 gives 7, the third 1 is a repeat and 0 gives 5.
  // Five rolls fill three places.
  std::deque<int> rolls{1, 1, 2, 1, 0};
  std::vector<std::pair<int, int>> asked;
  const RollRange roll = [&](int a, int b) {
    asked.emplace_back(a, b);
    const int r = rolls.front();
    rolls.pop_front();
    return r;
  };
  EXPECT_EQ(draw_offers({5, 6, 7}, 3, roll), (std::vector<int>{6, 7, 5}));
  EXPECT_TRUE(rolls.empty());
  // The range asked for stays 0 to 2 throughout; it does not shrink as candidates are used up,
  // which is why repeats can occur.
  for (auto [a, b] : asked) EXPECT_EQ(std::make_pair(a, b), std::make_pair(0, 2));
}

TEST(Chooser, ArrowsWrapAndTheCampaignInViewIsDrawn) {
  Chooser t;
  choose_campaign& s = t.open();
  const Table& c = t.game().ga_camp;
  // Reads viewing at the time of the call, so the same lambda gives the new name after an arrow
  // press.
  const auto shown_name = [&] {
    return c.text(static_cast<int>(s.a_temp_camp[static_cast<std::size_t>(s.viewing)]), camp::name);
  };
  EXPECT_TRUE(t.text(shown_name()));
  std::vector<double> seen;
  for (int i = 0; i < 3; ++i) {
    t.click(t.arrow_with(1));
    seen.push_back(s.viewing);
  }
  EXPECT_EQ(seen, (std::vector<double>{1, 2, 0})) << "past the last offer comes the first";
  t.click(t.arrow_with(-1));
  EXPECT_EQ(s.viewing, 2) << "left from the first shows the last";
  EXPECT_TRUE(t.text(shown_name()));
  // Three presses to the right and one to the left, each with one page sound.
  EXPECT_EQ(t.page_sounds(), 4);
}

TEST(Chooser, TakeHandsTheCampaignInViewToTheClockAndOnlyItBecomesUnavailable) {
  Chooser t;
  Game& g = t.game();
  choose_campaign& s = t.open();
  t.click(t.arrow_with(1));
  // Copied before the press, because taking a campaign removes the chooser that owns the list. The
  // one arrow press put index 1 in view.
  const std::vector<double> offered = s.a_temp_camp;
  const int taken = static_cast<int>(offered[1]);
  t.click(t.take());
  const RunningCampaign& k = g.running;
  EXPECT_TRUE(k.active());
  EXPECT_EQ(k.camp, taken);
  EXPECT_EQ(k.campTimer, g.ga_camp.num(taken, camp::deadline) - 1)
      << "the clock has run the rest of the frame";
  EXPECT_EQ(k.campTimerDivide, g.ga_camp.num(taken, camp::deadline));
  // The first two entries start at zero; the other two are the target and the complaint limit from
  // the taken row.
  EXPECT_EQ(k.a_tempCamp, (std::array<double, 4>{0, 0, g.ga_camp.num(taken, camp::target),
                                                 g.ga_camp.num(taken, camp::complaint_limit)}));
  EXPECT_EQ(k.state, kStateNotPaused);
  for (int r = 0; r < camp::kRows; ++r)
    EXPECT_EQ(g.ga_camp.num(r, camp::available), r == taken ? 0 : 1) << "row " << r;
  EXPECT_FALSE(t.world().exists<choose_campaign>());
  EXPECT_EQ(t.world().count<arrow>() + t.world().count<red_cross>() + t.world().count<button_camp>(), 0);
  EXPECT_EQ(g.g.g_pause, 0);
}

// The last candidate left (the side campaigns of the stage cooling down) is offered and taken.
TEST(Chooser, WithOneCandidateItIsOfferedAndTaken) {
  Chooser t;
  Game& g = t.game();
  // Stage 0 has candidates 0, 9, 10 and 11, so this leaves row 0 alone.
  for (int r : {9, 10, 11}) g.ga_camp.set(r, camp::available, 0);
  choose_campaign& s = t.open();
  ASSERT_EQ(s.a_temp_camp, (std::vector<double>{0}));
  EXPECT_EQ(t.sprites_drawn("spr_camp_bk").size(), 1u);
  t.click(t.arrow_with(1));
  EXPECT_EQ(s.viewing, 0) << "the one page turns to itself";
  t.click(t.take());
  EXPECT_TRUE(g.running.active());
  EXPECT_EQ(g.running.row(), 0);
  EXPECT_FALSE(t.world().exists<choose_campaign>());
  EXPECT_EQ(g.ga_camp.num(0, camp::available), 0);
}

TEST(Chooser, WithTwoCandidatesOneIsOffered) {
  Chooser t;
  // Rows 0 and 9 remain, and one fewer than two candidates is a single offer. The draw may choose
  // either, so the test accepts both.
  for (int r : {10, 11}) t.game().ga_camp.set(r, camp::available, 0);
  choose_campaign& s = t.open();
  ASSERT_EQ(s.a_temp_camp.size(), 1u);
  EXPECT_TRUE(s.a_temp_camp[0] == 0 || s.a_temp_camp[0] == 9);
  EXPECT_EQ(t.sprites_drawn("spr_camp_bk").size(), 1u);
}

// A take never replaces the campaign that runs, and nothing offered takes nothing; a refused take
// leaves the clock and the catalogue as they were.
TEST(Chooser, ATakeIsRefusedWhileACampaignRunsAndWithNothingOffered) {
  struct Case {
    const char* what;
    bool running;
    int row;
    Refusal expected;
  };
  // Row -1 stands for no offer and kRows is one past the last row; both give the same refusal.
  // With a campaign running, that refusal wins even when the row is also invalid.
  for (const Case& c : {Case{"nothing offered", false, -1, Refusal::nothing_offered},
                        Case{"no such row", false, camp::kRows, Refusal::nothing_offered},
                        Case{"a campaign running", true, 10, Refusal::campaign_running},
                        Case{"running comes first", true, -1, Refusal::campaign_running},
                        Case{"free to take", false, 10, Refusal::none}}) {
    Chooser t;
    Game& g = t.game();
    const RunningCampaign& k = g.running;
    if (c.running) {
      // Row 9 is set running, so the later attempt with row 10 is a different campaign and a
      // replacement would show.
      ASSERT_EQ(take_campaign(g, {}, 9), Refusal::none);
    }
    EXPECT_EQ(campaign_refusal(g), c.running ? Refusal::campaign_running : Refusal::none) << c.what;
    EXPECT_EQ(take_refusal(g, c.row), c.expected) << c.what;
    // The permitted case stops here, since the checks below expect a take that changes nothing.
    if (c.expected == Refusal::none) continue;
    // The table and the two figures are copied, because g.ga_camp and k are the live state that a
    // wrongly accepted take would alter.
    const Table before = g.ga_camp;
    const double serial = k.serial, row = k.camp;
    EXPECT_EQ(take_campaign(g, {11}, c.row), c.expected) << c.what;
    EXPECT_EQ(k.serial, serial) << c.what;
    EXPECT_EQ(k.camp, row) << c.what;
    for (int r = 0; r < camp::kRows; ++r)
      EXPECT_EQ(g.ga_camp.at(r, camp::available), before.at(r, camp::available)) << c.what << " row " << r;
  }
}

}  // namespace
}  // namespace cf

/*
 * Holds the campaign catalogue to the rules that relate its rows, then to some exact figures, its
 * client names and blurbs, and the way resting campaigns come back. catalogue_rules_broken walks a
 * table and returns the names of the rules it breaks. It is run on the built table, which must
 * break none, and on tables spoiled on purpose, which must break the rule named beside the fault.
 * Story rows come first, one a stage, followed by the side rows grouped by stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/calendar_time.h"
#include "model/catalogue.h"
#include "platform/random.h"
#include "support/table_rules.h"

namespace cf {
namespace {

// Builds a new table on each call, so a test can change its own without affecting another.
Table fresh() { return build_catalogue(build_client_list(), 9, 300); }

// What the catalogue must hold for the story to run and the clock to count it: one story campaign
// a stage, unlocking that stage's plan; three side campaigns a stage (one at the last); every row
// fresh, calling one customer type, and within what the save keeps of a running campaign; the side
// groups slow and poorly paid first, fast and well paid last; a story campaign as fast as its
// stage's last side campaign and paying more; and each kind harder and better paid stage by stage.
std::vector<std::string> catalogue_rules_broken(const Table& t) {
  test::RulesBroken r;
  r.rule("one row a campaign", t.rows() == camp::kRows);
  // Row of a side campaign from its stage and its place in the group. With nine story rows, stage
  // 2 and place 1 give 9 + 6 + 1 = 16.
  auto side = [](int s, int place) { return camp::kStoryRows + 3 * s + place; };
  for (int row = 0; row < t.rows(); ++row) {
    const bool story = row < camp::kStoryRows;
    // The reverse of side(): whole-number division drops the place, so rows 15, 16 and 17 all give
    // (row - 9) / 3 = 2.
    const int stage = story ? row : (row - camp::kStoryRows) / 3;
    r.rule("a story campaign a stage, unlocking its plan",
           !story || (t.num(row, camp::story) == 1 && t.num(row, camp::stage) == stage &&
                      t.num(row, camp::plan) == stage));
    r.rule("three side campaigns a stage, unlocking nothing",
           story || (t.num(row, camp::story) == 0 && t.num(row, camp::stage) == stage &&
                     t.num(row, camp::plan) == -1));
    r.rule("every row offered fresh", t.num(row, camp::available) == 1 && t.num(row, camp::counter) == 0 &&
                                          t.num(row, camp::available_again) == 0);
    int calls = 0;
    for (int c = camp::first_mix; c <= camp::last_mix; ++c) {
      // Counts the cells at 100, while the rule below rejects any value but 0 and 100. Both are
      // needed: the count alone would pass 100 beside 50, and the cell rule alone would pass two
      // cells at 100 or none.
      calls += t.num(row, c) == 100 ? 1 : 0;
      r.rule("every row calls one customer type", t.num(row, c) == 0 || t.num(row, c) == 100);
    }
    r.rule("every row calls one customer type", calls == 1);
    // The column moves up by one a stage and is capped at last_mix; without the cap the last stage
    // would read past the mix columns.
    r.rule("a stage calls its own customer type, the last two the last",
           t.num(row, std::min(camp::first_mix + stage, camp::last_mix)) == 100);
    r.rule("deadlines within the clock's range",
           t.num(row, camp::deadline) > 0 && t.num(row, camp::deadline) <= camp::kMostDeadline);
    r.rule("targets within the save's range",
           t.num(row, camp::target) > 0 && t.num(row, camp::target) <= camp::kMostTarget);
    r.rule("complaint limits within the save's range",
           t.num(row, camp::complaint_limit) >= 1 &&
               t.num(row, camp::complaint_limit) <= camp::kMostComplaintLimit);
    // The chooser's months are the calendar's: 7000 frames are 5.85 months of 1196 frames.
    r.rule("the months shown are the deadline's",
           t.num(row, camp::months_shown) == round_half_even(t.num(row, camp::deadline) / kFramesAMonth));
    // Halves go to the even neighbour: a bonus of 250 gives 25, while 75 gives 7.5 and so 8.
    r.rule("a sale pays a tenth of the bonus",
           t.num(row, camp::per_sale) == round_half_even(t.num(row, camp::bonus) / 10));
  }
  // The comparisons below reach rows through side(), which is only right for a table of the
  // expected length. With another length the function returns what it has found so far, the row
  // count rule among it.
  if (t.rows() != camp::kRows) return std::move(r).names();
  for (int s = 0; s < kMaxStages; ++s) {
    // The last stage has a single side row, at place 0, so it has no neighbours to compare within
    // its group.
    const int places = s == kMaxStages - 1 ? 1 : 3;
    for (int p = 1; p < places; ++p) {
      r.rule("a later place in a group is faster",
             t.num(side(s, p), camp::deadline) < t.num(side(s, p - 1), camp::deadline));
      r.rule("a later place in a group pays more",
             t.num(side(s, p), camp::bonus) > t.num(side(s, p - 1), camp::bonus));
    }
    // Skips the last stage, which has no third side row: side(s, 2) would point past its group.
    if (places == 3) {
      for (int c : {camp::deadline, camp::target, camp::complaint_limit})
        r.rule("a story campaign is its stage's last side campaign", t.num(s, c) == t.num(side(s, 2), c));
      r.rule("a story campaign pays more than its stage's side campaigns",
             t.num(s, camp::bonus) > t.num(side(s, 2), camp::bonus));
    }
    if (s == 0) continue;
    // Place -1 stands for the story row, so one loop compares story with story and each side row
    // with the same place a stage earlier. For stage 3 and place 1 that is row 19 against row 16.
    for (int place = -1; place < places; ++place) {
      const int now = place < 0 ? s : side(s, place), before = place < 0 ? s - 1 : side(s - 1, place);
      r.rule("a later stage is faster", t.num(now, camp::deadline) < t.num(before, camp::deadline));
      r.rule("a later stage pays more", t.num(now, camp::bonus) > t.num(before, camp::bonus));
      r.rule("a later stage sells more", t.num(now, camp::target) > t.num(before, camp::target));
      // The one comparison between stages that lets equal values pass; the limit may stay level
      // but must not rise.
      r.rule("a later stage bears no more complaints",
             t.num(now, camp::complaint_limit) <= t.num(before, camp::complaint_limit));
    }
  }
  return std::move(r).names();
}

TEST(Catalogue, EveryRowKeepsTheCataloguesRules) {
  const Table built = fresh();
  test::expect_keeps_every_rule(built, catalogue_rules_broken);
  // Each entry is a fault, the change that makes it and the rule it must break, spelled as in
  // catalogue_rules_broken. The rows follow side(): row 12 is stage 1, place 0, whose own customer
  // type is first_mix + 1, so setting first_mix to 100 gives it a second type. Rows 13 and 14 are
  // the other two places of that group. A change to the row layout means choosing these rows
  // again.
  test::expect_each_fault_caught(
      built,
      {{"a story row unlocking the plan after its own", [](Table& t) { t.set(3, camp::plan, 4); },
        "a story campaign a stage, unlocking its plan"},
       {"a side row marked a story row", [](Table& t) { t.set(20, camp::story, 1); },
        "three side campaigns a stage, unlocking nothing"},
       {"a row calling two customer types", [](Table& t) { t.set(12, camp::first_mix, 100); },
        "every row calls one customer type"},
       {"a story row calling nobody", [](Table& t) { t.set(7, camp::last_mix, 0); },
        "every row calls one customer type"},
       {"stage 1 calling stage 0's customers",
        [](Table& t) { t.set(12, camp::first_mix + 1, 0), t.set(12, camp::first_mix, 100); },
        "a stage calls its own customer type, the last two the last"},
       {"a deadline beyond the clock's range", [](Table& t) { t.set(9, camp::deadline, 16000); },
        "deadlines within the clock's range"},
       {"months shown as the deadline over 3600 frames", [](Table& t) { t.set(24, camp::months_shown, 3); },
        "the months shown are the deadline's"},
       {"a sale paying the bonus's hundredth", [](Table& t) { t.set(30, camp::per_sale, 29); },
        "a sale pays a tenth of the bonus"},
       {"a group's places swapped",
        [](Table& t) { t.set(13, camp::deadline, 7000), t.set(14, camp::deadline, 9500); },
        "a later place in a group is faster"},
       {"a story campaign given its group's middle deadline",
        [](Table& t) { t.set(2, camp::deadline, 9000); },
        "a story campaign is its stage's last side campaign"},
       {"a story bonus typed below its stage's", [](Table& t) { t.set(4, camp::bonus, 1750); },
        "a story campaign pays more than its stage's side campaigns"},
       {"a later stage paying less", [](Table& t) { t.set(25, camp::bonus, 1600); },
        "a later stage pays more"},
       {"a later stage selling less", [](Table& t) { t.set(31, camp::target, 20); },
        "a later stage sells more"}},
      catalogue_rules_broken);
}

// The rules above mostly compare cells with one another or with a range, so a table wrong in a
// consistent way could still pass them. These cells are therefore given as plain numbers.
TEST(Catalogue, TheFiguresTheChooserShows) {
  // The first story campaign, and the figures whose rounding takes an exact half to the even
  // neighbour: 12.5 gives 12, 7.5 gives 8, 2.5 gives 2, 4.5 gives 4.
  struct Case {
    int row, column, value;
  };
  const Table t = fresh();
  for (Case c :
       {Case{0, camp::deadline, 7500}, Case{0, camp::bonus, 250}, Case{0, camp::per_sale, 25},
        Case{0, camp::target, 15}, Case{0, camp::complaint_limit, 4}, Case{9, camp::target, 12},
        Case{9, camp::per_sale, 8}, Case{5, camp::complaint_limit, 2}, Case{15, camp::complaint_limit, 4}})
    EXPECT_EQ(t.num(c.row, c.column), c.value) << "row " << c.row << " column " << c.column;
}

TEST(Catalogue, ClientsAndBlurbs) {
  const Table t = fresh();
  std::set<std::string> clients;
  for (int r = 0; r < 34; ++r) {
    const std::string& name = t.text(r, camp::name);
    const std::string& blurb = t.text(r, camp::blurb);
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), 17u) << name;
    EXPECT_GE(blurb.size(), 51u) << blurb;
    EXPECT_LE(blurb.size(), 88u) << blurb;
    EXPECT_EQ(blurb.back(), '.') << "one sentence: " << blurb;
    clients.insert(name);
  }
  // 34 rows less the 10 repeats listed below leaves 24 names.
  EXPECT_EQ(clients.size(), 24u);
  // Maps a row to the earlier row with the same client. No earlier row is listed twice and none is
  // itself a repeat, so a client has two campaigns at most.
  const std::map<int, int> repeats{{18, 0}, {19, 3},  {23, 14}, {24, 17}, {25, 12},
                                   {26, 6}, {27, 11}, {31, 16}, {32, 22}, {33, 4}};
  for (auto [row, of] : repeats) EXPECT_EQ(t.text(row, camp::name), t.text(of, camp::name)) << row;
  // Goes through each pair of rows once, with q below r. A pair may share a name only if the map
  // holds exactly that pair, so a repeat that moved to another row fails here even with the total
  // still at 24.
  for (int r = 0; r < 34; ++r)
    for (int q = 0; q < r; ++q)
      if (!repeats.contains(r) || repeats.at(r) != q) {
        EXPECT_NE(t.text(r, camp::name), t.text(q, camp::name)) << r << " and " << q;
      }
}

TEST(Catalogue, CheckCampaignsRenewsOnlySideRowsWhoseCooldownHasPassed) {
  Table t = fresh();
  // Takes every row off the offer first, so a 1 found later can only have come from
  // check_campaigns.
  for (int r = 0; r < 34; ++r) t.set(r, camp::available, 0);
  // The three rows sit around day 500: 499 and 500 are due, 501 is not. A campaign thus returns on
  // the very day its cooldown names.
  t.set(9, camp::available_again, 500);
  t.set(10, camp::available_again, 499);
  t.set(11, camp::available_again, 501);
  check_campaigns(t, 500);
  EXPECT_EQ(t.num(9, camp::available), 1);
  EXPECT_EQ(t.num(10, camp::available), 1);
  EXPECT_EQ(t.num(11, camp::available), 0);
  // Story rows still have the fresh available_again of 0, long past on day 500. A check on the day
  // alone would renew them.
  for (int r = 0; r < 9; ++r) EXPECT_EQ(t.num(r, camp::available), 0) << "story rows are never touched";
  t.set(12, camp::available, 1);
  // Row 12 is on offer with a day far ahead. The call must leave it so, since it renews rows but
  // does not withdraw them.
  t.set(12, camp::available_again, 9999);
  check_campaigns(t, 500);
  EXPECT_EQ(t.num(12, camp::available), 1) << "never set to 0";
}

}  // namespace
}  // namespace cf

/*
 * Pins the starting data of a new company: player figures, label texts, offices and training
 * plans. The first test reads the tables of a whole test game, while the other two build a single
 * table and need no game. Much of this data is reached by bare column or entry number, so
 * inserting an entry in the middle shifts everything after it and fails here.
 */
#include <gtest/gtest.h>

#include "model/company.h"
#include "model/training_plans.h"
#include "support/test_game.h"

namespace cf {
namespace {

TEST(Company, FreshTables) {
  test::TestGame t;
  const Game& g = t.game();
  EXPECT_EQ(g.ga_player.num(0), 500);
  EXPECT_EQ(g.ga_player.num(1), 0);
  EXPECT_EQ(g.ga_player.num(2), 0);
  EXPECT_EQ(g.ga_player.num(3), 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.ga_yr_report.num(i), 0);
  EXPECT_EQ(g.ga_txt.text(0, 4 + 29), "Apr") << "month 4 is entry 33";
  const char* months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(g.ga_txt.text(0, m + 29), months[m - 1]);
  // Only the first entry names std::pair; it fixes the element type, and the braced entries after
  // it convert to that.
  for (auto [i, s] : {std::pair{0, "Hire"},
                      {2, "WOR"},
                      {3, "INT"},
                      {4, "PIT"},
                      {5, "CLO"},
                      {6, "NRG"},
                      {9, "RENT"},
                      {19, "Take"},
                      {52, "Train"}})
    EXPECT_EQ(g.ga_txt.text(0, i), s);
  EXPECT_EQ(g.ga_info.text(0, 0), "TRAINING#unlocked!");
  EXPECT_EQ(g.ga_info.text(0, 1), "You have the maximum Agents this office allows.");
  EXPECT_EQ(g.g.g_fail + g.g.g_critFail + g.g.g_success + g.g.g_critSuccess, 0);
}

TEST(Company, OfficesAndMarkingAfterAMove) {
  Table o = make_office_table();
  const double rows[4][6] = {
      {1000, 100, 2, 0, 1, 0}, {2500, 250, 4, 1, 2, 1}, {10000, 1000, 6, 2, 3, 1}, {50000, 5000, 8, 3, 4, 1}};
  // The first five numbers are compared with columns 1 to 5, the sixth with the availability flag.
  // Only office 0 starts as unavailable.
  for (int r = 0; r < 4; ++r) {
    for (int k = 0; k < 5; ++k) EXPECT_EQ(o.num(r, 1 + k), rows[r][k]) << r;
    EXPECT_EQ(o.num(r, office::available), rows[r][5]);
  }
  EXPECT_EQ(o.text(3, office::name), "SPACE STATION");
  EXPECT_EQ(o.text(1, office::description), "We're moving up in the Sales world~!");
  // Moving to an office clears the mark on it and on every office below it. After a move to 2 only
  // office 3 is left, and after a move to 3 none is.
  mark_offices_after_move(o, 2);
  EXPECT_EQ(o.num(0, 7) + o.num(1, 7) + o.num(2, 7), 0);
  EXPECT_EQ(o.num(3, 7), 1);
  mark_offices_after_move(o, 3);
  EXPECT_EQ(o.num(3, 7), 0);
}

TEST(Company, TrainingPlansStartLocked) {
  const Table t = make_training_table();
  ASSERT_EQ(t.rows(), 9);
  const double rows[9][8] = {
      {1, 0, 3, 0, 0, 0, 50, 0},   {2, 0, 0, 3, 3, 0, 150, 0},   {3, 0, 6, 0, 6, 0, 400, 0},
      {2, 0, 0, 6, 0, 0, 250, 0},  {5, 5, 0, 0, 0, 1, 1000, 0},  {3, 0, 9, 9, 6, 0, 2000, 0},
      {2, 0, 0, 0, 9, 0, 1000, 0}, {8, 10, 0, 0, 0, 2, 3000, 0}, {3, 0, 9, 9, 9, 0, 3000, 0}};
  const char* names[9] = {"Talking",      "Rapport",  "One to One", "Crib Sheets", "Jogging",
                          "Training Day", "Coaching", "Sprinting",  "Paid Trainer"};
  for (int r = 0; r < 9; ++r) {
    EXPECT_EQ(t.text(r, 0), names[r]);
    // Column 0 is the name, so column c is compared with entry c - 1. The last number is 0 in all
    // nine rows: no plan starts unlocked.
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(t.num(r, c), rows[r][c - 1]) << r << "," << c;
  }
}

}  // namespace
}  // namespace cf

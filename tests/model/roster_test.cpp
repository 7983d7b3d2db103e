/*
 * Pins the staff table that a new game starts with, comparing its 32 rows with literal figures for
 * skills, energy, fee and speech. Other columns are held to rules instead, such as a fixed
 * starting value, a range or a relation to another column. The fee formula is then checked alone
 * with the first row of each level, which helps tell a wrong formula from a wrong table.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/cast_poses.h"
#include "model/roster.h"
#include "model/staff.h"
#include "support/test_game.h"

namespace cf {
namespace {

TEST(Roster, FreshBuildMatchesTheCastTable) {
  test::TestGame t;
  const Table& w = t.game().ga_worker;
  ASSERT_EQ(w.rows(), 32);
  ASSERT_EQ(w.cols(), 41);
  // Row: WOR INT PIT CLO NRG fee speech.
  const double expect[32][7] = {
      {8, 20, 20, 20, 10, 78, 1},    {12, 8, 16, 13, 7, 56, 0.7},   {40, 6, 16, 4, 6, 72, 1.2},
      {20, 22, 10, 8, 11, 71, 0.8},  {15, 12, 4, 20, 12, 63, 1},    {18, 18, 12, 18, 14, 80, 1},
      {24, 4, 2, 13, 7, 50, 1},      {30, 20, 12, 17, 10, 89, 1},   {22, 36, 39, 21, 12, 650, 1},
      {34, 25, 37, 34, 12, 710, 1},  {25, 32, 25, 40, 18, 700, 1},  {27, 37, 20, 27, 13, 620, 1},
      {30, 21, 21, 37, 19, 640, 1},  {31, 29, 34, 38, 17, 745, 1},  {23, 39, 26, 22, 10, 600, 1},
      {38, 40, 29, 28, 12, 735, 1},  {54, 50, 59, 40, 14, 2170, 1}, {42, 56, 42, 49, 17, 2060, 1},
      {43, 49, 56, 58, 20, 2260, 1}, {40, 57, 47, 52, 11, 2070, 1}, {58, 42, 52, 47, 10, 2090, 1},
      {47, 45, 57, 40, 16, 2050, 1}, {52, 43, 43, 53, 15, 2060, 1}, {56, 60, 44, 57, 18, 2350, 1},
      {80, 62, 61, 78, 20, 4515, 1}, {65, 73, 64, 65, 16, 4245, 1}, {69, 69, 72, 65, 26, 4515, 1},
      {75, 80, 69, 72, 18, 4710, 1}, {72, 65, 76, 76, 24, 4695, 1}, {62, 61, 72, 80, 21, 4440, 1},
      {78, 76, 63, 71, 17, 4575, 1}, {76, 64, 80, 63, 30, 4695, 1}};
  // Filled across all rows and counted after the loop: a duplicate shows only as a set smaller
  // than the number of inserts, such as 8 sprite columns times 32 rows.
  std::set<std::string> names;
  std::set<int> sprites;
  for (int r = 0; r < 32; ++r) {
    for (int k = 0; k < 5; ++k) EXPECT_EQ(w.num(r, 2 + k), expect[r][k]) << r;
    EXPECT_EQ(w.num(r, staff::fee), expect[r][5]) << "fee of row " << r;
    EXPECT_EQ(w.num(r, staff::speech_speed), expect[r][6]);
    EXPECT_EQ(w.num(r, staff::energy_max), w.num(r, staff::energy));
    EXPECT_EQ(w.num(r, staff::status), 0);
    // Levels come in blocks of eight rows: 0 to 7 are level 0, 24 to 31 are level 3.
    EXPECT_EQ(w.num(r, staff::level), r / 8);
    EXPECT_EQ(w.num(r, staff::mood_max), 10);
    EXPECT_EQ(w.num(r, staff::mood), 5);
    for (int c : {21, 22, 23}) EXPECT_EQ(w.num(r, c), 30);
    for (int c : {11, 12, 30, 31}) EXPECT_EQ(w.num(r, c), 0);
    // Columns 32 to 35 hold twice the four skills in columns 2 to 5, so row 0 has 16, 40, 40, 40.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(w.num(r, 32 + c), 2 * w.num(r, 2 + c));
    EXPECT_GT(w.num(r, staff::remark_gate), 1);
    const std::string& name = w.text(r, staff::name);
    EXPECT_GE(name.size(), 3u);
    EXPECT_LE(name.size(), 14u);
    names.insert(name);
    const std::string& bio = w.text(r, staff::bio);
    EXPECT_GE(bio.size(), 12u) << bio;
    EXPECT_LE(bio.size(), 44u) << bio;
    for (int c : {9, 10, 13, 24, 26, 27, 28, 29}) {
      EXPECT_GE(w.num(r, c), 0) << "row " << r << " sprite column " << c;
      sprites.insert(static_cast<int>(w.num(r, c)));
    }
  }
  EXPECT_EQ(names.size(), 32u) << "no two names alike";
  EXPECT_EQ(sprites.size(), 256u) << "every character's eight sprites are its own";
  EXPECT_EQ(w.text(28, 0), "ViViS");
  EXPECT_EQ(w.text(29, 0), "Xxrstvilt~tchk");
  EXPECT_EQ(w.text(30, 0), "Jackie");
  EXPECT_EQ(w.text(31, 0), "Penny");
  EXPECT_EQ(w.num(0, staff::remark_gate), 10);
  EXPECT_EQ(w.num(1, staff::remark_gate), 7);
  EXPECT_EQ(w.num(2, staff::remark_gate), 9);
  EXPECT_EQ(w.num(3, staff::remark_gate), 11);
  EXPECT_EQ(w.num(4, staff::remark_gate), 12);
  EXPECT_EQ(t.game().a_ppl.size(), 32u);
  // Distinct ids would not reveal two poses swapped within a row, so two of row 5's are also
  // looked up by name.
  EXPECT_EQ(w.num(5, staff::spr_walk_in), t.game().spr(cast_sprite_name(5, "in")));
  EXPECT_EQ(w.num(5, staff::spr_aura), t.game().spr(cast_sprite_name(5, "aura")));
}

TEST(Roster, FeeFormula) {
  // In each case the fee is the sum of the five figures times 1, 5, 10 or 15 for levels 0 to 3: 78
  // x 1, 130 x 5, 217 x 10, 301 x 15.
  EXPECT_EQ(roster_fee(8, 20, 20, 20, 10, 0), 78);
  EXPECT_EQ(roster_fee(22, 36, 39, 21, 12, 1), 650);
  EXPECT_EQ(roster_fee(54, 50, 59, 40, 14, 2), 2170);
  EXPECT_EQ(roster_fee(80, 62, 61, 78, 20, 3), 4515);
}

}  // namespace
}  // namespace cf

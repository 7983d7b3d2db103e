#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/catalogue.h"

namespace cf {
namespace {

Table fresh() { return build_catalogue(build_client_list(), 9, 300); }

TEST(Catalogue, EveryRowMatchesTheCatalogue) {
  // Row: stage, story, deadline, months, bonus, per sale, target, limit, customer type, plan.
  // The months are the deadline in the calendar's months of four 299-frame weeks, rounded:
  // 15000 frames are 12.54 months, 3500 are 2.93.
  const int rows[34][10] = {
      {0, 1, 7500, 6, 250, 25, 15, 4, 30, 0},      {1, 1, 7000, 6, 650, 65, 20, 4, 31, 1},
      {2, 1, 6500, 5, 1050, 105, 25, 3, 32, 2},    {3, 1, 6000, 5, 1450, 145, 30, 3, 33, 3},
      {4, 1, 5500, 5, 1850, 185, 35, 3, 34, 4},    {5, 1, 5000, 4, 2250, 225, 40, 2, 35, 5},
      {6, 1, 4500, 4, 2650, 265, 45, 2, 36, 6},    {7, 1, 4000, 3, 3050, 305, 50, 2, 37, 7},
      {8, 1, 3500, 3, 3450, 345, 55, 2, 37, 8},    {0, 0, 15000, 13, 75, 8, 12, 5, 30, -1},
      {0, 0, 10000, 8, 100, 10, 10, 5, 30, -1},    {0, 0, 7500, 6, 200, 20, 15, 4, 30, -1},
      {1, 0, 14500, 12, 475, 48, 18, 5, 31, -1},   {1, 0, 9500, 8, 500, 50, 15, 5, 31, -1},
      {1, 0, 7000, 6, 600, 60, 20, 4, 31, -1},     {2, 0, 14000, 12, 875, 88, 22, 4, 32, -1},
      {2, 0, 9000, 8, 900, 90, 20, 4, 32, -1},     {2, 0, 6500, 5, 1000, 100, 25, 3, 32, -1},
      {3, 0, 13500, 11, 1275, 128, 28, 4, 33, -1}, {3, 0, 8500, 7, 1300, 130, 25, 4, 33, -1},
      {3, 0, 6000, 5, 1400, 140, 30, 3, 33, -1},   {4, 0, 13000, 11, 1675, 168, 32, 4, 34, -1},
      {4, 0, 8000, 7, 1700, 170, 30, 4, 34, -1},   {4, 0, 5500, 5, 1800, 180, 35, 3, 34, -1},
      {5, 0, 12500, 10, 2075, 208, 38, 4, 35, -1}, {5, 0, 7500, 6, 2100, 210, 35, 4, 35, -1},
      {5, 0, 5000, 4, 2200, 220, 40, 2, 35, -1},   {6, 0, 12000, 10, 2475, 248, 42, 4, 36, -1},
      {6, 0, 7000, 6, 2500, 250, 40, 4, 36, -1},   {6, 0, 4500, 4, 2600, 260, 45, 2, 36, -1},
      {7, 0, 11500, 10, 2875, 288, 48, 3, 37, -1}, {7, 0, 6500, 5, 2900, 290, 45, 3, 37, -1},
      {7, 0, 4000, 3, 3000, 300, 50, 2, 37, -1},   {8, 0, 11000, 9, 3275, 328, 52, 3, 37, -1}};
  const Table t = fresh();
  ASSERT_EQ(t.rows(), 34);
  for (int r = 0; r < 34; ++r) {
    const int* e = rows[r];
    EXPECT_EQ(t.num(r, camp::stage), e[0]) << r;
    EXPECT_EQ(t.num(r, camp::story), e[1]) << r;
    EXPECT_EQ(t.num(r, camp::deadline), e[2]) << r;
    EXPECT_EQ(t.num(r, camp::months_shown), e[3]) << r;
    EXPECT_EQ(t.num(r, camp::bonus), e[4]) << r;
    EXPECT_EQ(t.num(r, camp::per_sale), e[5]) << r;
    EXPECT_EQ(t.num(r, camp::target), e[6]) << r;
    EXPECT_EQ(t.num(r, camp::complaint_limit), e[7]) << r;
    EXPECT_EQ(t.num(r, camp::plan), e[9]) << r;
    EXPECT_EQ(t.num(r, camp::available), 1);
    EXPECT_EQ(t.num(r, camp::counter), 0);
    EXPECT_EQ(t.num(r, camp::available_again), 0);
    for (int c = 30; c <= 37; ++c) EXPECT_EQ(t.num(r, c), c == e[8] ? 100 : 0) << r << "," << c;
  }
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
  EXPECT_EQ(clients.size(), 24u);
  const std::map<int, int> repeats{{18, 0}, {19, 3},  {23, 14}, {24, 17}, {25, 12},
                                   {26, 6}, {27, 11}, {31, 16}, {32, 22}, {33, 4}};
  for (auto [row, of] : repeats) EXPECT_EQ(t.text(row, camp::name), t.text(of, camp::name)) << row;
  for (int r = 0; r < 34; ++r)
    for (int q = 0; q < r; ++q)
      if (!repeats.contains(r) || repeats.at(r) != q) {
        EXPECT_NE(t.text(r, camp::name), t.text(q, camp::name)) << r << " and " << q;
      }
}

TEST(Catalogue, CheckCampaignsRenewsOnlySideRowsWhoseCooldownHasPassed) {
  Table t = fresh();
  for (int r = 0; r < 34; ++r) t.set(r, camp::available, 0);
  t.set(9, camp::available_again, 500);
  t.set(10, camp::available_again, 499);
  t.set(11, camp::available_again, 501);
  check_campaigns(t, 500);
  EXPECT_EQ(t.num(9, camp::available), 1);
  EXPECT_EQ(t.num(10, camp::available), 1);
  EXPECT_EQ(t.num(11, camp::available), 0);
  for (int r = 0; r < 9; ++r) EXPECT_EQ(t.num(r, camp::available), 0) << "story rows are never touched";
  t.set(12, camp::available, 1);
  t.set(12, camp::available_again, 9999);
  check_campaigns(t, 500);
  EXPECT_EQ(t.num(12, camp::available), 1) << "never set to 0";
}

}  // namespace
}  // namespace cf

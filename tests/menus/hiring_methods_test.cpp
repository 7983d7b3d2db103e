/*
 * Checks the screen where a hiring method is bought, and the table behind it. The office level
 * decides how many methods are listed, three to a page, and money decides which of them are drawn
 * in colour and can be bought. A purchase takes the price, books it in the yearly report and
 * replaces this screen with the interviews. The fixture sets the office level before opening, and
 * tests set the money before that too, since opening already draws a frame. The last test compares
 * the whole method table with expected figures.
 */
#include "menus/hiring_methods.h"

#include <gtest/gtest.h>

#include "menus/hiring.h"
#include "menus/screen_fixture.h"
#include "menus/screens.h"
#include "model/company.h"
#include "model/hiring_table.h"
#include "ui/palette.h"

namespace cf {
namespace {

struct Methods : test::ScreenGame {
  hiring_pre& open(int office_level) {
    game().ga_player.set(player::office, office_level);
    open_hiring_methods(game());
    hiring_pre& s = *world().first<hiring_pre>();
    run(1);
    return s;
  }
  // `num` is the place on the page, 0 to 2, not the method's row, so the same slot stands for
  // another method after paging.
  option_HR& slot(int num) {
    for (option_HR* o : all<option_HR>())
      if (o->num == num) return *o;
    throw std::logic_error("no such slot");
  }
  arrow& right_arrow() {
    for (arrow* a : all<arrow>())
      if (a->val == 1) return *a;
    throw std::logic_error("no arrow");
  }
  // The method pictures drawn in the last frame, by frame.
  std::vector<int> pictures_drawn() {
    std::vector<int> out;
    // Coloured pictures are collected before grey ones, so the list follows the method order only
    // when every method on the page can be paid for.
    for (const char* name : {"spr_hiring_methods", "spr_hiring_methods_grey"})
      for (const DrawSpriteCmd& s : sprites_drawn(name)) out.push_back(s.frame);
    return out;
  }
};

TEST(HiringMethods, TheOfficeDecidesTheMethodsAndTheirPages) {
  struct Case {
    int office, methods, pages, buttons, arrows;
  };
  // Each office level adds two methods, and pages round up: 8 methods at 3 a page make 3 pages. No
  // more than three buttons are made, and arrows appear only when there is more than one page.
  for (Case c : {Case{0, 2, 1, 2, 0}, Case{1, 4, 2, 3, 2}, Case{2, 6, 2, 3, 2}, Case{3, 8, 3, 3, 2}}) {
    Methods t;
    hiring_pre& s = t.open(c.office);
    EXPECT_EQ(s.available, c.methods) << "office " << c.office;
    EXPECT_EQ(s.a_available.size(), static_cast<std::size_t>(c.methods));
    EXPECT_EQ(s.maxVal, c.pages);
    EXPECT_EQ(t.world().count<option_HR>(), c.buttons);
    EXPECT_EQ(t.world().count<arrow>(), c.arrows);
    EXPECT_EQ(t.world().count<red_cross>(), 1);
    EXPECT_EQ(t.world().count<info>(), 0);
    EXPECT_EQ(t.game().g.g_pause, 1);
  }
}

TEST(HiringMethods, EachPageShowsItsMethodsAndLeavesTheRestEmpty) {
  struct Case {
    int office, page;
    std::vector<int> pictures;
    std::vector<std::string> prices;
  };
  // A page starts at method 3 × page. Office 3 has 8 methods, so page 2 starts at 6 and shows 6
  // and 7, leaving its third slot empty.
  for (const Case& c : {Case{0, 0, {0, 1}, {"$50", "$200"}}, Case{1, 0, {0, 1, 2}, {"$50", "$200", "$500"}},
                        Case{1, 1, {3}, {"$1000"}}, Case{3, 2, {6, 7}, {"$8000", "$16000"}}}) {
    Methods t;
    // Enough for the dearest method at 16000, so no picture turns grey and the order of the list
    // holds.
    t.set_money(100000);
    hiring_pre& s = t.open(c.office);
    for (int p = 0; p < c.page; ++p) t.click(t.right_arrow());
    ASSERT_EQ(s.viewing, c.page);
    EXPECT_EQ(t.pictures_drawn(), c.pictures) << "office " << c.office << " page " << c.page;
    std::vector<std::string> prices;
    for (const DrawTextCmd& d : t.texts())
      if (d.text[0] == '$' && d.color == colour::yellow) prices.push_back(d.text);
    EXPECT_EQ(prices, c.prices);
  }
}

TEST(HiringMethods, AnEmptySlotOnlyClicks) {
  Methods t;
  t.set_money(100000);
  t.open(1);
  // Office 1 has four methods, so the second page holds only method 3, in slot 0. Slot 1 would be
  // method 4, which this office does not have.
  t.click(t.right_arrow());
  const int clicks = t.times_played("snd_button_00");
  t.click(t.slot(1));
  EXPECT_EQ(t.times_played("snd_button_00"), clicks + 1);
  EXPECT_EQ(t.money(), 100000);
  EXPECT_TRUE(t.world().exists<hiring_pre>());
  EXPECT_FALSE(t.world().exists<hiring>());
}

TEST(HiringMethods, AMethodThatCannotBePaidForIsGreyAndBuysNothing) {
  Methods t;
  // One dollar short of Posters at 200 but enough for Friends at 50, so the same frame shows one
  // picture of each kind.
  t.set_money(199);
  t.open(0);
  EXPECT_EQ(t.sprites_drawn("spr_hiring_methods").size(), 1u) << "Friends for 50";
  ASSERT_EQ(t.sprites_drawn("spr_hiring_methods_grey").size(), 1u) << "Posters for 200";
  EXPECT_EQ(t.sprites_drawn("spr_hiring_methods_grey")[0].frame, 1);
  t.click(t.slot(1));
  EXPECT_EQ(t.money(), 199);
  EXPECT_EQ(t.game().ga_yr_report.num(yr_report::misc), 0);
  EXPECT_TRUE(t.world().exists<hiring_pre>());
  EXPECT_FALSE(t.world().exists<hiring>());
}

TEST(HiringMethods, BuyingWithExactlyThePricePaysItAndOpensTheInterviews) {
  Methods t;
  Game& g = t.game();
  // Money equal to the price is enough, and the balance may reach 0.
  t.set_money(200);
  t.open(0);
  t.click(t.slot(1));
  EXPECT_EQ(t.money(), 0);
  EXPECT_EQ(g.ga_yr_report.num(yr_report::misc), 200);
  EXPECT_FALSE(t.world().exists<hiring_pre>());
  EXPECT_EQ(t.world().count<option_HR>(), 0);
  ASSERT_TRUE(t.world().exists<hiring>());
  // `hr` carries the row of the method bought, here 1 for Posters, over to the interview screen.
  EXPECT_EQ(t.world().first<hiring>()->hr, 1);
  t.run(1);
  EXPECT_EQ(t.world().count<arrow>(), 2) << "the interview screen's widgets come after the close routine";
  EXPECT_EQ(t.world().count<button>(), 1);
  EXPECT_EQ(t.world().count<red_cross>(), 1);
}

TEST(HiringMethods, AFullOfficeIsAnnouncedButStillPays) {
  Methods t;
  Game& g = t.game();
  // The staff count is raised to the limit before the screen opens, since the notice is expected
  // as soon as it has opened. It does not block the purchase: 1000 - 50 leaves 950.
  g.ga_player.set(player::staff_count, g.g.maxStaff);
  t.set_money(1000);
  t.open(0);
  ASSERT_EQ(t.world().count<info>(), 1);
  EXPECT_EQ(t.world().first<info>()->message, 1);
  t.click(t.slot(0));
  EXPECT_EQ(t.money(), 950);
  EXPECT_EQ(g.ga_yr_report.num(yr_report::misc), 50);
  EXPECT_TRUE(t.world().exists<hiring>());
}

TEST(HiringMethods, TheMethodTableAndItsLevelOdds) {
  const Table t = make_hiring_pre_table();
  ASSERT_EQ(t.rows(), 8);
  ASSERT_EQ(t.cols(), 11);
  struct Row {
    const char* name;
    int price, office, most, attempts;
    std::array<int, 4> odds;  // percent of the rolls 1..100 giving levels 0 to 3
  };
  // The order matters: the position in this list is the row in the table, and also the number by
  // which a bought method is known.
  const std::array<Row, 8> expected{{
      {"Friends", 50, 0, 3, 4, {100, 0, 0, 0}},
      {"Posters", 200, 0, 3, 4, {50, 50, 0, 0}},
      {"Online Forum", 500, 1, 4, 5, {25, 75, 0, 0}},
      {"Local Ad", 1000, 1, 4, 5, {0, 50, 50, 0}},
      {"Radio Ad", 2000, 2, 4, 5, {0, 25, 75, 0}},
      {"Internet Ad", 4000, 2, 4, 5, {0, 0, 100, 0}},
      {"Social Media", 8000, 3, 4, 5, {0, 0, 75, 25}},
      {"Job Site", 16000, 3, 6, 6, {0, 0, 50, 50}},
  }};
  for (int r = 0; r < 8; ++r) {
    const Row& e = expected[static_cast<std::size_t>(r)];
    EXPECT_EQ(t.text(r, hiring_pre_col::name), e.name);
    EXPECT_EQ(t.num(r, hiring_pre_col::price), e.price);
    EXPECT_EQ(t.num(r, hiring_pre_col::office_level), e.office);
    EXPECT_EQ(t.num(r, hiring_pre_col::most), e.most);
    EXPECT_EQ(t.num(r, hiring_pre_col::attempts), e.attempts);
    EXPECT_FALSE(t.text(r, hiring_pre_col::description).empty());
    std::array<int, 4> odds{};
    // Every roll from 1 to 100 is tried once, so the counts are exact percentages and need no
    // random sampling. For Posters, 50 rolls give level 0 and 50 give level 1. The level is used
    // as an index, so it has to lie between 0 and 3.
    for (int roll = 1; roll <= 100; ++roll)
      ++odds[static_cast<std::size_t>(hiring_level_for_roll(t, r, roll))];
    EXPECT_EQ(odds, e.odds) << e.name;
  }
}

}  // namespace
}  // namespace cf

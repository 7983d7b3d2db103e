/*
 * Checks the screen where a recruitment method is bought, and the table of methods behind it. The
 * screen tests fix the office level and the money, open the screen, press slots or arrows, and
 * then read the money, the year's report and which screen is open. A purchase closes this screen
 * and opens the interviews with the chosen method. The last part states the table's rules as one
 * function, runs it on the built table and then on deliberately damaged ones, so that each rule is
 * shown to catch its fault.
 */
#include "menus/hiring_methods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/hiring.h"
#include "menus/screen_fixture.h"
#include "menus/screens.h"
#include "model/company.h"
#include "model/hiring_table.h"
#include "model/roster.h"
#include "support/table_rules.h"
#include "ui/palette.h"

namespace cf {
namespace {

struct Methods : test::ScreenGame {
  hiring_pre& open(int office_level) {
    // Set before the screen opens, since the office level decides how many methods and pages it
    // has.
    game().ga_player.set(player::office, office_level);
    open_hiring_methods(game());
    hiring_pre& s = *world().first<hiring_pre>();
    run(1);
    return s;
  }
  option_HR& slot(int num) {
    for (option_HR* o : all<option_HR>())
      if (o->num == num) return *o;
    // Thrown because a slot may have no button at all: the shed's two methods have only slots 0
    // and 1.
    throw std::logic_error("no such slot");
  }
  arrow& right_arrow() {
    for (arrow* a : all<arrow>())
      if (a->val == 1) return *a;
    throw std::logic_error("no arrow");
  }
  // The method pictures drawn in the last frame, by frame.
  std::vector<int> pictures_drawn() {
    // Coloured pictures are listed before grey ones, so the result follows the order of the slots
    // only when the page does not mix the two.
    std::vector<int> out;
    for (const char* name : {"spr_hiring_methods", "spr_hiring_methods_grey"})
      for (const DrawSpriteCmd& s : sprites_drawn(name)) out.push_back(s.frame);
    return out;
  }
};

TEST(HiringMethods, TheOfficeDecidesTheMethodsAndTheirPages) {
  struct Case {
    int office, methods, pages, buttons, arrows;
  };
  // An office offers 2 * (office + 1) methods, three to a page: 8 methods at office 3 need 3
  // pages. The first page has a button for each method up to three, and arrows appear only when
  // there is more than one page.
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
  for (const Case& c : {Case{0, 0, {0, 1}, {"$50", "$200"}}, Case{1, 0, {0, 1, 2}, {"$50", "$200", "$500"}},
                        Case{1, 1, {3}, {"$1000"}}, Case{3, 2, {6, 7}, {"$8000", "$16000"}}}) {
    Methods t;
    // Enough for the dearest method shown, 16000, so no picture is grey and the list keeps the
    // order of the page.
    t.set_money(100000);
    hiring_pre& s = t.open(c.office);
    // The screen opens on page 0, so as many presses as the page number lead to it.
    for (int p = 0; p < c.page; ++p) t.click(t.right_arrow());
    ASSERT_EQ(s.viewing, c.page);
    EXPECT_EQ(t.pictures_drawn(), c.pictures) << "office " << c.office << " page " << c.page;
    std::vector<std::string> prices;
    // Only yellow texts beginning with a dollar sign are taken as prices, and they are kept in the
    // order drawn.
    for (const DrawTextCmd& d : t.texts())
      if (d.text[0] == '$' && d.color == colour::yellow) prices.push_back(d.text);
    EXPECT_EQ(prices, c.prices);
  }
}

TEST(HiringMethods, AnEmptySlotOnlyClicks) {
  Methods t;
  t.set_money(100000);
  t.open(1);
  // Office 1 has four methods, so its second page holds method 3 in slot 0 and leaves slot 1
  // empty, though its button is still there to press.
  t.click(t.right_arrow());
  // Counted after the page turn, so the difference below belongs to the press on the slot alone.
  const int clicks = t.times_played("snd_button_00");
  t.click(t.slot(1));
  EXPECT_EQ(t.times_played("snd_button_00"), clicks + 1);
  EXPECT_EQ(t.money(), 100000);
  EXPECT_TRUE(t.world().exists<hiring_pre>());
  EXPECT_FALSE(t.world().exists<hiring>());
}

TEST(HiringMethods, AMethodThatCannotBePaidForIsGreyAndBuysNothing) {
  Methods t;
  // One short of the Posters' 200 but enough for Friends at 50, so the page shows one picture of
  // each kind.
  t.set_money(199);
  t.open(0);
  EXPECT_EQ(t.sprites_drawn("spr_hiring_methods").size(), 1u) << "Friends for 50";
  ASSERT_EQ(t.sprites_drawn("spr_hiring_methods_grey").size(), 1u) << "Posters for 200";
  EXPECT_EQ(t.sprites_drawn("spr_hiring_methods_grey")[0].frame, 1);
  t.click(t.slot(1));
  EXPECT_EQ(t.money(), 199);
  // Neither the money nor the year's miscellaneous costs may move when the purchase is turned
  // down.
  EXPECT_EQ(t.game().ga_yr_report.num(yr_report::misc), 0);
  EXPECT_TRUE(t.world().exists<hiring_pre>());
  EXPECT_FALSE(t.world().exists<hiring>());
}

TEST(HiringMethods, BuyingWithExactlyThePricePaysItAndOpensTheInterviews) {
  Methods t;
  Game& g = t.game();
  // Exactly the price must be enough: 200 - 200 leaves 0, and the same 200 is entered in the
  // year's report.
  t.set_money(200);
  t.open(0);
  t.click(t.slot(1));
  EXPECT_EQ(t.money(), 0);
  EXPECT_EQ(g.ga_yr_report.num(yr_report::misc), 200);
  EXPECT_FALSE(t.world().exists<hiring_pre>());
  EXPECT_EQ(t.world().count<option_HR>(), 0);
  ASSERT_TRUE(t.world().exists<hiring>());
  // The interview screen receives the index of the method bought, here 1 for slot 1 of the first
  // page.
  EXPECT_EQ(t.world().first<hiring>()->hr, 1);
  t.run(1);
  EXPECT_EQ(t.world().count<arrow>(), 2) << "the interview screen's widgets come after the close routine";
  EXPECT_EQ(t.world().count<button>(), 1);
  EXPECT_EQ(t.world().count<red_cross>(), 1);
}

TEST(HiringMethods, AFullOfficeIsAnnouncedButStillPays) {
  Methods t;
  Game& g = t.game();
  // The staff count is raised to the limit before opening, because the notice is expected as soon
  // as the screen is up.
  g.ga_player.set(player::staff_count, g.g.maxStaff);
  t.set_money(1000);
  t.open(0);
  ASSERT_EQ(t.world().count<info>(), 1);
  EXPECT_EQ(t.world().first<info>()->message, 1);
  // The notice does not block the slot: Friends costs 50, so 1000 falls to 950.
  t.click(t.slot(0));
  EXPECT_EQ(t.money(), 950);
  EXPECT_EQ(g.ga_yr_report.num(yr_report::misc), 50);
  EXPECT_TRUE(t.world().exists<hiring>());
}

// The mean level of the applicants a method's rolls 1..100 bring.
double mean_level(const Table& t, int method) {
  double sum = 0;
  // Each roll counts once, so this is the exact mean for equally likely rolls and the comparison
  // of methods involves no chance.
  for (int roll = 1; roll <= 100; ++roll) sum += hiring_level_for_roll(t, method, roll);
  return sum / 100;
}

// What the recruitment methods must hold for the hiring screens: every roll finds a level; the
// methods come in the order of the office that offers them, two more with each office, each dearer
// than the one before and bringing better applicants; and a purchase yields no more applicants
// than it makes attempts or the interviews can list.
std::vector<std::string> method_rules_broken(const Table& t) {
  test::RulesBroken r;
  r.rule("one row a method", t.rows() == hiring_pre_col::kRows);
  for (int m = 0; m < t.rows(); ++m) {
    double highest = 0;
    // The highest threshold has to reach 100, or the rolls above it would match no level. The
    // maximum is used, so the thresholds need not rise from level to level.
    for (int l = 0; l < roster::kLevels; ++l)
      highest = std::max(highest, t.num(m, hiring_pre_col::threshold0 + l));
    r.rule("every roll finds a level", highest >= 100);
    const double office = t.num(m, hiring_pre_col::office_level);
    // The first method must belong to office 0. Later ones may share the office of the row before
    // but not fall below it, as the methods come in pairs.
    r.rule("methods in the order of the office that offers them",
           office >= 0 && office < office::kRows &&
               (m == 0 ? office == 0 : office >= t.num(m - 1, hiring_pre_col::office_level)));
    const double most = t.num(m, hiring_pre_col::most);
    r.rule("a purchase yields what its attempts and the interviews can",
           most >= 1 && most <= t.num(m, hiring_pre_col::attempts) && most <= kMaxApplicants);
    r.rule("every method named and described",
           !t.text(m, hiring_pre_col::name).empty() && !t.text(m, hiring_pre_col::description).empty());
    // The rules below compare a method with the one before it, which row 0 does not have.
    if (m == 0) continue;
    r.rule("dearer methods one after another",
           t.num(m, hiring_pre_col::price) > t.num(m - 1, hiring_pre_col::price));
    r.rule("dearer methods bring better applicants", mean_level(t, m) > mean_level(t, m - 1));
  }
  for (int k = 0; k < office::kRows; ++k) {
    int offered = 0;
    // Counts the methods of this office and of all lower ones, so the totals must be 2, 4, 6 and
    // 8.
    for (int m = 0; m < t.rows(); ++m) offered += t.num(m, hiring_pre_col::office_level) <= k ? 1 : 0;
    r.rule("every office offers two methods more", offered == 2 * (k + 1));
  }
  return std::move(r).names();
}

TEST(HiringMethods, DearerMethodsBringBetterApplicants) {
  const Table built = make_hiring_pre_table();
  // The undamaged table has to pass first; otherwise a rule reported for a damaged one would prove
  // nothing.
  test::expect_keeps_every_rule(built, method_rules_broken);
  constexpr int level0 = hiring_pre_col::threshold0;
  // Each entry holds a label, one change to the table and the rule that must report it. The rule's
  // text has to match the name used in method_rules_broken, so rewording one means changing both.
  test::expect_each_fault_caught(
      built,
      {{"Posters' thresholds swapped", [](Table& t) { t.set(1, level0, 50), t.set(1, level0 + 1, 100); },
        "dearer methods bring better applicants"},
       {"Internet Ad's 100 typed 10", [](Table& t) { t.set(5, level0 + 2, 10); }, "every roll finds a level"},
       {"Radio Ad offered in the shed", [](Table& t) { t.set(4, hiring_pre_col::office_level, 0); },
        "methods in the order of the office that offers them"},
       {"the station's methods offered one office early",
        [](Table& t) {
          // Moving methods 6 and 7 to office 2 keeps the order intact but gives that office 8
          // methods in place of 6, so only the count can notice it.
          t.set(6, hiring_pre_col::office_level, 2), t.set(7, hiring_pre_col::office_level, 2);
        },
        "every office offers two methods more"},
       {"Local Ad at Online Forum's price", [](Table& t) { t.set(3, hiring_pre_col::price, 500); },
        "dearer methods one after another"},
       {"Job Site yielding seven", [](Table& t) { t.set(7, hiring_pre_col::most, 7); },
        "a purchase yields what its attempts and the interviews can"},
       {"Friends without a description",
        [](Table& t) { t.set(0, hiring_pre_col::description, std::string()); },
        "every method named and described"}},
      method_rules_broken);
  // The odds at either end: the cheapest method finds only beginners, the dearest half of the best.
  for (int roll : {1, 100}) EXPECT_EQ(hiring_level_for_roll(built, 0, roll), 0);
  // Rolls 50 and 51 lie on either side of the threshold: level 3 includes 50, so it takes exactly
  // half of the hundred rolls.
  EXPECT_EQ(hiring_level_for_roll(built, 7, 50), 3);
  EXPECT_EQ(hiring_level_for_roll(built, 7, 51), 2);
}

}  // namespace
}  // namespace cf

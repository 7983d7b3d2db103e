/*
 * Checks the tables a new company starts with, then holds the office and training plan tables to
 * the rules that make progress through them work. Each of those two tables has a function that
 * returns the names of the rules it breaks. The function must return nothing for the table as
 * built, and must name the expected rule for each table spoiled on purpose. A further test follows
 * which offices stay on offer after a move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "model/actions.h"
#include "model/company.h"
#include "model/staff.h"
#include "model/training_plans.h"
#include "support/table_rules.h"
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
  // Month names start at entry 30, so a month's entry is its number plus 29: January is 30 and
  // December 41.
  EXPECT_EQ(g.ga_txt.text(0, 4 + 29), "Apr") << "month 4 is entry 33";
  const char* months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(g.ga_txt.text(0, m + 29), months[m - 1]);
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

// What the office table must hold for moving up to make sense: every office dearer and bigger than
// the one before, its level shown as its rating, and only the offices beyond the first on offer.
std::vector<std::string> office_rules_broken(const Table& o) {
  test::RulesBroken r;
  r.rule("one row an office", o.rows() == office::kRows);
  for (int i = 0; i < o.rows(); ++i) {
    r.rule("every office is named and described",
           !o.text(i, office::name).empty() && !o.text(i, office::description).empty());
    // The rating counts from 0 and the number below from 1, so row 2 must hold a rating of 2 and a
    // number of 3.
    r.rule("the rating shows the office's level", o.num(i, office::hr_rating) == i);
    r.rule("offices count from 1", o.num(i, office::number) == i + 1);
    r.rule("a new game offers every office but the first",
           o.num(i, office::available) == (i == office::kFirst ? 0 : 1));
    // An agent needs a staff slot as well as a desk, so desks beyond kSlots could not be filled.
    r.rule("no office seats more than the staff slots",
           o.num(i, office::desks) >= 1 && o.num(i, office::desks) <= staff::kSlots);
    // The first office has none before it; the rules below read row i - 1.
    if (i == 0) continue;
    r.rule("deposits rise with the office", o.num(i, office::deposit) > o.num(i - 1, office::deposit));
    r.rule("rents rise with the office", o.num(i, office::rent) > o.num(i - 1, office::rent));
    r.rule("desks rise with the office", o.num(i, office::desks) > o.num(i - 1, office::desks));
  }
  // Together with the strict rise in desks, this means that only the last office can hold a full
  // staff.
  r.rule("the last office seats a full staff", o.num(o.rows() - 1, office::desks) == staff::kSlots);
  return std::move(r).names();
}

TEST(Company, TheOfficeTableMovesUp) {
  const Table built = make_office_table();
  test::expect_keeps_every_rule(built, office_rules_broken);
  // Each change breaks the named rule through the neighbouring rows or the row's own index.
  // Swapping the deposits, for example, puts 10000 at office 1 and 2500 at office 2, so they fall
  // where they must rise.
  test::expect_each_fault_caught(
      built,
      {{"the luxury office renting for less than the office", [](Table& o) { o.set(2, office::rent, 200); },
        "rents rise with the office"},
       {"two deposits swapped",
        [](Table& o) { o.set(1, office::deposit, 10000), o.set(2, office::deposit, 2500); },
        "deposits rise with the office"},
       {"the station with the luxury office's desks", [](Table& o) { o.set(3, office::desks, 6); },
        "desks rise with the office"},
       {"a station of ten desks", [](Table& o) { o.set(3, office::desks, 10); },
        "no office seats more than the staff slots"},
       {"the shed on offer in a new game", [](Table& o) { o.set(0, office::available, 1); },
        "a new game offers every office but the first"},
       {"the ratings counted from 1",
        [](Table& o) {
          for (int i = 0; i < office::kRows; ++i) o.set(i, office::hr_rating, i + 1);
        },
        "the rating shows the office's level"}},
      office_rules_broken);
  // The shed's rent is the first bill of every game.
  EXPECT_EQ(built.num(office::kFirst, office::rent), 100);
  EXPECT_EQ(built.text(3, office::name), "SPACE STATION");
  EXPECT_EQ(built.text(1, office::description), "We're moving up in the Sales world~!");
}

TEST(Company, AMoveTakesItsOfficeAndTheCheaperOnesOffTheOffer) {
  Table o = make_office_table();
  // A move to office 2 must clear rows 0 to 2 and leave row 3. Moving on to office 3 then leaves
  // nothing on offer.
  mark_offices_after_move(o, 2);
  EXPECT_EQ(o.num(0, office::available) + o.num(1, office::available) + o.num(2, office::available), 0);
  EXPECT_EQ(o.num(3, office::available), 1);
  mark_offices_after_move(o, 3);
  EXPECT_EQ(o.num(3, office::available), 0);
}

// What a training plan must be for the training screen and the save: it costs the agent energy
// and the company money, raises something and lowers nothing, never pays its energy back, stays
// within the gain the save's bound on a trained skill counts on, and starts locked.
std::vector<std::string> plan_rules_broken(const Table& t) {
  test::RulesBroken r;
  r.rule("one row a plan", t.rows() == training::kPlans);
  std::set<std::string> names;
  // Starts at infinity so that the first price read replaces it.
  double cheapest = std::numeric_limits<double>::infinity();
  for (int p = 0; p < t.rows(); ++p) {
    const double cost = t.num(p, training::energy_cost), price = t.num(p, training::price);
    r.rule("every plan costs energy", cost > 0);
    r.rule("every plan costs money", price > 0);
    bool raises = false;
    // Runs over the gain columns from gain_wor to gain_nrg, which have to stay next to one
    // another. A negative gain in any of them is refused, and one positive gain is enough for the
    // plan to count as raising something.
    for (int c = training::gain_wor; c <= training::gain_nrg; ++c) {
      r.rule("no plan lowers a skill", t.num(p, c) >= 0);
      raises = raises || t.num(p, c) > 0;
      // The energy gain is left out because it has its own, tighter bound below. The limit for the
      // skills grows with the cost: a plan costing 5 energy may give up to five times
      // kMostGainPerEnergy in each.
      if (c != training::gain_nrg)
        r.rule("no gain beyond the most a point of energy buys",
               t.num(p, c) <= training::kMostGainPerEnergy * cost);
    }
    r.rule("every plan raises something", raises);
    // Strictly less, so a gain equal to the cost fails too. Each session then leaves the agent
    // with less energy than before, and training cannot go on for ever without rest.
    r.rule("no plan gives back the energy it costs", t.num(p, training::gain_nrg) < cost);
    r.rule("every plan starts locked", t.num(p, training::unlocked) == 0);
    // An empty name is not added, so a nameless plan leaves the set one short, just as a repeated
    // name does. The single size check below covers both.
    if (!t.text(p, training::name).empty()) names.insert(t.text(p, training::name));
    cheapest = std::min(cheapest, price);
  }
  r.rule("every plan has a name of its own", names.size() == static_cast<std::size_t>(t.rows()));
  // kCheapestPlan is a constant kept apart from the table, and train_refusal turns down any
  // balance below it. A change to the lowest price has to be made in both places.
  r.rule("TRAIN lights from the cheapest plan's price", cheapest == kCheapestPlan);
  return std::move(r).names();
}

TEST(Company, EveryTrainingPlanCostsEnergyAndMoneyAndRaisesSomething) {
  const Table built = make_training_table();
  test::expect_keeps_every_rule(built, plan_rules_broken);
  // A fault may break more rules than the one named: with Coaching's energy cost at 0, its energy
  // gain is no longer below its cost either. Jogging costs 5 energy, so a gain of 6 is just past
  // what it takes. Raising Talking's price to 60 moves the lowest price in the table away from
  // kCheapestPlan.
  test::expect_each_fault_caught(
      built,
      {{"Coaching without its energy cost", [](Table& t) { t.set(6, training::energy_cost, 0); },
        "every plan costs energy"},
       {"a plan for nothing", [](Table& t) { t.set(5, training::price, 0); }, "every plan costs money"},
       {"Rapport's gains lost", [](Table& t) { t.set(1, 4, 0), t.set(1, 5, 0); },
        "every plan raises something"},
       {"a gain typed negative", [](Table& t) { t.set(2, 3, -6); }, "no plan lowers a skill"},
       {"Coaching's gain typed 90", [](Table& t) { t.set(6, 5, 90); },
        "no gain beyond the most a point of energy buys"},
       {"Jogging giving more energy than it takes", [](Table& t) { t.set(4, training::gain_nrg, 6); },
        "no plan gives back the energy it costs"},
       {"Talking unlocked in a new game", [](Table& t) { t.set(0, training::unlocked, 1); },
        "every plan starts locked"},
       {"two plans named alike", [](Table& t) { t.set(3, training::name, std::string("Rapport")); },
        "every plan has a name of its own"},
       {"Talking dearer than TRAIN's threshold", [](Table& t) { t.set(0, training::price, 60); },
        "TRAIN lights from the cheapest plan's price"}},
      plan_rules_broken);
}

}  // namespace
}  // namespace cf

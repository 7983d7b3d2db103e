/*
 * Runs the company's deeds (hiring, firing, buying a hiring method, training, moving office)
 * against their refusal functions. A refusal function reads a const Game and names a reason; the
 * deed must give the same reason and leave the tables and the money untouched. check() drives most
 * of these pairs from case tables, building a new company for each case and stopping short of the
 * deed where no refusal is expected. Accepted deeds are then done once on their own company, and
 * their effects followed through the staff, roster, player and report tables. The setups write
 * table cells directly, so a case can reach a state without playing up to it.
 */
#include "model/actions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "model/company.h"
#include "model/game.h"
#include "model/hiring_table.h"
#include "model/roster.h"
#include "model/staff.h"
#include "model/training_plans.h"
#include "support/test_game.h"

namespace cf {
namespace {

// A company in the shed (two desks, $500), with what a case sets up on top.
struct Company {
  // Must stay declared before g: members are initialised in declaration order, and g is bound to
  // the game that t holds.
  test::TestGame t;
  Game& g = t.game();
  void money(double m) { g.ga_player.set(player::money, m); }
  int agent(int row) { return take_on(g, row); }
};

// Every change of any table, counted: a refusal leaves it where it was.
std::uint64_t writes(const Game& g) {
  // One total is enough to spot a write anywhere, as long as a table's count only goes up.
  std::uint64_t n = 0;
  for (const Table* t : g.tables()) n += t->changes();
  return n;
}

// One line of a case table. setup runs on a new company, then the same index goes to the refusal
// function and to the deed, so both answer about the same thing.
struct Case {
  const char* what;
  std::function<void(Company&)> setup;
  int at;  // the row, slot, method or office asked about
  Refusal expected;
};

// Each deed refuses for its reasons, in its order, and a refused deed writes nothing at all.
void check(const std::vector<Case>& cases, const std::function<Refusal(const Game&, int)>& refusal,
           const std::function<Refusal(Game&, int)>& deed) {
  for (const Case& c : cases) {
    // Built inside the loop so that no case inherits the agents or money of the one before.
    Company k;
    c.setup(k);
    EXPECT_EQ(refusal(k.g, c.at), c.expected) << c.what;
    // An accepted deed would write tables and spend money, so the checks below cannot apply to it.
    // Accepted deeds are followed in the tests' own bodies instead.
    if (c.expected == Refusal::none) continue;
    // Taken after setup, which writes tables itself; a count taken earlier would blame the deed
    // for those writes.
    const std::uint64_t before = writes(k.g);
    const double money = k.g.money();
    EXPECT_EQ(deed(k.g, c.at), c.expected) << c.what;
    EXPECT_EQ(writes(k.g), before) << c.what << ": a refused deed wrote a table";
    EXPECT_EQ(k.g.money(), money) << c.what;
  }
}

const auto nothing = [](Company&) {};

// Row 0 asks a fee of 78, so 77 is the highest balance refused and 78 the lowest accepted. The
// case with row 0 hired, both desks taken and no money has three reasons at once, which fixes that
// hired_already is answered first.
TEST(Actions, HireRefusesAnEmptyEntryTheHiredAFullOfficeAndAFeeBeyondTheMoney) {
  check(
      {
          {"an empty entry", nothing, -1, Refusal::nobody},
          {"no such row", nothing, roster::kRows, Refusal::nobody},
          {"hired already", [](Company& k) { k.agent(3); }, 3, Refusal::hired_already},
          {"every desk taken", [](Company& k) { k.agent(1), k.agent(2); }, 0, Refusal::office_full},
          {"the staff count at the most",
           [](Company& k) { k.g.ga_player.set(player::staff_count, k.g.g.maxStaff); }, 0,
           Refusal::office_full},
          {"no slot vacant, whatever the count",
           [](Company& k) {
             // Lifts the desk limit above the number of slots and, further down, resets the count
             // to 0, so neither can cause the refusal. What remains is that no slot is vacant, and
             // that alone must give office_full.
             k.g.g.maxStaff = staff::kSlots + 1;
             // Starts at row 8 to leave row 0, the row asked about, unhired; otherwise
             // hired_already would be the answer.
             for (int r = 8; r < 8 + staff::kSlots; ++r) k.agent(r);
             k.g.ga_player.set(player::staff_count, 0);
           },
           0, Refusal::office_full},
          {"the fee one above the money", [](Company& k) { k.money(77); }, 0, Refusal::fee_beyond_money},
          {"hired already comes first, before full and poor",
           [](Company& k) { k.agent(0), k.agent(1), k.money(0); }, 0, Refusal::hired_already},
          {"the fee equal to the money", [](Company& k) { k.money(78); }, 0, Refusal::none},
      },
      hire_refusal, hire);
}

TEST(Actions, HireTakesTheLowestVacantSlotForTheFee) {
  Company k;
  Game& g = k.g;
  // Room for four, so the desk limit plays no part. The two agents fill slots 0 and 1, and firing
  // slot 0 leaves a gap below a filled slot; the hire must go into that gap and not into slot 2.
  g.g.maxStaff = 4;
  k.agent(8), k.agent(9);
  return_to_roster(g, 0);
  // Set after the setup steps, so the balance checked below depends on the hire alone: 1000 less
  // row 2's fee of 72 leaves 928.
  k.money(1000);
  g.ga_worker.set(2, staff::status, roster::status_listed);  // drawn for the interview
  ASSERT_EQ(hire(g, 2), Refusal::none);
  EXPECT_EQ(g.ga_staff.num(0, staff::roster_row), 2) << "into the slot freed by the firing";
  EXPECT_EQ(g.ga_staff.num(0, staff::status), roster::status_listed) << "copied before the row turned hired";
  EXPECT_EQ(g.ga_worker.num(2, staff::status), roster::status_hired);
  EXPECT_EQ(g.money(), 1000 - 72);
  EXPECT_EQ(g.ga_yr_report.num(yr_report::misc), 72);
  // Two taken on, one fired, one hired: 2 - 1 + 1 = 2.
  EXPECT_EQ(g.ga_player.num(player::staff_count), 2);
  EXPECT_EQ(hire(g, 2), Refusal::hired_already);
}

TEST(Actions, FiringRefusesAVacantSlotAndGivesTheRowBackFree) {
  check({{"a vacant slot", nothing, 0, Refusal::nobody},
         {"no such slot", nothing, staff::kSlots, Refusal::nobody},
         {"a slot above the filled one", [](Company& k) { k.agent(0); }, 1, Refusal::nobody}},
        fire_refusal, [](Game& g, int slot) {
          // The deed here is return_to_roster followed by a second fire_refusal, which supplies
          // the reason to compare. The slot is still vacant, so the reason is still nobody, and
          // the write count shows that returning a vacant slot changed nothing.
          return_to_roster(g, slot);
          return fire_refusal(g, slot);
        });

  Company k;
  k.agent(4);
  // Written to the staff slot only. Finding 55 in roster row 4 afterwards therefore shows that the
  // firing copies the agent's figures back to the row.
  k.g.ga_staff.set(0, staff::pitch, 55);  // trained
  ASSERT_EQ(fire_refusal(k.g, 0), Refusal::none);
  return_to_roster(k.g, 0);
  EXPECT_FALSE(slot_filled(k.g.ga_staff, 0));
  EXPECT_EQ(k.g.ga_staff.num(0, staff::roster_row), kNoInstance);
  EXPECT_EQ(k.g.ga_worker.num(4, staff::pitch), 55) << "the row keeps the training";
  EXPECT_EQ(k.g.ga_worker.num(4, staff::status), roster::status_free);
  EXPECT_EQ(k.g.ga_player.num(player::staff_count), 0);
}

TEST(Actions, AMethodOfABiggerOfficeOrBeyondTheMoneyIsNotBought) {
  const auto level_of = [](const Game& g, int m) {
    return g.ga_hiring_pre.num(m, hiring_pre_col::office_level);
  };
  // Finds the first method that needs an office above level 0, so the case does not depend on a
  // fixed row. It stays at -1 if there is none, and the assertion below then ends the test before
  // -1 is used as a row.
  int bigger = -1;
  Company probe;
  for (int m = 0; m < hiring_pre_col::kRows && bigger < 0; ++m)
    if (level_of(probe.g, m) > 0) bigger = m;
  ASSERT_GE(bigger, 0);
  // Read from the table so that the two boundary cases, price0 - 1 and price0, move with it. The
  // bigger office's method is asked about with a million in hand, to keep the price from being the
  // reason.
  const double price0 = probe.g.ga_hiring_pre.num(0, hiring_pre_col::price);
  check({{"no such method", nothing, hiring_pre_col::kRows, Refusal::nobody},
         {"a bigger office's", [](Company& k) { k.money(1e6); }, bigger, Refusal::not_offered_here},
         {"a price one above the money", [&](Company& k) { k.money(price0 - 1); }, 0,
          Refusal::price_beyond_money},
         {"the price equal to the money", [&](Company& k) { k.money(price0); }, 0, Refusal::none}},
        method_refusal, pay_for_method);

  Company k;
  // Exactly the price, so the balance must end at 0 and the whole price must appear in the report.
  k.money(price0);
  ASSERT_EQ(pay_for_method(k.g, 0), Refusal::none);
  EXPECT_EQ(k.g.money(), 0);
  EXPECT_EQ(k.g.ga_yr_report.num(yr_report::misc), price0);
}

// A trainable agent: a story win behind the company, plan 0 unlocked, money for it.
void ready_to_train(Company& k) {
  k.agent(0);  // energy 10
  // At stage 0 train_refusal answers no_plan_yet, so the stage has to be past it before energy or
  // money can decide.
  k.g.g.g_stage = 1;
  k.g.ga_training.set(0, training::unlocked, 1);
  k.money(1000);
}

TEST(Actions, TrainingRefusesBeforeTheFirstWinATiredAgentAndTooLittleMoney) {
  // Makes the agent trainable first and applies f last, so f can spoil one condition without being
  // overwritten. f is captured by value because the returned lambda outlives the parameter.
  const auto with = [](std::function<void(Company&)> f) {
    return [f](Company& k) { ready_to_train(k), f(k); };
  };
  struct TrainCase {
    Case c;
    bool opens;  // whether TRAIN's press opens the training screen all the same
  };
  // Being short of money is the one refusal here that still opens the training screen; the others
  // keep it shut. That second answer is why these cases have their own loop and do not go through
  // check().
  for (const TrainCase& tc : std::vector<TrainCase>{
           {{"a vacant slot", with([](Company&) {}), 1, Refusal::nobody}, false},
           {{"no win yet", with([](Company& k) { k.g.g.g_stage = 0; }), 0, Refusal::no_plan_yet}, false},
           {{"no energy", with([](Company& k) { k.g.ga_staff.set(0, staff::energy, 0); }), 0,
             Refusal::too_tired},
            false},
           {{"tired comes before poor",
             with([](Company& k) { k.g.ga_staff.set(0, staff::energy, 0), k.money(0); }), 0,
             Refusal::too_tired},
            false},
           {{"below the cheapest plan", with([](Company& k) { k.money(kCheapestPlan - 1); }), 0,
             Refusal::money_below_any_plan},
            true},
           {{"ready", with([](Company&) {}), 0, Refusal::none}, true},
       }) {
    Company k;
    tc.c.setup(k);
    const Refusal why = train_refusal(k.g, tc.c.at);
    EXPECT_EQ(why, tc.c.expected) << tc.c.what;
    EXPECT_EQ(opens_training(why), tc.opens) << tc.c.what;
  }
}

TEST(Actions, APlanRefusesWhenLockedBeyondTheMoneyOrTheAgentsEnergy) {
  // Plan 4, Jogging: $1000 and 5 energy.
  const auto jogging = [](std::function<void(Company&)> f) {
    // As in the test above, with plan 4 also unlocked. f runs last, so the locked case can lock
    // the plan again.
    return [f](Company& k) {
      ready_to_train(k);
      k.g.ga_training.set(4, training::unlocked, 1);
      f(k);
    };
  };
  // Fixes the plan at 4, leaving check()'s single index to mean the staff slot.
  const auto plan4 = [](const Game& g, int slot) { return plan_refusal(g, slot, 4); };
  const auto buy4 = [](Game& g, int slot) { return pay_for_plan(g, slot, 4); };
  check(
      {{"a vacant slot", jogging([](Company&) {}), 1, Refusal::nobody},
       {"locked", jogging([](Company& k) { k.g.ga_training.set(4, training::unlocked, 0); }), 0,
        Refusal::plan_locked},
       {"a price one above the money", jogging([](Company& k) { k.money(999); }), 0,
        Refusal::price_beyond_money},
       {"energy one below the cost", jogging([](Company& k) { k.g.ga_staff.set(0, staff::energy, 4); }), 0,
        Refusal::energy_below_cost},
       {"the price and the energy just enough",
        jogging([](Company& k) { k.money(1000), k.g.ga_staff.set(0, staff::energy, 5); }), 0, Refusal::none}},
      plan4, buy4);
  Company k;
  ready_to_train(k);
  // A plan number just outside either end of the table gets a refusal, even though slot 0 holds a
  // trainable agent.
  EXPECT_EQ(plan_refusal(k.g, 0, -1), Refusal::nobody);
  EXPECT_EQ(plan_refusal(k.g, 0, training::kPlans), Refusal::nobody);

  ASSERT_EQ(pay_for_plan(k.g, 0, 0), Refusal::none);  // Talking: $50, 1 energy
  // 1000 - 50 = 950 and 10 - 1 = 9. The price goes under training in the report, while hiring
  // fees, methods and deposits go under misc.
  EXPECT_EQ(k.g.money(), 950);
  EXPECT_EQ(k.g.ga_yr_report.num(yr_report::training), 50);
  EXPECT_EQ(k.g.ga_yr_report.num(yr_report::misc), 0);
  EXPECT_EQ(k.g.ga_staff.num(0, staff::energy), 9);
  EXPECT_EQ(k.g.ga_staff.num(0, staff::intro), 20) << "the gains come with the training event";
}

TEST(Actions, AMoveRefusesAnOfficeNotOnOfferAndADepositBeyondTheMoney) {
  // Office 1's deposit is 2500, so 2499 is refused and 2500 accepted. mark_offices_after_move
  // changes only what is on offer; with office 1 marked and no money both reasons hold, and the
  // offer must win.
  check(
      {{"no such office", nothing, office::kRows, Refusal::nobody},
       {"no office", nothing, -1, Refusal::nobody},
       {"the shed, where the company is", [](Company& k) { k.money(1e6); }, office::kFirst,
        Refusal::not_on_offer},
       {"one left behind", [](Company& k) { k.money(1e6), mark_offices_after_move(k.g.ga_office, 2); }, 1,
        Refusal::not_on_offer},
       {"not on offer comes before the money",
        [](Company& k) { k.money(0), mark_offices_after_move(k.g.ga_office, 1); }, 1, Refusal::not_on_offer},
       {"a deposit one above the money", [](Company& k) { k.money(2499); }, 1, Refusal::deposit_beyond_money},
       {"the deposit equal to the money", [](Company& k) { k.money(2500); }, 1, Refusal::none}},
      move_refusal, move_office);
}

TEST(Actions, AMovePaysTheDepositAndGoesToTheRoomWithNoCheaperOfficeOnOffer) {
  Company k;
  Game& g = k.g;
  // Office 2's deposit is 10000, which leaves 2000. Office 3 is then the only one still on offer.
  k.money(12000);
  ASSERT_EQ(move_office(g, 2), Refusal::none);
  EXPECT_EQ(g.money(), 2000);
  EXPECT_EQ(g.ga_yr_report.num(yr_report::misc), 10000);
  EXPECT_EQ(g.ga_player.num(player::office), 2);
  for (int r = 0; r < office::kRows; ++r)
    EXPECT_EQ(g.ga_office.num(r, office::available), r == 3 ? 1 : 0) << r;
  // The money and table changes are checked before any step runs; the room and its desk count are
  // read after one step.
  k.t.run(1);
  EXPECT_EQ(g.world.room_name(), "rm_02");
  EXPECT_EQ(g.g.maxStaff, 6) << "the new room's desks";
  EXPECT_EQ(move_office(g, 1), Refusal::not_on_offer) << "never back to a cheaper one";
}

}  // namespace
}  // namespace cf

/*
 * Tests the list of training plans for one agent, from paging to purchase. Unlocked plans are
 * shown three to a page; the first press on a plan selects it and previews its effect, and a
 * second press buys it if energy allows. Buying takes the price and the energy cost, closes the
 * screen and opens the training event, which then adds the gains. The Training fixture unlocks the
 * first plans in table order and hires one agent into slot 0.
 */
#include "menus/train_screen.h"

#include <gtest/gtest.h>

#include "floor/worker.h"
#include "menus/management_fixture.h"
#include "menus/train_event.h"
#include "model/company.h"
#include "model/training_plans.h"
#include "ui/palette.h"

namespace cf {
namespace {

constexpr int kTalking = 0, kOneToOne = 2, kJogging = 4;

struct Training : test::ManagementGame {
  explicit Training(int unlocked = 9) {
    for (int r = 0; r < unlocked; ++r) game().ga_training.set(r, training::unlocked, 1);
    hire({0});
    set_staff(0, staff::energy, 10);
    set_staff(0, staff::energy_max, 10);
  }
  train_screen& open() {
    train_screen& s = open_train_screen(game(), 0);
    run(1);
    return s;
  }
  // num is the button's place on the page, from 0 to 2, and not the plan: on page 1, button 1 is
  // plan 3 + 1 = 4. After a failed search the first button is returned just to have a valid
  // reference, so at least one must exist.
  train_option& button(int num) {
    for (train_option* o : all<train_option>())
      if (o->num == num) return *o;
    ADD_FAILURE() << "no button " << num;
    return *all<train_option>().front();
  }
  // The plans' names drawn this frame, top to bottom.
  std::vector<std::string> names_drawn() {
    // Collects the texts that equal a plan's name, in the order they were drawn.
    std::vector<std::string> out;
    for (const DrawTextCmd& t : texts())
      for (int r = 0; r < training::kPlans; ++r)
        if (t.text == game().ga_training.text(r, training::name)) out.push_back(t.text);
    return out;
  }
  double plan(int row, int col) { return game().ga_training.num(row, col); }
};

// One sign for each started group of three: 3 gives one, 5 gives two. A gain of 10 still gives 3,
// where rounding up alone would give 4.
TEST(TrainingPlans, PlusSignsGrowWithTheGainInThrees) {
  for (auto [gain, signs] : {std::pair{1.0, 1}, {2.0, 1}, {3.0, 1}, {5.0, 2}, {6.0, 2}, {9.0, 3}, {10.0, 3}})
    EXPECT_EQ(plus_signs(gain), signs) << gain;
}

TEST(TrainingScreen, ListsTheUnlockedPlansThreeToAPage) {
  struct Case {
    int unlocked;
    int pages;
    int buttons;
    int arrows;
    std::vector<std::vector<std::string>> names;  // per page
  };
  // Pages are the plans divided by three, rounded up, so 4 plans need 2. Buttons are counted on
  // the first page, and a single page has no arrows.
  const std::vector<Case> cases{
      {1, 1, 1, 0, {{"Talking"}}},
      {4, 2, 3, 2, {{"Talking", "Rapport", "One to One"}, {"Crib Sheets"}}},
      {9,
       3,
       3,
       2,
       {{"Talking", "Rapport", "One to One"},
        {"Crib Sheets", "Jogging", "Training Day"},
        {"Coaching", "Sprinting", "Paid Trainer"}}},
  };
  for (const Case& c : cases) {
    Training t(c.unlocked);
    train_screen& s = t.open();
    EXPECT_EQ(s.available, c.unlocked);
    EXPECT_EQ(s.maxVal, c.pages) << c.unlocked;
    EXPECT_EQ(t.world().count<train_option>(), c.buttons) << c.unlocked;
    EXPECT_EQ(t.world().count<arrow>(), c.arrows) << c.unlocked;
    EXPECT_EQ(t.world().count<red_cross>(), 1);
    for (std::size_t page = 0; page < c.names.size(); ++page) {
      if (page > 0) t.click(t.arrow_by(1));
      // A page turn changes the list during the click, and another frame makes sure the names read
      // are those of the new page.
      t.run(1);
      EXPECT_EQ(t.names_drawn(), c.names[page]) << c.unlocked << " page " << page;
    }
  }
  // The buttons stand in a column under the panel.
  Training t(3);
  train_screen& s = t.open();
  EXPECT_GT(t.button(0).y, s.y + drawn_height(s) / 2);
  EXPECT_EQ(t.button(1).y - t.button(0).y, t.button(0).sprite_height() + 2);
}

TEST(TrainingScreen, TheSelectionAndItsPreviewSurviveAPageTurnWithoutAHighlight) {
  Training t(4);
  t.open();
  t.click(t.button(2));
  train_screen& s = *t.world().first<train_screen>();
  EXPECT_EQ(s.selected, kOneToOne);
  t.run(1);
  // One to One: INT and CLO +6, two signs each.
  EXPECT_EQ(t.sprites_drawn("spr_plus_minus").size(), 4u);
  EXPECT_EQ(t.sprites_drawn("spr_train_option_selected").size(), 1u);
  // The second page holds only Crib Sheets, so no button there can carry the highlight, while the
  // preview belongs to the screen and stays.
  t.click(t.arrow_by(1));
  t.run(1);
  EXPECT_EQ(s.selected, kOneToOne);
  EXPECT_EQ(t.sprites_drawn("spr_plus_minus").size(), 4u);
  EXPECT_TRUE(t.sprites_drawn("spr_train_option_selected").empty());
  EXPECT_EQ(t.world().count<train_event>(), 0);
}

TEST(TrainingScreen, JoggingAtEnergyTwoShowsNoEnergyLeftAndCannotBeBought) {
  Training t(5);
  // The maximum is 10, so 2 fills 0.2 of the bar. Jogging costs 5, and the front layer, which
  // shows what would be left, stops at 0 instead of going below.
  t.set_staff(0, staff::energy, 2);
  train_screen& s = t.open();
  t.click(t.arrow_by(1));
  train_option& jogging = t.button(1);
  ASSERT_EQ(jogging.plan(), kJogging);
  t.click(jogging);
  EXPECT_EQ(s.selected, kJogging);
  EXPECT_EQ(s.front_layer(), 0);
  EXPECT_DOUBLE_EQ(s.back_layer(), 0.2);
  EXPECT_EQ(jogging.frame_drawn(), 1);
  ASSERT_TRUE(t.text("Jogging"));
  EXPECT_EQ(t.text("Jogging")->color, colour::grey);
  EXPECT_EQ(t.text("-5")->color, colour::red);
  // This second press would normally buy. Energy and money must both stay as they were.
  t.click(jogging);
  EXPECT_EQ(t.world().count<train_event>(), 0);
  EXPECT_EQ(t.staff(0, staff::energy), 2);
  EXPECT_EQ(t.money(), 500);
}

// The cost is drawn right-aligned beside the energy bar, at the height where the front layer ends:
// whatever the plan and whatever energy is left, its letters stand on the card's paper.
TEST(TrainingScreen, TheEnergyCostStandsInsideTheCard) {
  for (double energy : {10.0, 8.0, 1.0}) {
    Training t(9);
    t.set_staff(0, staff::energy, energy);
    train_screen& s = t.open();
    const Sprite* card = s.sprite();
    ASSERT_NE(card, nullptr);
    // x and y place the sprite's origin, so taking the origin away gives the card's left and top
    // edges.
    const double left = s.x - card->xorigin, top = s.y - card->yorigin;
    for (int page = 0; page < 3; ++page) {
      if (page > 0) t.click(t.arrow_by(1));
      for (int num = 0; num < 3; ++num) {
        // Each plan is pressed just once, which selects it and draws its cost. A second press
        // would buy it and close the screen in the middle of the loop.
        t.click(t.button(num));
        const int m = static_cast<int>(s.selected);
        const std::string label = "-" + std::to_string(static_cast<int>(t.plan(m, training::energy_cost)));
        const auto drawn = t.text(label);
        ASSERT_TRUE(drawn) << label;
        const Font* f = t.world().fonts().get(drawn->font);
        ASSERT_NE(f, nullptr);
        // With right alignment the text runs from x - w to x, and centring puts half its height
        // above and below y. These are the edges measured against the card.
        const double w = text_width(*f, label), h = f->height;
        // Right-aligned and centred on its point; the outline and one pixel of paper kept clear.
        EXPECT_GE(drawn->x - w, left + 2) << label << " at energy " << energy;
        EXPECT_GE(drawn->y - h / 2, top + 2) << label;
        EXPECT_LE(drawn->y + h / 2, top + card->height - 2) << label;
      }
    }
  }
}

TEST(TrainingScreen, TheSecondPressBuysAndExactlyThePriceInHandLeavesNothing) {
  Training t(1);
  train_screen& s = t.open();
  // The page is read now because the purchase removes the screen, and the event must remember it
  // for the way back.
  const int page = static_cast<int>(s.viewing);
  // The price of 50 is all the money there is, so an exact match has to be enough.
  t.set_money(t.plan(kTalking, training::price));
  t.click(t.button(0));
  EXPECT_EQ(t.money(), 50) << "the first press only selects";
  t.click(t.button(0));
  EXPECT_EQ(t.money(), 0);
  EXPECT_EQ(t.game().ga_yr_report.num(yr_report::training), 50);
  EXPECT_EQ(t.staff(0, staff::energy), 9);
  EXPECT_EQ(t.world().count<train_screen>() + t.world().count<train_option>() + t.world().count<red_cross>(),
            0);
  const train_event& e = t.only<train_event>();
  EXPECT_EQ(e.option, kTalking);
  EXPECT_EQ(e.viewing, 0);
  EXPECT_EQ(e.lastPage, page);
  EXPECT_EQ(t.game().g.g_pause, 1);
}

TEST(TrainingScreen, JoggingTakesItsCostBeforeItsGainAndTheAgentKeepsItUnderItsMaximum) {
  Training t(5);
  t.set_money(5000);
  // The agent has to be on the floor here, so that its own handling of energy takes part in the
  // result.
  ASSERT_TRUE(t.seat_everyone());
  t.open();
  t.click(t.arrow_by(1));
  t.click(t.button(1));
  t.click(t.button(1));
  // Only the cost has been taken so far: 10 - 5 = 5. The gain arrives with the event's first
  // frames.
  EXPECT_EQ(t.staff(0, staff::energy), 5);
  t.run(2);
  // The order shows in the result. Cost first gives 10 - 5 + 1 = 6, while a gain added first and
  // held at the maximum of 10 would end at 5.
  EXPECT_EQ(t.staff(0, staff::energy), 6) << "the gain comes after the cost";
  // Training changes the staff record alone, so roster row 0 still has the work rate the agent was
  // hired with and serves as the starting value.
  EXPECT_EQ(t.staff(0, staff::work_rate), t.game().ga_worker.num(0, staff::work_rate) + 5);
  // At its maximum before, the agent ends 4 below it.
  EXPECT_EQ(t.staff(0, staff::energy), t.staff(0, staff::energy_max) - 4);
}

}  // namespace
}  // namespace cf

/*
 * Checks the staff screen, its way into training, and firing. Agents are put straight into staff
 * slots, and the Staff fixture opens the screen, waits for its buttons and answers the firing
 * question. Firing ends the agent's call, hands the slot's record back to its roster row, clears
 * the slot and lowers the staff count. A no instead returns to the staff screen at its first
 * agent.
 */
#include "menus/staff_screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calendar/campaign.h"
#include "floor/bubble.h"
#include "menus/company_actions.h"
#include "menus/fire_confirm.h"
#include "menus/management_fixture.h"
#include "menus/menu.h"
#include "menus/train_screen.h"
#include "ui/pointer.h"

namespace cf {
namespace {

struct Staff : test::ManagementGame {
  // Opens the staff screen and waits for its buttons.
  staff_train& open() {
    staff_train& s = open_staff_train(game());
    run(staff_train::kWidgetDelay + 1);
    return s;
  }
  void fire_shown(bool yes) {
    click(only<button_fire>());
    run(1);  // the confirmation's buttons come a frame later
    // Leaves right after the click, since the answer removes both buttons and the rest of the list
    // would point at nothing. Falling out of the loop means that no button matched.
    for (confirm_fire_yesno* b : all<confirm_fire_yesno>())
      if (b->yes() == yes) return click(*b);
    ADD_FAILURE() << "no button";
  }
};

TEST(StaffScreen, PagesOverTheFilledSlotsOnlyInSlotOrder) {
  Staff t;
  t.hire({0, 1, 2, 3});
  // Empties slot 0, leaving slots 1 to 3 filled, so the pages and the slot numbers no longer line
  // up.
  ASSERT_EQ(fire(t.game(), 0), Refusal::none);
  staff_train& s = t.open();
  EXPECT_EQ(s.maxVal, 3);
  EXPECT_EQ(t.world().count<button_train>(), 1);
  EXPECT_EQ(t.world().count<red_cross>(), 1);
  EXPECT_EQ(t.world().count<arrow>(), 2);
  const button_train& train = t.only<button_train>();
  const button_fire& fire = t.only<button_fire>();
  EXPECT_GT(train.y, s.y + drawn_height(s) / 2);
  EXPECT_EQ(fire.y - train.y, train.sprite_height() + 8);

  std::vector<int> shown{s.slot_shown()};
  for (int i = 0; i < 3; ++i) {
    t.click(t.arrow_by(1));
    shown.push_back(s.slot_shown());
  }
  t.click(t.arrow_by(-1));
  shown.push_back(s.slot_shown());
  // Opens at slot 1, the first one filled. Three steps forward give 2, 3 and round to 1, and one
  // step back wraps to 3.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1, 3}));
  EXPECT_TRUE(t.text(t.game().ga_staff.text(3, staff::name))) << "the card shows the slot in view";
}

TEST(StaffScreen, TheCardAsksForTrainingUnlessTheAgentHasNoEnergyLeft) {
  struct Case {
    double energy;
    const char* line;
  };
  // Energy 1 is still enough to ask for training; the tired line needs 0.
  for (const Case& c : {Case{5, kReadyToTrain}, Case{1, kReadyToTrain}, Case{0, kTooTired}}) {
    Staff t;
    t.hire({0});
    t.set_staff(0, staff::energy, c.energy);
    t.open();
    EXPECT_TRUE(t.text(c.line)) << c.energy;
    EXPECT_EQ(t.game().g.g_pause, 1);
  }
}

TEST(StaffScreen, TrainOpensTheTrainingScreenOnlyPastTheFirstStoryAndWithEnergyLeft) {
  // A disabled TRAIN says why when the pointer rests on it; before the first story win it does
  // nothing, so it must not look live.
  struct Case {
    double stage, energy, money;
    // Kept apart because they differ in the third case: with too little money for any plan TRAIN
    // looks disabled, yet a press still opens the training screen.
    bool opens, looks_on;
    std::string why;
  };
  for (const Case& c :
       {Case{0, 5, 1000, false, false, "No plan yet: win a BONUS job#to unlock the first"},
        Case{1, 0, 1000, false, false, "Too tired to train"},
        Case{1, 5, 10, true, false, "Too little money for any plan"}, Case{1, 5, 50, true, true, ""}}) {
    Staff t;
    t.hire({0, 1});
    t.game().g.g_stage = c.stage;
    t.set_staff(1, staff::energy, c.energy);
    staff_train& s = t.open();
    // Moves to the second agent, so that agentViewing 1 below proves the slot in view was passed
    // on.
    t.click(t.arrow_by(1));
    t.set_money(c.money);
    // Gives the button a frame to take in the new money before its look is read.
    t.run(1);
    EXPECT_EQ(t.only<button_train>().looks_enabled(), c.looks_on)
        << c.stage << " " << c.energy << " " << c.money;
    const button_train& b = t.only<button_train>();
    t.world().set_pointer(Pointer{true, b.x, b.y, Pointer::kRestTicks});
    EXPECT_EQ(std::string(tooltip_now(t.game()).text.view()), c.why);
    t.click(t.only<button_train>());
    ASSERT_EQ(t.world().count<train_screen>(), c.opens ? 1 : 0);
    if (!c.opens) {
      // Looked up by id to show that the very same screen is still up, not a new one.
      EXPECT_TRUE(t.world().exists(s.id));
      continue;
    }
    EXPECT_EQ(t.world().first<train_screen>()->agentViewing, 1);
    EXPECT_EQ(
        t.world().count<staff_train>() + t.world().count<button_train>() + t.world().count<button_fire>(), 0);
  }
}

TEST(Firing, YesTakesTheAgentAndItsCallOffTheFloorAndFreesTheSlotAndTheRosterRow) {
  Staff t;
  Game& g = t.game();
  t.hire({3, 5});
  ASSERT_TRUE(t.seat_everyone());
  g.running.take(g.ga_camp, 9);
  worker* agent = agent_of_slot(g, 0);
  // Waits until the agent is in the middle of a call, because firing has to end that call too.
  ASSERT_TRUE(t.run_until([&] { return agent->agentCall != kNoInstance; }, 600));
  make_bubble(g, *agent_of_slot(g, 1), "Hello there", 1);
  const double desk = t.staff(0, staff::desk);
  // A value the roster row does not have yet, so finding it there later shows that the slot's
  // record was copied back.
  t.set_staff(0, staff::intro, 77);  // trained since it was hired
  const double energy = t.staff(0, staff::energy);
  // Read out now because the agent is gone after the firing and its pointer must not be used any
  // more.
  const double call = agent->agentCall;

  t.open();
  t.fire_shown(true);
  // No text is left on the floor, although the bubble was given to the agent of slot 1, who stays.
  EXPECT_EQ(t.world().count<text>(), 0);
  EXPECT_EQ(agent_of_slot(g, 0), nullptr);
  EXPECT_FALSE(t.world().exists(static_cast<int>(call)));
  EXPECT_NE(agent_of_slot(g, 1), nullptr);
  // The row takes the record back, skills and all, and can be drawn as an applicant again.
  EXPECT_EQ(g.ga_worker.num(3, staff::intro), 77);
  // The call has to end before the record is copied back, or the row would miss the energy it
  // cost.
  EXPECT_EQ(g.ga_worker.num(3, staff::energy), energy - 1) << "the call's end cost its energy";
  EXPECT_EQ(g.ga_worker.num(3, staff::status), roster::status_free);
  EXPECT_EQ(g.ga_staff.text(0, staff::name), "");
  EXPECT_EQ(g.ga_staff.text(0, staff::bio), "");
  // An empty slot holds -1 in its numbers and empty strings in its texts.
  EXPECT_EQ(t.staff(0, staff::intro), -1);
  EXPECT_EQ(t.staff(0, staff::energy_max), -1);
  EXPECT_EQ(t.staff(0, staff::roster_row), kNoInstance);
  // The desk stays with the slot, ready for the next agent hired into it.
  EXPECT_EQ(t.staff(0, staff::desk), desk);
  EXPECT_EQ(g.ga_player.num(player::staff_count), 1);
  EXPECT_EQ(t.world().count<fire_confirm>() + t.world().count<confirm_fire_yesno>(), 0);
  EXPECT_EQ(g.g.g_pause, 0);
}

TEST(Firing, AnAgentNotOnTheFloorIsFiredAllTheSame) {
  Staff t;
  Game& g = t.game();
  t.hire({4});
  // The agent was hired but never seated, so there is no instance to remove and the tables alone
  // must change.
  ASSERT_EQ(agent_of_slot(g, 0), nullptr);
  t.set_staff(0, staff::pitch, 55);
  ASSERT_EQ(fire(g, 0), Refusal::none);
  EXPECT_EQ(g.ga_staff.text(0, staff::name), "");
  EXPECT_EQ(g.ga_worker.num(4, staff::pitch), 55);
  EXPECT_EQ(g.ga_worker.num(4, staff::status), roster::status_free);
  EXPECT_EQ(g.ga_player.num(player::staff_count), 0);
}

TEST(Firing, FiringTheOnlyAgentDisablesTheMenusTrainEntry) {
  Staff t;
  t.hire({0});
  t.open();
  t.fire_shown(true);
  EXPECT_EQ(t.game().ga_player.num(player::staff_count), 0);
  t.click(*t.world().first<main>());
  t.run(1);
  option* train = nullptr;
  t.world().each<option>([&](option& o) {
    // Entry 2 of the menu is the one that leads to the staff screen.
    if (o.entry() == 2) train = &o;
  });
  ASSERT_NE(train, nullptr);
  EXPECT_FALSE(train->enabled());
  t.click(*train);
  EXPECT_EQ(t.world().count<staff_train>(), 0);
}

// "Fire this agent?" names the agent on a line of its own, and a name too long for the panel is
// cut short rather than drawn past it.
TEST(Firing, TheQuestionNamesTheAgentWithinThePanel) {
  // One name that fits and one of sixty wide letters that cannot.
  for (const std::string& name : {std::string("Priya"), std::string(60, 'W')}) {
    Staff t;
    t.hire({0});
    t.game().ga_staff.set(0, staff::name, name);
    t.open();
    t.click(t.only<button_fire>());
    t.run(1);
    const fire_confirm& f = t.only<fire_confirm>();
    std::optional<DrawTextCmd> q;
    for (const DrawTextCmd& d : t.texts())
      if (d.text.starts_with(std::string(kFireQuestion) + "#")) q = d;
    ASSERT_TRUE(q) << "no question names " << name;
    // Skips the question and the # that breaks the line, leaving the name as drawn.
    const std::string shown = q->text.substr(std::string(kFireQuestion).size() + 1);
    if (name.size() < 20) {
      EXPECT_EQ(shown, name);
    } else {
      EXPECT_TRUE(shown.ends_with("...") && shown.starts_with("WWW")) << shown;
    }
    const Font* font = t.world().fonts().get(t.game().fnt("fnt_mario"));
    ASSERT_NE(font, nullptr);
    // Measured in the font of the question, the name must leave 16 pixels of the panel's width
    // free.
    EXPECT_LE(text_width(*font, shown), drawn_width(f) - 16) << shown;
  }
}

TEST(Firing, NoReturnsToTheStaffScreenAtItsFirstAgent) {
  Staff t;
  t.hire({0, 1});
  t.open();
  // Moves off the first agent, so that coming back to slot 0 can be told from staying put.
  t.click(t.arrow_by(1));
  t.fire_shown(false);
  ASSERT_EQ(t.world().count<staff_train>(), 1);
  EXPECT_EQ(t.world().first<staff_train>()->slot_shown(), 0);
  EXPECT_EQ(t.world().count<confirm_fire_yesno>(), 0);
  EXPECT_EQ(t.game().ga_player.num(player::staff_count), 2);
  EXPECT_NE(t.game().ga_staff.text(1, staff::name), "");
  // The pause is checked after the reopened screen has had a frame to run.
  t.run(1);
  EXPECT_EQ(t.game().g.g_pause, 1);
}

}  // namespace
}  // namespace cf

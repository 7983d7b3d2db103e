// Escape over any screen that holds the game, then Continue: the game goes back to that screen
// still paused, and it stays paused for as long as the screen is up.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "calendar/campaign.h"
#include "calendar/outcome_screens.h"
#include "frontend/title_hooks.h"
#include "frontend/title_screen.h"
#include "frontend/tutorial.h"
#include "game/control.h"
#include "menus/fire_confirm.h"
#include "menus/hiring.h"
#include "menus/menu.h"
#include "menus/office_screen.h"
#include "menus/screens.h"
#include "menus/train_event.h"
#include "menus/train_screen.h"
#include "model/company.h"
#include "support/floor_fixture.h"
#include "ui/widgets.h"

namespace cf {
namespace {

// Pairs a way of opening a screen with the name exists_named looks up. That lookup is made before
// Escape and again after Continue, so object has to name something that stands for the whole life
// of the screen.
struct Modal {
  const char* name;
  std::function<void(Game&)> open;
  const char* object;  // what stands while it is up
};

TEST(ContinueOverAScreen, EveryScreenStillHoldsTheGameAfterEscapeAndContinue) {
  const std::vector<Modal> screens{
      {"the menu", [](Game& g) { g.world.first<main>()->on_press(); }, "option"},
      {"the campaign chooser", [](Game& g) { open_campaign_chooser(g); }, "choose_campaign"},
      {"the recruitment methods", [](Game& g) { open_hiring_methods(g); }, "hiring_pre"},
      {"the interviews", [](Game& g) { open_interviews(g, 0); }, "hiring"},
      {"the staff screen", [](Game& g) { open_staff_screen(g); }, "staff_train"},
      {"the firing question", [](Game& g) { open_fire_confirm(g, 0); }, "fire_confirm"},
      {"the training screen", [](Game& g) { open_train_screen(g, 0); }, "train_screen"},
      {"a training under way", [](Game& g) { open_train_event(g, kRoomCentreX, kRoomCentreY, 0, 0, 0); },
       "train_event"},
      {"the office screen", [](Game& g) { open_office_screen(g); }, "office_browse"},
      {"the move's confirmation",
       [](Game& g) { g.world.create<office_confirmation>(kRoomCentreX, kRoomCentreY).viewing = 1; },
       "office_confirmation"},
      {"the info panel", [](Game& g) { show_info(g, 0); }, "info"},
      {"a campaign won", [](Game& g) { open_success_screen(g, 10, 100, 50); }, "camp_success"},
      {"a campaign lost", [](Game& g) { open_failure_screen(g, kReasonOutOfTime); }, "camp_fail"},
      {"the yearly report", [](Game& g) { open_yearly_report(g); }, "yearly_report"},
      {"the guide's page",
       [](Game& g) {
         // The page opens by a press on the guide itself, and first() is dereferenced at once, so
         // the setting is turned on and the guide ensured before the press.
         g.g.g_setting_tutorial = 1;
         ensure_tutorial_guide(g);
         g.world.first<mrTutorial>()->on_press();
       },
       "mrTutorial"},
  };
  for (const Modal& m : screens) {
    // A new game for each screen keeps the pause and the open screen of one case out of the next.
    test::FloorGame t;
    Game& g = t.game();
    t.hire({24});
    ASSERT_TRUE(t.seat_everyone()) << m.name;
    t.take(10);
    t.run(5);
    t.run_in_step([&] { m.open(g); });
    t.run(5);
    // These two are preconditions: without the screen up and the pause set beforehand, the checks
    // after Continue would say nothing about Continue.
    ASSERT_TRUE(g.world.exists_named(m.object)) << m.name;
    ASSERT_EQ(g.g.g_pause, 1) << m.name;
    // Both are read while the game is already held, so the comparisons at the end can ask for
    // exact equality; one frame of play that moved either would show.
    const double day = g.calendar.day, deadline = g.running.campTimer;

    t.key(kKeyEscape);
    t.run(2);
    ASSERT_TRUE(title_screen_open(g)) << m.name;
    // The slot is pressed by role and not by position, so whatever button of the screen lies under
    // the slot plays no part here; the next test presses by coordinates.
    ASSERT_TRUE(press_title_slot(g, title_slot::continue_game)) << m.name;
    // The pause is checked on each of the 30 frames, because a pause that lapsed for one frame and
    // was then set again would pass a single check at the end.
    for (int f = 0; f < 30; ++f) {
      t.run(1);
      EXPECT_EQ(g.g.g_pause, 1) << m.name << ", frame " << f << " after Continue";
    }
    // The pause alone would also hold if the title had never closed. Only the title gone and the
    // screen still up show that it is the screen that holds the game.
    EXPECT_FALSE(title_screen_open(g)) << m.name;
    EXPECT_TRUE(g.world.exists_named(m.object)) << m.name << " is still up";
    EXPECT_EQ(g.calendar.day, day) << m.name << ": the calendar stood still";
    EXPECT_EQ(g.running.campTimer, deadline) << m.name << ": and so did the deadline";
  }
}

// Presses on the title screen reach only the title screen's family: a press on a slot over a
// screen's button (Settings over HIRE, Credits over FIRE or Take) or on the title's empty parts
// leaves the screen beneath as it was, its menu open and the game still, and presses nothing of it.
TEST(PressesOnTheTitleScreen, ReachNothingBeneathIt) {
  struct Case {
    const char* name;
    std::function<void(Game&)> open;
    const char* object;
  };
  const std::vector<Case> screens{
      {"the menu", [](Game& g) { g.world.first<main>()->on_press(); }, "option"},
      {"the interviews", [](Game& g) { open_interviews(g, 0); }, "hiring"},
      {"the staff screen", [](Game& g) { open_staff_screen(g); }, "staff_train"},
      {"the campaign chooser", [](Game& g) { open_campaign_chooser(g); }, "choose_campaign"},
      {"the info panel", [](Game& g) { show_info(g, 0); }, "info"},
  };
  for (const Case& c : screens) {
    // Each screen meets each of the three points in a game of its own, five times three runs,
    // since a press may change what the title shows.
    for (const auto& [what, px, py] : std::vector<std::tuple<const char*, double, double>>{
             {"an empty part", 128, 330}, {"the settings slot", 128, 260}, {"the credits slot", 127, 282}}) {
      test::FloorGame t;
      Game& g = t.game();
      t.hire({24});
      ASSERT_TRUE(t.seat_everyone());
      // A known balance well above nothing: a purchase or fee set off by the press would show as a
      // sum other than 5000.
      g.ga_player.set(player::money, 5000);
      t.run_in_step([&] { c.open(g); });
      t.run(5);
      ASSERT_TRUE(g.world.exists_named(c.object)) << c.name;
      t.key(kKeyEscape);
      t.run(2);
      ASSERT_TRUE(title_screen_open(g));
      // The day and the slot count are taken with the title already up, so only the press and its
      // one frame lie between them and the checks.
      const double day = t.game().calendar.day;
      const int slots = filled_slot_count(g.ga_staff);
      t.press(px, py);
      t.run(1);
      const std::string at = std::string(c.name) + ", a press on " + what;
      EXPECT_EQ(g.g.g_pause, 1) << at;
      EXPECT_EQ(t.game().calendar.day, day) << at << ": no frame of play";
      EXPECT_TRUE(g.world.exists_named(c.object)) << at << ": it is still up";
      EXPECT_EQ(g.money(), 5000) << at << ": nothing bought";
      EXPECT_EQ(filled_slot_count(g.ga_staff), slots) << at << ": nobody hired or fired";
      // No campaign is taken in this test, so an active one could only come from the press.
      EXPECT_FALSE(g.running.active()) << at << ": nothing taken";
      // A press that got only as far as the firing question would leave the slot count alone, so
      // the question itself is looked for too.
      EXPECT_FALSE(g.world.exists_named("fire_confirm")) << at;
    }
  }
}

}  // namespace
}  // namespace cf

// The invariants the monkey checks: each breach is caught, the ones that allow a frame only when
// they last into a second check, and the game's own waits are not taken for breaches.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/invariants.h"
#include "calendar/campaign.h"
#include "floor/call.h"
#include "floor/desk.h"
#include "floor/worker.h"
#include "frontend/title_hooks.h"
#include "frontend/title_screen.h"
#include "menus/office_screen.h"
#include "model/roster.h"
#include "model/staff.h"
#include "persist/save_file.h"
#include "support/test_game.h"
#include "ui/widgets.h"

namespace cf {
namespace {

// The game held with nothing up to hold it: the player's pause went without its resume.
void held_by_a_pause_that_went(Game& g) {
  g.player_holds = true;
  settle_the_pause(g);
  // The flag is cleared without a second settle, so the pause raised above stays up with nothing
  // left that holds it.
  g.player_holds = false;
}

// Fills the slot and sets the count together, because the two must agree: a count that differs
// from the filled slots is itself reported, at the first check, and would hide the breach a case
// is after.
void employ_slot0(Game& g) {
  fill_slot(g.ga_staff, g.ga_worker, 0);
  g.ga_player.set(player::staff_count, 1);
}

// One row of the table: `breach` spoils a game that has just passed a check, and `invariant` is a
// part of the name the checker must then report.
struct Case {
  const char* name;
  std::function<void(Game&)> breach;
  const char* invariant;  // "" when nothing is to be reported
  // True when the first of the two checks must stay silent. It is not read when `invariant` is
  // empty, as both checks must be silent then.
  bool allows_a_frame;
};

TEST(Invariants, EachBreachIsReportedAndOnlyOnceItLastsWhereAFrameIsAllowed) {
  const std::vector<Case> cases{
      {"energy above its maximum",
       [](Game& g) {
         employ_slot0(g);
         g.ga_staff.set(0, staff::energy, g.ga_staff.num(0, staff::energy_max) + 1);
       },
       "energy and mood", true},
      {"mood below 0",
       [](Game& g) {
         employ_slot0(g);
         g.ga_staff.set(0, staff::mood, -1);
       },
       "energy and mood", true},
      {"a screen up without the pause",
       [](Game& g) {
         show_info(g, 0);
         let_the_game_go(g);
       },
       "g_pause", true},
      {"the office confirmation, once it has placed its buttons, without the pause",
       [](Game& g) {
         g.world.create<office_confirmation>(kRoomCentreX, kRoomCentreY).viewing = 1;
         // These frames run before the pause is let go, so that the confirmation has its buttons
         // by the time of the check.
         for (int f = 0; f < 2; ++f) g.world.frame();
         let_the_game_go(g);
       },
       "g_pause", true},
      {"the title screen up without the pause",
       [](Game& g) {
         open_title_screen(g);
         show_info(g, 0);
         let_the_game_go(g);
       },
       "g_pause", true},
      {"the pause with nothing up", held_by_a_pause_that_went, "g_pause", true},
      {"the pause while the report waits for the last pop-up",
       [](Game& g) {
         held_by_a_pause_that_went(g);
         // The same held pause is a breach in the case before this one; only this timer at 0 turns
         // it into a wait of the game's own.
         g.calendar.reportTimer = 0;
       },
       "", true},
      {"money below 250 with nobody employed", [](Game& g) { g.ga_player.set(player::money, 249); }, "money",
       true},
      {"money below 250 while a screen with a close cross is open",
       [](Game& g) {
         g.ga_player.set(player::money, 100);
         make_cross(g, show_info(g, 0));
         // Brings the pause in line with the open screen. A screen up without the pause is a
         // breach of its own, and this case expects none.
         settle_the_pause(g);
       },
       "", true},
      {"money below 250 with an agent employed",
       [](Game& g) {
         employ_slot0(g);
         g.ga_player.set(player::money, -3000);
       },
       "", true},
      {"an arrow whose screen has gone",
       [](Game& g) {
         info& i = show_info(g, 0);
         make_arrow(g, i, 1, 10, 10);
         g.world.destroy(i);
       },
       "widget left over", true},
      {"the title screen with neither slots nor back buttons",
       [](Game& g) {
         open_title_screen(g);
         g.world.destroy_all<title_button>();
       },
       "title screen offers a way on", true},
      {"the staff count apart from the filled slots",
       [](Game& g) { g.ga_player.set(player::staff_count, 1); }, "staff count equals", false},
      {"more agents than the office allows",
       [](Game& g) {
         for (int row = 0; row < 3; ++row) fill_slot(g.ga_staff, g.ga_worker, row);
         // The count follows the three filled slots, so the limit on staff is the only rule
         // broken.
         g.ga_player.set(player::staff_count, 3);
       },
       "above maxStaff", false},
      {"an agent standing for a vacant slot", [](Game& g) { g.world.create<worker>(0, 0).num = 3; },
       "agent's slot is filled", false},
      {"two agents for one slot",
       [](Game& g) {
         // With slot 0 filled, both agents stand for a real slot, and only their sharing it is
         // wrong.
         employ_slot0(g);
         g.world.create<worker>(0, 0).num = 0;
         g.world.create<worker>(0, 0).num = 0;
       },
       "one agent per slot", false},
      {"an ended call that is never removed",
       [](Game& g) {
         employ_slot0(g);
         cx& c = g.world.create<cx>(0, 0);
         c.agent = g.world.create<worker>(0, 0).id;
         c.endCall = 1;
         c.callProgress = "HUNG UP";
       },
       "removed within its 20 frames", false},
      {"a hung-up call with its CLOSE still to come, frozen for the pause",
       [](Game& g) {
         cx& c = g.world.create<cx>(0, 0);
         c.endCall = 1;
         c.callProgress = "HUNG UP";
         // The step still to come is set only among the values frozen for the pause, so the
         // checker has to look there too.
         c.freeze.alarmReset = 1;
         c.freeze.held = {12, -1, -1, 30};
       },
       "no step after a call's outcome", false},
      {"an agent sad with no end to its pose",
       [](Game& g) {
         employ_slot0(g);
         worker& w = g.world.create<worker>(0, 0);
         w.num = 0;
         w.state = kSad;
       },
       "pose ends within its 60 frames", false},
      {"instances piling up",
       [](Game& g) {
         // The `<=` makes kMaxInstances + 1 desks, which is over the limit whatever else the room
         // holds.
         for (int i = 0; i <= InvariantChecker::kMaxInstances; ++i) g.world.create<desk>(0, 0);
       },
       "instance count", false},
  };
  for (const Case& c : cases) {
    // Each case gets a new game and a new checker, since the checker remembers a breach from one
    // check to the next.
    test::TestGame t;
    t.run(3);
    InvariantChecker checker;
    ASSERT_FALSE(checker.check(t.game())) << "a game in play breaks nothing";
    c.breach(t.game());
    const auto first = checker.check(t.game());
    // No frame runs between the two checks, so the game cannot mend the breach, and what counts as
    // lasting is a second call of the checker.
    const auto second = checker.check(t.game());
    if (std::string(c.invariant).empty()) {
      // The message is built only when the expectation fails, so `first` is read only when it
      // holds a breach.
      EXPECT_FALSE(first) << c.name << ": " << first->invariant;
      EXPECT_FALSE(second) << c.name << ": " << second->invariant;
      continue;
    }
    if (c.allows_a_frame) {
      EXPECT_FALSE(first) << c.name << " is allowed one frame";
    } else {
      // An assertion rather than an expectation, because the next line reads through `first`; a
      // failure here ends the whole test, with the cases still to come.
      ASSERT_TRUE(first) << c.name << " is reported at once";
      EXPECT_NE(first->invariant.find(c.invariant), std::string::npos) << c.name << ": " << first->invariant;
    }
    ASSERT_TRUE(second) << c.name;
    EXPECT_NE(second->invariant.find(c.invariant), std::string::npos) << c.name << ": " << second->invariant;
    EXPECT_FALSE(second->detail.empty()) << c.name;
  }
}

// Each save the game writes is read back as LOAD judges it, once: one it would refuse is a breach.
TEST(Invariants, ASaveTheGameWouldRefuseIsABreach) {
  test::TestGame t;
  Game& g = t.game();
  t.run(2);
  employ_slot0(g);
  g.ga_worker.set(0, staff::status, roster::status_hired);
  InvariantChecker checker;
  ASSERT_TRUE(savegame(g));
  EXPECT_FALSE(checker.check(g)) << "the game's own save loads";
  // This changes the table in memory only. The check that follows stays silent because the last
  // file written is still the good one.
  g.ga_staff.set(0, staff::intro_delay, 0);
  EXPECT_FALSE(checker.check(g)) << "nothing saved since";
  ASSERT_TRUE(savegame(g));
  const auto v = checker.check(g);
  // One check is enough here: a refused save is reported at once, with no frame allowed.
  ASSERT_TRUE(v);
  EXPECT_EQ(v->invariant, "the game's own save loads");
  // The key is made of the slot and the column: staff021 is slot 0, column 21, the value set to 0
  // above.
  EXPECT_EQ(v->detail, "the saved game is damaged: staff021 is not a value the game writes");
}

TEST(Invariants, ABreachOfOneFrameMendedByTheGameIsNotReported) {
  // An agent on the floor puts its own energy back within its bounds in the next frame.
  test::TestGame t;
  Game& g = t.game();
  t.run(2);
  employ_slot0(g);
  g.world.create<worker>(0, 0).num = 0;
  InvariantChecker checker;
  // Five quiet frames show that the agent's presence breaks nothing, so a later report could only
  // come from the energy set below.
  for (int f = 0; f < 5; ++f) {
    t.run(1);
    ASSERT_FALSE(checker.check(g)) << f;
  }
  // At 4 above the maximum the first check notes the breach but stays silent. The frame run next
  // lets the agent cut the energy back to exactly the maximum, so the second check finds nothing
  // that lasted.
  g.ga_staff.set(0, staff::energy, g.ga_staff.num(0, staff::energy_max) + 4);
  EXPECT_FALSE(checker.check(g));
  t.run(1);
  EXPECT_FALSE(checker.check(g)) << "the agent has cut it back";
  EXPECT_EQ(g.ga_staff.num(0, staff::energy), g.ga_staff.num(0, staff::energy_max));
}

}  // namespace
}  // namespace cf

/*
 * Follows agents through their whole round: brought in by the loader, walking to a desk, counting
 * down to calls, tiring, resting at home and coming back, with the aura and the selection along
 * the way. Tests hire by roster row, seat the agents, then force a state by writing the staff
 * table or the agent's timer and count frames to the expected change. Timings are checked on both
 * sides, one frame before and at the change itself. Several tests also pause the game, since
 * countdowns and alarms must stand still then and go on afterwards from where they were.
 */
#include <gtest/gtest.h>

#include "floor/bubble.h"
#include "floor/door.h"
#include "floor/loader.h"
#include "floor/office_layout.h"
#include "floor/popups.h"
#include "support/floor_fixture.h"
#include "ui/widgets.h"

namespace cf {
namespace {

TEST(Loader, BringsAgentsInOneByOneThenGoes) {
  test::FloorGame t(1, "rm_01");
  t.hire({0, 1, 2});
  t.run(1);  // the desk assignment starts the loader
  ASSERT_TRUE(t.world().exists<load_workers>());
  EXPECT_EQ(t.world().first<load_workers>()->timer, 1) << "it counts from its first frame";
  // 1 + 28 leaves the loader's timer at 29, one short of the first arrival.
  t.run(28);
  EXPECT_EQ(t.world().count<worker>(), 0);
  t.run(1);
  EXPECT_EQ(t.world().count<worker>(), 1) << "the first comes in on the loader's 30th frame";
  EXPECT_EQ(t.agent(0)->slot(), 0);
  const double next = t.world().first<load_workers>()->timeInterval;
  EXPECT_GE(next, 20);
  EXPECT_LE(next, 60);
  // The interval is drawn at random, so the test reads it and runs to one frame before it; the
  // next frame must bring the second agent.
  t.run(static_cast<int>(next) - 1);
  EXPECT_EQ(t.world().count<worker>(), 1);
  t.run(1);
  EXPECT_EQ(t.world().count<worker>(), 2);
  // An interval is at most 60 frames, so 200 is ample for the third agent and for the loader to
  // go.
  t.run(200);
  EXPECT_EQ(t.world().count<worker>(), 3);
  EXPECT_FALSE(t.world().exists<load_workers>()) << "done, it removed itself";
}

TEST(Loader, WithNobodyEmployedItGoesAfterOneFrameAndItWaitsWhilePaused) {
  test::FloorGame t;
  load_workers& l = t.world().create<load_workers>(0, 0);
  const int id = l.id;
  t.run(1);
  EXPECT_TRUE(t.world().exists(id));
  // The loader outlives its first frame even with an empty staff table, and goes in the second.
  t.run(1);
  EXPECT_FALSE(t.world().exists(id));

  test::FloorGame p;
  p.hire({0});
  // The loader appears in the first of these frames and counts it, so its timer stands at 11 when
  // the pause begins.
  p.run(11);
  hold_for_the_player(p.game(), true);
  p.run(100);
  EXPECT_EQ(p.world().count<worker>(), 0);
  EXPECT_EQ(p.world().first<load_workers>()->timer, 11);
  hold_for_the_player(p.game(), false);
  // The count goes on from 11 and needs 19 more to reach 30; a restart from zero would bring
  // nobody in within these 20 frames.
  p.run(20);
  EXPECT_EQ(p.world().count<worker>(), 1);
}

TEST(Worker, WalksInFromTheDoorAndSitsAtItsDesk) {
  test::FloorGame t;
  t.hire({3});
  // The loader lets the agent in at frame 30, and the 31st gives it its first step from the door.
  t.run(31);
  worker* w = t.agent(0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->state, kGoToDesk);
  EXPECT_EQ(w->x, kDoorX);
  EXPECT_EQ(w->y, 152) << "from the doorway, one step down";
  EXPECT_EQ(t.world().first<door>()->sprite_index, t.game().spr("spr_door_open"));
  ASSERT_TRUE(t.seat_everyone());
  // The staff table holds the desk's instance id, which the desk assignment put there, so the desk
  // is looked up through the world.
  const desk* d = t.world().find_as<desk>(static_cast<int>(t.staff(0, staff::desk)));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(w->x, d->x);
  EXPECT_EQ(w->y, d->y + 10);
  EXPECT_EQ(d->occupied, 1);
  EXPECT_EQ(w->speed, 0);
  EXPECT_EQ(w->sprite_index, static_cast<int>(t.staff(0, staff::spr_seated)));
  t.run(70);
  EXPECT_EQ(t.world().first<door>()->sprite_index, t.game().spr("spr_door")) << "closed again";
}

// Frames of countdown from sitting down to the first call.
int frames_to_first_call(int row) {
  test::FloorGame t;
  t.hire({row});
  t.take(10);
  // No expected count is negative, so a failed seating shows up as a mismatch in the caller.
  if (!t.seat_everyone()) return -1;
  // The countdown already runs in the frame the agent sits down, so whatever is missing from the
  // full count has to be included, or the result would come out short.
  int counted = static_cast<int>(worker::kCountDownFrom - t.agent(0)->timer);  // the frame it sat down
  while (!t.world().exists<cx>() && counted < 400) {
    t.run(1);
    ++counted;
  }
  return counted;
}

TEST(Worker, FirstCallComesAfter130LessTheWorkRate) {
  // The countdown runs from 130 down to the work rate: 130 - 80 = 50 frames, and below 130 - 8 =
  // 122.
  EXPECT_EQ(frames_to_first_call(24), 50) << "work rate 80";
  EXPECT_EQ(frames_to_first_call(0), 122) << "work rate 8";
}

TEST(Worker, AWorkRateOf130OrMoreCallsAsOftenAsOneOf129) {
  test::FloorGame t;
  t.hire({0});
  // Taken literally, 130 - 150 would be a negative wait; the rate acts as 129 and the call comes
  // at the first step of the countdown.
  t.set_staff(0, staff::work_rate, 150);
  t.take(10);
  ASSERT_TRUE(t.seat_everyone());
  t.run(1);
  EXPECT_TRUE(t.world().exists<cx>()) << "the countdown takes the call at 129";
}

// Training can raise the work rate past a countdown that stood still under its screen: the
// countdown then lies at or below the new rate, and the next frame starts the call.
TEST(Worker, ACountdownPastARaisedWorkRateStillStartsTheCall) {
  struct Case {
    double timer, work_rate;
    int frames;  // until the call starts
  };
  // Timers at or below the rate, such as 83 against 85, must start the call at once; a test for
  // equality alone would miss them. From 90 the countdown passes 89, 88, 87 and 86 and meets 85 in
  // the fifth frame.
  for (Case c : {Case{85, 85, 1}, Case{83, 85, 1}, Case{82, 90, 1}, Case{90, 85, 5}, Case{81, 80, 1}}) {
    test::FloorGame t;
    t.hire({24});  // work rate 80
    t.take(10);
    ASSERT_TRUE(t.seat_everyone());
    // A call may have begun during seating. It is removed before the timer is set, because a
    // call's removal restarts the agent's countdown.
    t.world().destroy_all<cx>();
    worker* w = t.agent(0);
    t.set_staff(0, staff::work_rate, c.work_rate);
    w->timer = c.timer;
    // For the cases of 1 frame this runs nothing, and the check below looks at the floor as it was
    // set up.
    t.run(c.frames - 1);
    EXPECT_FALSE(t.world().exists<cx>()) << c.timer << " to " << c.work_rate;
    t.run(1);
    EXPECT_TRUE(t.world().exists<cx>()) << c.timer << " to " << c.work_rate;
    EXPECT_EQ(w->agentCall, t.world().first<cx>()->id);
    t.run(1);
    EXPECT_EQ(t.world().count<cx>(), 1) << "one call at a time";
  }
}

TEST(Worker, NoCallWithoutARunningUnheldCampaignOrWhilePaused) {
  // Case 0 has no campaign, case 1 has one whose target is met, and case 2 is paused by the
  // player.
  for (int which = 0; which < 3; ++which) {
    test::FloorGame t;
    t.hire({24});
    if (which != 0) t.take(10);
    ASSERT_TRUE(t.seat_everyone());
    if (which == 1) t.game().running.a_tempCamp[0] = 10;  // target met: held
    if (which == 2) hold_for_the_player(t.game(), true);
    const double timer = t.agent(0)->timer;
    // At a work rate of 80 a call is due within 50 frames, so 200 would show one if it were not
    // held back.
    t.run(200);
    EXPECT_FALSE(t.world().exists<cx>()) << which;
    // The countdown is compared for cases 0 and 2, where it must not move; for the met target the
    // test asks just that no call starts.
    if (which != 1) {
      EXPECT_EQ(t.agent(0)->timer, timer) << which;
    }
  }
}

TEST(Worker, TiresGoesHomeRestsAndComesBack) {
  test::FloorGame t;
  t.hire({0});  // work rate 8: rests 392 frames
  t.take(10);
  ASSERT_TRUE(t.seat_everyone());
  worker* w = t.agent(0);
  // A call costs one energy when it is removed, so the agent's first call leaves it at 0 and sends
  // it home.
  t.set_staff(0, staff::energy, 1);
  t.set_staff(0, staff::mood, 2);
  ASSERT_TRUE(t.run_until([&] { return w->state == kGoHome; }, 1000));
  EXPECT_EQ(t.staff(0, staff::energy), 0);
  EXPECT_FALSE(t.world().exists<cx>()) << "the call was already gone";
  // The rest is 400 less the work rate of 8.
  EXPECT_EQ(w->timeAtHome, 392);
  ASSERT_TRUE(t.run_until([&] { return w->state == kHome; }, 500));
  EXPECT_EQ(w->resting, 1) << "the frame it reached the door counts";
  const long long home = t.world().frame_count();
  ASSERT_TRUE(t.run_until([&] { return w->state == kGoToDesk; }, 1000));
  // The frame of arrival is itself the first of rest, so the 1 added counts it in; 392 frames of
  // rest and the one in which it walks in make 393.
  EXPECT_EQ(t.world().frame_count() - home + 1, 393) << "392 frames of rest, then it walks in the next frame";
  EXPECT_EQ(t.staff(0, staff::energy), t.staff(0, staff::energy_max));
  // Half of the full mood of 10 is 5, and the agent went home below that.
  EXPECT_EQ(t.staff(0, staff::mood), 5) << "rested to at least half its mood";
  EXPECT_EQ(w->x, kDoorX);
}

TEST(Worker, RestLastsThreeHundredFramesForAWorkRateOf100OrMore) {
  test::FloorGame t;
  t.hire({0});
  ASSERT_TRUE(t.seat_everyone());
  t.set_staff(0, staff::work_rate, 100);
  // The staff slot and the roster row get different rates, both 100 or more, so the rest must be
  // 300 whichever of them is used.
  t.game().ga_worker.set(0, staff::work_rate, 120);
  t.set_staff(0, staff::energy, 0);
  t.run(2);
  EXPECT_EQ(t.agent(0)->timeAtHome, 300);
}

TEST(Worker, AuraLastsNineHundredFramesThenTheMoodIsFive) {
  test::FloorGame t;
  t.hire({5});
  ASSERT_TRUE(t.seat_everyone());
  worker* w = t.agent(0);
  t.set_staff(0, staff::mood, 10);
  t.run(1);
  EXPECT_EQ(w->aura, 1);
  // The alarm is set to 900 and has already counted once by the end of the frame in which the aura
  // began.
  EXPECT_EQ(w->alarm[4], 900 - 1);
  EXPECT_EQ(w->sprite_index, static_cast<int>(t.staff(0, staff::spr_aura)));
  // 1 + 898 makes 899 frames, the last with the aura.
  t.run(898);
  EXPECT_EQ(w->aura, 1);
  t.run(1);
  EXPECT_EQ(w->aura, 0);
  EXPECT_EQ(t.staff(0, staff::mood), 5);
}

// A training fills the mood while its screen holds the game: the aura starts then, and its three
// weeks are counted from the end of the pause, not lost to it.
TEST(Worker, AnAuraBegunWhileTheGameIsHeldLastsNineHundredRunningFrames) {
  test::FloorGame t;
  t.hire({5});
  ASSERT_TRUE(t.seat_everyone());
  worker* w = t.agent(0);
  Game& g = t.game();
  show_info(g, 0);
  t.run(3);
  t.set_staff(0, staff::mood, 10);
  // Fifty held frames must take nothing off the aura, though it begins during them.
  t.run(50);
  EXPECT_EQ(w->aura, 1);
  t.run_in_step([&] { g.world.destroy_all<info>(); });  // the alarms have counted in this frame
  // The frame of the release does not count towards the 900, so the aura needs 899 whole frames
  // and one more.
  t.run(899);
  EXPECT_EQ(w->aura, 1);
  t.run(1);
  EXPECT_EQ(w->aura, 0) << "the aura's end came 900 running frames after it began";
  EXPECT_EQ(t.staff(0, staff::mood), 5);
}

TEST(Worker, AuraEndsEarlyWhenTheMoodDrops) {
  test::FloorGame t;
  t.hire({5});
  ASSERT_TRUE(t.seat_everyone());
  worker* w = t.agent(0);
  t.set_staff(0, staff::mood, 10);
  t.run(10);
  t.set_staff(0, staff::mood, 8);
  t.run(1);
  EXPECT_EQ(w->aura, 0);
  // The fall to 5 belongs to an aura that runs its full time; one cut short by a lower mood leaves
  // that mood as it is.
  EXPECT_EQ(t.staff(0, staff::mood), 8) << "the mood is left alone";
}

TEST(Worker, AuraTimeIsHeldWhileAtHomeAndResumes) {
  test::FloorGame t;
  t.hire({5});
  ASSERT_TRUE(t.seat_everyone());
  worker* w = t.agent(0);
  t.set_staff(0, staff::mood, 10);
  t.run(100);
  // After 100 of the 900 frames, 800 are left.
  const int left = w->alarm[4];
  t.set_staff(0, staff::energy, 0);  // a training plan took all its energy
  t.run(1);
  EXPECT_EQ(w->state, kGoHome);
  EXPECT_EQ(w->alarm[4], -1);
  // In the frame it tires, the alarm has already counted from 800 to 799; the one added back makes
  // the held value 800 again.
  EXPECT_EQ(w->auraHeld, left - 1 + 1) << "held as it was in the frame it tired";
  ASSERT_TRUE(t.run_until([&] { return w->state == kHome; }, 500));
  // A pause during the rest must not change the held time either, which is why it is compared with
  // left afterwards.
  hold_for_the_player(t.game(), true);
  t.run(50);
  hold_for_the_player(t.game(), false);
  EXPECT_EQ(w->auraHeld, left);
  ASSERT_TRUE(t.run_until([&] { return w->state == kGoToDesk; }, 1000));
  // -1 marks that no aura time is held; the 800 frames have moved back into alarm 4.
  EXPECT_EQ(w->auraHeld, -1);
  EXPECT_EQ(w->alarm[4], left)
      << "it runs on from where it stopped: set again in the alarm phase, it first counts in the next frame";
}

TEST(Worker, SelectionTogglesAndIsClearedWhenItLeaves) {
  test::FloorGame t;
  t.hire({0, 1});
  ASSERT_TRUE(t.seat_everyone());
  worker* a = t.agent(0);
  worker* b = t.agent(1);
  BBox box;
  ASSERT_TRUE(a->bbox(box));
  t.press((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  t.run(1);
  EXPECT_EQ(a->selected, 1);
  ASSERT_TRUE(b->bbox(box));
  t.press((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  t.run(1);
  EXPECT_EQ(b->selected, 1);
  EXPECT_EQ(a->selected, -1);
  // The box still holds the second agent's bounds, so this second click on it takes the selection
  // off again.
  t.press((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  t.run(1);
  EXPECT_NE(b->selected, 1);
  t.press((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  t.run(1);
  ASSERT_EQ(b->selected, 1);
  t.set_staff(1, staff::energy, 0);
  t.run(2);
  EXPECT_EQ(b->selected, -1) << "sent home, unselected";
  show_info(t.game(), 0);
  t.run(1);
  ASSERT_EQ(t.game().g.g_pause, 1);
  // The box is taken again for the first agent, which has been unselected since the click on the
  // other one; a click that got through would set it to 1.
  ASSERT_TRUE(a->bbox(box));
  t.press((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  t.run(1);
  EXPECT_NE(a->selected, 1) << "clicks are ignored while a screen holds the game";
}

TEST(Worker, EnergyAndMoodStayInRange) {
  test::FloorGame t;
  t.hire({0});
  ASSERT_TRUE(t.seat_everyone());
  // Each value is written outside its range and one frame is run, since the limits are applied by
  // the agent's step and not by the table.
  t.set_staff(0, staff::energy, 99);
  t.set_staff(0, staff::mood, -3);
  t.run(1);
  EXPECT_EQ(t.staff(0, staff::energy), t.staff(0, staff::energy_max));
  EXPECT_EQ(t.staff(0, staff::mood), 0);
  t.set_staff(0, staff::mood, 14);
  t.run(1);
  EXPECT_EQ(t.staff(0, staff::mood), 10);
}

TEST(Worker, DestroyingAnAgentEndsItsCall) {
  test::FloorGame t;
  t.hire({24});
  t.take(10);
  ASSERT_TRUE(t.seat_everyone());
  ASSERT_TRUE(t.run_until([&] { return t.world().exists<cx>(); }, 200));
  // Read before the agent goes, because the call's removal takes its energy at once, with no frame
  // run in between.
  const double energy = t.staff(0, staff::energy);
  t.world().destroy(*t.agent(0));
  EXPECT_FALSE(t.world().exists<cx>());
  EXPECT_EQ(t.staff(0, staff::energy), energy - 1) << "the call's removal costs its energy";
  // Removal and outcome are separate: a call cut off with its agent counts as neither a sale, a
  // hang-up nor a complaint.
  EXPECT_EQ(t.game().g.g_success + t.game().g.g_fail + t.game().g.g_critFail, 0) << "no outcome counted";
}

}  // namespace
}  // namespace cf

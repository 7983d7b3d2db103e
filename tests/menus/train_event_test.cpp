/*
 * Tests the screen that plays a training session after it has been bought. The gains go into the
 * staff record at once, while a_shown keeps the old values and catches up one point per tick after
 * the bar is full. A press can fill the bar early, is ignored during the count-up, and returns to
 * the training screen once ready() holds. The figure beside it changes its pose when the bar is
 * full.
 */
#include "menus/train_event.h"

#include <gtest/gtest.h>

#include "menus/management_fixture.h"
#include "menus/train_screen.h"
#include "model/training_plans.h"

namespace cf {
namespace {

constexpr int kTalking = 0, kJogging = 4, kPaidTrainer = 8;

struct Event : test::ManagementGame {
  // The maximum lies above the current energy, so a plan that adds energy isn't held back by it:
  // 10 plus 1 for jogging is 11 of 12.
  Event() {
    hire({0});
    set_staff(0, staff::energy, 10);
    set_staff(0, staff::energy_max, 12);
  }
  train_event& start(int plan, int page = 0) {
    train_event& e = open_train_event(game(), kRoomCentreX, kRoomCentreY, plan, 0, page);
    run(1);
    return e;
  }
  int ticks() { return times_played("snd_stat_gain"); }
};

TEST(TrainingEvent, EachTickRaisesEveryStatisticWhoseGainItHasNotReachedYet) {
  struct Case {
    int plan;
    int ticks;
    // Per tick, which statistics rose (WOR, INT, PIT, CLO, NRG).
    std::vector<StatValues> rises;
  };
  // The count is the plan's largest gain plus one closing tick that raises nothing. Talking adds 3
  // to INT and takes 4 ticks; jogging adds 5 to WOR and takes 6, with NRG rising only in the
  // first.
  const std::vector<Case> cases{
      {kTalking, 4, {{0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}}},
      {kJogging,
       6,
       {{1, 0, 0, 0, 1},
        {1, 0, 0, 0, 0},
        {1, 0, 0, 0, 0},
        {1, 0, 0, 0, 0},
        {1, 0, 0, 0, 0},
        {0, 0, 0, 0, 0}}},
      {kPaidTrainer, 10, std::vector<StatValues>(9, StatValues{0, 1, 1, 1, 0})},
  };
  for (Case c : cases) {
    if (c.plan == kPaidTrainer) c.rises.push_back({});  // the last tick raises nothing
    Event t;
    // Has to be read before the start, which already adds the gains to the record.
    const StatValues before = card_stats(t.game().ga_staff, 0);
    train_event& e = t.start(c.plan);
    EXPECT_EQ(t.times_played("snd_training_progress"), 1);
    // The record holds the trained values from the first frame; the panel shows the old ones.
    StatValues trained = before;
    // The gain columns follow gain_wor in the same order as the card's statistics, so one index
    // serves both.
    for (int s = 0; s < agent_card::kStats; ++s)
      trained[static_cast<std::size_t>(s)] += t.game().ga_training.num(c.plan, training::gain_wor + s);
    EXPECT_EQ(card_stats(t.game().ga_staff, 0), trained);
    EXPECT_EQ(e.a_shown, before);

    ASSERT_TRUE(t.run_until([&] { return e.timer == train_event::kFull; }, 60));
    EXPECT_EQ(t.world().frame_count(), 2 + 40) << "the bar fills in 40 frames";
    std::vector<StatValues> rises;
    StatValues last = e.a_shown;
    // Ticks come every three frames, so talking is ready at frame 2 + 40 + 12 = 54 and the paid
    // trainer at 2 + 40 + 30 = 72. The longest count-up takes 30 frames, well within the loop's
    // 60.
    long long ready_at = -1;
    for (int f = 0; f < 60 && ready_at < 0; ++f) {
      const int ticks = t.ticks();
      t.run(1);
      // The sound marks a tick even when no value changes, which is how the closing tick gets its
      // own row of zeros.
      if (t.ticks() > ticks) {
        StatValues rise{};
        for (std::size_t s = 0; s < rise.size(); ++s) rise[s] = e.a_shown[s] - last[s];
        rises.push_back(rise);
        last = e.a_shown;
      }
      if (e.ready()) ready_at = t.world().frame_count();
    }
    EXPECT_EQ(t.ticks(), c.ticks) << c.plan;
    EXPECT_EQ(rises, c.rises) << c.plan;
    EXPECT_EQ(e.a_shown, trained);
    // Made in frame 2; the last tick comes in the draw step, "READY" at the next end step.
    EXPECT_EQ(ready_at, 2 + 40 + 3 * c.ticks) << c.plan;
    EXPECT_EQ(t.game().g.g_pause, 1);
  }
}

TEST(TrainingEvent, APressFillsTheBarAndOnlyOnceReadyGoesBackToTheTrainingScreenOnItsPage) {
  Event t;
  // All nine plans are needed for page 2 to exist, as three fit on a page counted from 0.
  for (int r = 0; r < 9; ++r) t.game().ga_training.set(r, training::unlocked, 1);
  train_event& e = t.start(kTalking, 2);
  t.run(4);
  ASSERT_LT(e.timer, train_event::kFull);
  t.click(e);
  EXPECT_EQ(e.timer, train_event::kFull);
  t.run(4);
  EXPECT_GT(e.count, 0) << "the count-up has begun";
  t.click(e);
  ASSERT_TRUE(t.world().exists(e.id)) << "not ready yet";
  ASSERT_TRUE(t.run_until([&] { return e.ready(); }, 60));
  // The id is kept because the next press removes both the event and its figure.
  const int figure = static_cast<int>(e.figure);
  t.click(e);
  EXPECT_EQ(t.world().count<train_event>() + t.world().count<train_worker_sprite>(), 0);
  EXPECT_FALSE(t.world().exists(figure));
  const train_screen& s = t.only<train_screen>();
  EXPECT_EQ(s.agentViewing, 0);
  EXPECT_EQ(s.viewing, 2);
  EXPECT_EQ(s.selected, -1);
  t.run(1);
  EXPECT_EQ(t.game().g.g_pause, 1);
}

TEST(TrainingEvent, TheFigureWalksWhileTheBarFillsAndShowsItsTrainedPoseAfter) {
  Event t;
  train_event& e = t.start(kTalking);
  const train_worker_sprite& f = t.only<train_worker_sprite>();
  EXPECT_LT(f.depth, e.depth);
  t.run(1);
  EXPECT_EQ(f.sprite_index, t.staff(0, staff::spr_walk_in));
  t.click(e);
  // The press only fills the bar. The figure picks up its new pose in the following frame.
  t.run(1);
  EXPECT_EQ(f.sprite_index, t.staff(0, staff::spr_trained));
}

}  // namespace
}  // namespace cf

/*
 * Checks that alarms stop during a pause and afterwards go on from the count they had. A small
 * test object passes the game's paused flag to AlarmFreeze in its begin step, which moves the
 * counts into held copies and later writes them back. Holding or releasing the game between runs
 * therefore shows on the alarms only once the next frame begins.
 */
#include <gtest/gtest.h>

#include "model/game_instance.h"
#include "model/pause.h"
#include "support/test_game.h"
#include "ui/widgets.h"

namespace cf {
namespace {

// A floor object that freezes alarms 0 to 3 while the game is paused, as calls do.
class freezer final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"freezer"};
  freezer() : GameInstance(kType) {}
  AlarmFreeze<4> freeze{0, false};
  std::vector<long long> fired;
  void begin_step() override { freeze.begin_step(*this, game().paused()); }
  void on_alarm(int n) override {
    if (n == 2) fired.push_back(world().frame_count());
  }
};

TEST(AlarmFreeze, AnAlarmFrozenWith12FramesLeftRuns12FramesAfterThePauseEnds) {
  test::TestGame t;
  t.run(2);
  freezer& f = t.world().create<freezer>(0, 0);
  f.alarm[2] = 20;
  t.run(8);  // 12 left
  ASSERT_EQ(f.alarm[2], 12);
  hold_for_the_player(t.game(), true);
  t.run(50);
  EXPECT_TRUE(f.fired.empty());
  EXPECT_EQ(f.alarm[2], -1);
  EXPECT_EQ(f.freeze.held[2], 12);
  EXPECT_EQ(f.freeze.alarmReset, 1);
  hold_for_the_player(t.game(), false);
  // The restore and the first tick share this frame, so 12 becomes 11 here and reaches 0 eleven
  // frames later.
  const long long resumed = t.world().frame_count() + 1;  // the first unpaused frame
  t.run(20);
  ASSERT_EQ(f.fired.size(), 1u);
  EXPECT_EQ(f.fired[0], resumed + 11) << "12 frames counted from the first unpaused frame";
  EXPECT_EQ(f.freeze.alarmReset, 0);
}

TEST(AlarmFreeze, AnAlarmSetDuringThePauseRunsButTheRestoreOverwritesIt) {
  test::TestGame t;
  t.run(2);
  freezer& f = t.world().create<freezer>(0, 0);
  f.alarm[2] = 100;
  f.alarm[1] = -1;
  t.run(1);
  hold_for_the_player(t.game(), true);
  t.run(1);
  f.alarm[2] = 3;  // set on a frozen object: it runs normally
  f.alarm[3] = 50;
  t.run(5);
  EXPECT_EQ(f.fired.size(), 1u);
  hold_for_the_player(t.game(), false);
  // The pause caught alarm 2 at 99; this single frame restores that and ticks once, while alarm
  // 3's running count gives way to its held -1.
  t.run(1);
  EXPECT_EQ(f.alarm[2], 98) << "the held copy wins";
  EXPECT_EQ(f.alarm[3], -1) << "an alarm that was off when frozen is off again";
  EXPECT_EQ(f.alarm[1], -1);
}

TEST(AlarmFreeze, AgentsClearTheirHeldCopiesAfterARestore) {
  AlarmFreeze<6> agent{-1, true};
  test::TestGame t;
  freezer& host = t.world().create<freezer>(0, 0);
  host.alarm[4] = 9;
  // Called directly with no frame run, so nothing ticks and the 9 comes back whole.
  agent.begin_step(host, true);
  EXPECT_EQ(agent.held[4], 9);
  agent.begin_step(host, false);
  EXPECT_EQ(host.alarm[4], 9);
  for (int h : agent.held) EXPECT_EQ(h, -1);
}

}  // namespace
}  // namespace cf

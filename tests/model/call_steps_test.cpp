/*
 * Checks how a call step turns skill, customer type and a roll from 1 to 100 into an outcome, and
 * what that outcome does to the call. The customer table supplies the skill a step is measured
 * against, step_bands turns the ratio m into five band widths, and classify_roll places a roll in
 * them. resolve_step runs that chain and changes the timer, mood, shown step and next alarm in the
 * CallStepState it is given. The remaining tests cover the aura bonus, the choice of customer type
 * and the bonus sales range. Rolls are passed in or drawn from a fixed seed, so results repeat.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/call_steps.h"

namespace cf {
namespace {

// The outcome of every roll 1..100, as the first roll of each band.
std::vector<int> band_starts(CallStep step, double skill, int cx, bool aura = false) {
  // The aura bonus is added to the skill before the bands are computed, so the aura acts only
  // through a larger m.
  const Table t = make_cx_table();
  const Bands b = step_bands(step, skill + aura_bonus(skill, aura), t, cx);
  std::vector<int> starts;
  int last = -1;
  for (int r = 1; r <= 100; ++r) {
    const int o = static_cast<int>(classify_roll(b, r));
    EXPECT_GE(o, last) << "bands are in order";
    // A while, not an if: when an outcome is skipped, its empty band gets the same first roll as
    // the band after it, which keeps five entries in the list.
    while (last < o) {
      ++last;
      starts.push_back(r);
    }
  }
  while (static_cast<int>(starts.size()) < 5) starts.push_back(101);  // an empty last band
  return starts;
}

TEST(CallSteps, BandEdges) {
  struct Case {
    const char* what;
    CallStep step;
    double skill;
    int cx;
    std::vector<int> starts;  // first roll of critical fail, fail, ok, good, critical success
  };
  // m is the skill divided by the customer's value for that step. At m = 1 the widths are 10, 20,
  // 40, 20 and 10, so the bands start at 1, 11, 31, 71 and 91. A higher m shrinks both fail bands
  // and widens the two good ones, and ok takes what remains. The weak and strong rows pin the
  // limits, which differ for INTRO: its critical fail can shrink to one roll, while PITCH and
  // CLOSE keep five.
  const std::vector<Case> cases{
      {"INT 10 vs type 30 (m = 1)", CallStep::intro, 10, 30, {1, 11, 31, 71, 91}},
      {"INT 20 vs type 30 (m = 2)", CallStep::intro, 20, 30, {1, 6, 16, 41, 81}},
      {"INT 15 vs type 30 (m = 1.5)", CallStep::intro, 15, 30, {1, 7, 21, 56, 86}},
      {"weak INTRO, 5 vs type 37", CallStep::intro, 5, 37, {1, 21, 61, 95, 100}},
      {"weak PITCH, 5 vs type 37", CallStep::pitch, 5, 37, {1, 21, 61, 86, 96}},
      {"weak CLOSE, 5 vs type 37", CallStep::close, 5, 37, {1, 21, 61, 86, 96}},
      {"strong INTRO, m = 100", CallStep::intro, 1000, 30, {1, 2, 7, 41, 81}},
      {"strong PITCH, m = 100", CallStep::pitch, 1000, 30, {1, 6, 16, 41, 81}},
      {"strong CLOSE, m = 100", CallStep::close, 1000, 30, {1, 6, 16, 41, 81}},
      {"PITCH uses column 6: 30 vs type 33 (m = 1)", CallStep::pitch, 30, 33, {1, 11, 31, 71, 91}},
      {"CLOSE uses column 7: 60 vs type 33 (m = 1)", CallStep::close, 60, 33, {1, 11, 31, 71, 91}},
  };
  for (const Case& c : cases) EXPECT_EQ(band_starts(c.step, c.skill, c.cx), c.starts) << c.what;
}

TEST(CallSteps, FractionalBandsAreNotRounded) {
  const Table t = make_cx_table();
  // m = 15 / 10 = 1.5. The first edge lies at 6.67, so roll 6 is a critical fail and roll 7 a
  // fail; the five widths still add up to 100.
  const Bands b = step_bands(CallStep::intro, 15, t, 30);
  EXPECT_NEAR(b.crit_fail, 10 / 1.5, 1e-12);
  EXPECT_NEAR(b.fail, 20 / 1.5, 1e-12);
  EXPECT_NEAR(b.ok, 35, 1e-12);
  EXPECT_NEAR(b.good, 30, 1e-12);
  EXPECT_NEAR(b.crit_success, 15, 1e-12);
}

TEST(CallSteps, AuraBonus) {
  struct Case {
    double skill;
    bool aura;
    double bonus;
  };
  // The bonus is a fifth of the skill but at least 20, so 50 gives 20 and not 10. Halves go to the
  // even number: 112.5 gives 22.5 and then 22, while 137.5 gives 27.5 and then 28.
  for (Case c : {Case{50, true, 20}, Case{150, true, 30}, Case{100, true, 20}, Case{112.5, true, 22},
                 Case{137.5, true, 28}, Case{150, false, 0}})
    EXPECT_EQ(aura_bonus(c.skill, c.aura), c.bonus) << c.skill;
}

TEST(CallSteps, CustomerTypeTable) {
  const Table t = make_cx_table();
  EXPECT_EQ(t.rows(), 38);
  // One row per customer type 30 to 37, holding the values for INTRO, PITCH and CLOSE that the
  // table keeps in columns 5, 6 and 7.
  const int skills[8][3] = {{10, 10, 10}, {30, 10, 10}, {30, 30, 30},   {60, 30, 60},
                            {60, 60, 60}, {90, 90, 90}, {120, 120, 90}, {150, 150, 150}};
  for (int r = 30; r <= 37; ++r) {
    EXPECT_EQ(t.num(r, 0), r - 30);
    EXPECT_EQ(t.num(r, 2), 240);
    EXPECT_EQ(t.num(r, 4), 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(t.num(r, 5 + k), skills[r - 30][k]);
    EXPECT_EQ(t.num(r, 9), 10);
    EXPECT_EQ(t.num(r, 10), 20);
    EXPECT_EQ(t.num(r, 12), 20);
    EXPECT_EQ(t.num(r, 13), 10);
    EXPECT_TRUE(t.at(r, 3).is_text());
  }
}

TEST(CallSteps, GenerateCx) {
  Table camp("ga_camp", 2, 38, Cell(0.0));
  // Builds a scripted roll source that starts again when its list runs out, so a single value
  // stands for an endless run of that roll. The lambda is mutable because it advances its own
  // index.
  auto rolls = [](std::vector<int> v) {
    return [v, i = std::size_t{0}]() mutable { return v[i++ % v.size()]; };
  };
  // Even the lowest roll, 1, does not take a column holding 0, so no column accepts and the
  // fallback picks the first one.
  EXPECT_EQ(generate_cx_with_rolls(camp, 0, rolls({1})), 30) << "all zero: type 30";
  camp.set(1, 33, 40);
  camp.set(1, 35, 40);
  // 41 misses both columns holding 40, so the choice falls back to the largest value.
  EXPECT_EQ(generate_cx_with_rolls(camp, 1, rolls({41})), 33) << "a tie goes to the lowest column";
  // Each column from 30 up uses one roll, zeros included: three rolls pass 30 to 32, and the
  // fourth, 40, takes column 33 because a roll equal to the value counts.
  EXPECT_EQ(generate_cx_with_rolls(camp, 1, rolls({100, 100, 100, 40})), 33);
  EXPECT_EQ(generate_cx_with_rolls(camp, 1, rolls({100, 100, 100, 41, 100, 40})), 35);
  camp.set(0, 36, 100);
  Random rng(3);
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(generate_cx(camp, 0, rng), 36) << "100 in one column is always taken";
}

TEST(CallSteps, ResolveIntro) {
  const Table t = make_cx_table();
  StepInput in{10, false, 22, 23, 30};  // m = 1: 1-10, 11-30, 31-70, 71-90, 91-100
  struct Case {
    int roll;
    Outcome o;
    double timer, mood;
    const char* shown;
    int pitch_alarm;
  };
  // The rolls sit on band edges: 10 is the last critical fail, 11 the first fail, 70 the last ok.
  // A critical fail ends the intro with timer 0 and no pitch alarm; the other outcomes move the
  // timer by -30, 0, 30 or 60 and set the pitch alarm from the input.
  for (Case c :
       {Case{10, Outcome::crit_fail, 0, 1, "INTRO", -1}, Case{11, Outcome::fail, 210, 2, "PITCH", 22},
        Case{70, Outcome::ok, 240, 3, "PITCH", 22}, Case{71, Outcome::good, 270, 4, "PITCH", 22},
        Case{91, Outcome::crit_success, 300, 4, "PITCH", 22}}) {
    CallStepState s;
    s.timer = 240;
    EXPECT_EQ(resolve_step(CallStep::intro, s, in, t, c.roll), c.o) << c.roll;
    EXPECT_EQ(s.timer, c.timer) << c.roll;
    EXPECT_EQ(s.cxMood, c.mood) << c.roll;
    EXPECT_EQ(s.callProgress, c.shown) << c.roll;
    EXPECT_EQ(s.alarm_pitch, c.pitch_alarm) << c.roll;
    EXPECT_EQ(s.alarm_close, -1);
  }
  EXPECT_TRUE(step_effect(CallStep::intro, Outcome::crit_fail).reputation_loss);
  EXPECT_FALSE(step_effect(CallStep::pitch, Outcome::crit_fail).reputation_loss);
}

TEST(CallSteps, ResolvePitchAndCloseMoveTimerAndMood) {
  const Table t = make_cx_table();
  struct Case {
    CallStep step;
    double mood_before;
    int roll;
    double timer, mood;
  };
  // 10 vs type 30 at PITCH/CLOSE: m = 1, the same bands as INTRO.
  for (Case c : {Case{CallStep::pitch, 2, 1, 180, 0}, Case{CallStep::close, 1, 5, 180, -1},
                 Case{CallStep::close, 3, 20, 210, 2}, Case{CallStep::pitch, 3, 50, 240, 3},
                 Case{CallStep::close, 3, 80, 270, 4}, Case{CallStep::close, 4, 80, 270, 4},
                 Case{CallStep::pitch, 3, 95, 300, 4}, Case{CallStep::pitch, 1, 95, 300, 3}}) {
    // Here a critical fail takes 60 off the timer instead of clearing it, and the call still goes
    // on to CLOSE. Mood moves by -2, -1, 0, 1 or 2 with a ceiling of 4 but no floor at 0: 1 drops
    // to -1, and 3 plus 2 stays at 4.
    CallStepState s;
    s.timer = 240;
    s.cxMood = c.mood_before;
    StepInput in{10, false, 22, 23, 30};
    resolve_step(c.step, s, in, t, c.roll);
    EXPECT_EQ(s.timer, c.timer) << c.roll;
    EXPECT_EQ(s.cxMood, c.mood) << c.roll << " from " << c.mood_before;
    EXPECT_EQ(s.callProgress, "CLOSE");
    EXPECT_EQ(s.alarm_close, 23);
  }
}

TEST(CallSteps, AuraWidensTheBandsAndSetsTheBonus) {
  const Table t = make_cx_table();
  CallStepState s;
  StepInput in{10, true, 30, 30, 30};  // 10 + 20 = 30 against 10: m = 3
  resolve_step(CallStep::pitch, s, in, t, 50);
  EXPECT_EQ(s.bonus, 20);
  // Skill 10 with the aura must give exactly the bands of skill 30 without it.
  EXPECT_EQ(band_starts(CallStep::pitch, 10, 30, true), band_starts(CallStep::pitch, 30, 30));
}

TEST(CallSteps, BonusSalesRange) {
  Random rng(5);
  for (int stage : {0, 9}) {
    // Both start outside the possible range, so the first draw replaces them. Stage 0 leaves 2 as
    // the sole result; stage 9 must reach both 2 and 11.
    int lo = 100, hi = -1;
    for (int i = 0; i < 500; ++i) {
      const int b = bonus_sales(stage, rng);
      lo = std::min(lo, b);
      hi = std::max(hi, b);
    }
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 2 + stage);
  }
}

}  // namespace
}  // namespace cf

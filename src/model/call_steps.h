#pragma once
// Customer types and the three steps of a call. Each step is one roll of 1..100 over five bands
// (critical fail, fail, ok, good, critical success) whose widths follow the agent's skill
// against the customer type's skill for that step.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/random.h"
#include "platform/table.h"

namespace cf {

namespace cxcol {
inline constexpr int type = 0;  // also the face frame drawn over a call
inline constexpr int patience = 2;
inline constexpr int start_mood = 4;
inline constexpr int intro_skill = 5;
inline constexpr int pitch_skill = 6;
inline constexpr int close_skill = 7;
inline constexpr int crit_success_base = 9;
inline constexpr int good_base = 10;
inline constexpr int fail_base = 12;
inline constexpr int crit_fail_base = 13;
}  // namespace cxcol

inline constexpr int kFirstCxRow = 30;
inline constexpr int kLastCxRow = 37;
inline constexpr int kCxColumns = 14;

Table make_cx_table();

// The customer type of a new call: each of columns 30..37 of the running campaign's row is
// tried in turn with its own chance in percent; with none taken, the largest column wins
// (the lowest on a tie, 30 when all are 0).
int generate_cx(const Table& ga_camp, int camp_row, Random& rng);
// The same with the rolls of 1..100 given (for tests).
int generate_cx_with_rolls(const Table& ga_camp, int camp_row, const std::function<int()>& roll);

enum class CallStep { intro, pitch, close };
enum class Outcome { crit_fail = 0, fail = 1, ok = 2, good = 3, crit_success = 4 };

struct Bands {
  double crit_fail = 0, fail = 0, ok = 0, good = 0, crit_success = 0;
};

// The aura bonus of a step: skill * 0.2 rounded, at least 20; 0 without aura.
double aura_bonus(double skill, bool aura);
// The five bands for an effective skill (skill + bonus) against customer type row `cx`.
Bands step_bands(CallStep step, double effective_skill, const Table& ga_cx, int cx);
// Where a roll of 1..100 lands.
Outcome classify_roll(const Bands& b, int roll);
// Extra sales of a sale made with aura: 2 plus 0..g_stage.
int bonus_sales(int g_stage, Random& rng);

// What an outcome does to the call.
struct StepEffect {
  bool timer_to_zero = false;  // the INTRO critical fail ends the call
  int timer_delta = 0;
  int mood_delta = 0;  // gains are capped at mood 4 by apply_mood
  bool reputation_loss = false;
};
StepEffect step_effect(CallStep step, Outcome o);
// +1 adds only below 4, +2 adds up to 4; losses are not floored.
double apply_mood(double mood, int delta);

std::string_view step_label(CallStep step);

// What one step of a call reads and writes: the call's patience, the customer's mood, the step
// shown, the aura bonus and the call's alarms 2 (PITCH) and 3 (CLOSE).
struct CallStepState {
  double timer = 0;
  double cxMood = 3;
  std::string callProgress = "INTRO";
  double bonus = 0;
  int alarm_pitch = -1;
  int alarm_close = -1;
};

struct StepInput {
  double skill = 0;         // the agent's skill for the step (staff column 3, 4 or 5)
  bool aura = false;        // the agent's aura
  double pitch_delay = 30;  // staff column 22
  double close_delay = 30;  // staff column 23
  int cx = kFirstCxRow;     // customer type row
};

// Resolves one step with the given roll of 1..100: sets the bonus, moves the timer and the mood,
// schedules the next step and names it. Returns the outcome; the caller takes 1 from the
// company's reputation when the effect says so.
Outcome resolve_step(CallStep step, CallStepState& call, const StepInput& in, const Table& ga_cx, int roll);

}  // namespace cf

#pragma once
// Customer types and the three steps of a call. Each step is one roll of 1..100 over five bands
// (critical fail, fail, ok, good, critical success) whose widths follow the agent's skill
// against the customer type's skill for that step.

#include <array>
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

}  // namespace cf

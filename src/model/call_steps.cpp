/*
 * Provides the customer types' table, the draw of a type for a new call, and the rules that settle
 * one step of it. resolve_step ties the rules together: the aura raises the skill, step_bands
 * turns skill against customer into five widths, classify_roll finds the band hit, and step_effect
 * says what that does to timer and mood. Randomness comes in from outside, as a generator or as
 * finished rolls, so the same rolls give the same result.
 */
#include "model/call_steps.h"

#include <algorithm>

namespace cf {

namespace {
struct CxRow {
  int row;
  int intro, pitch, close;
};
// Customer types: rows 30 to 37 with their skills at INTRO, PITCH and CLOSE.
constexpr std::array<CxRow, 8> kCxTypes{{
    {30, 10, 10, 10},
    {31, 30, 10, 10},
    {32, 30, 30, 30},
    {33, 60, 30, 60},
    {34, 60, 60, 60},
    {35, 90, 90, 90},
    {36, 120, 120, 90},
    {37, 150, 150, 150},
}};
// A type added or removed without moving the row limits stops the build here.
static_assert(kCxTypes.size() == kLastCxRow - kFirstCxRow + 1);

constexpr int kPatience = 240;  // frames
constexpr int kStartMood = 3;
}  // namespace

Table make_cx_table() {
  // Rows below 30 stay 0, so a type's row number here is also its column number in the campaign
  // table.
  Table t("ga_cx", kLastCxRow + 1, kCxColumns, Cell(0.0));
  for (const CxRow& r : kCxTypes) {
    t.set(r.row, cxcol::type, r.row - kFirstCxRow);
    t.set(r.row, 1, 0);
    t.set(r.row, cxcol::patience, kPatience);
    t.set(r.row, 3, "");
    t.set(r.row, cxcol::start_mood, kStartMood);
    t.set(r.row, cxcol::intro_skill, r.intro);
    t.set(r.row, cxcol::pitch_skill, r.pitch);
    t.set(r.row, cxcol::close_skill, r.close);
    t.set(r.row, 8, 50);
    // The base widths add up to 100: 10, 20, 40, 20 and 10. step_bands takes the ok band as the
    // remainder instead of reading the 40 in column 11.
    t.set(r.row, cxcol::crit_success_base, 10);
    t.set(r.row, cxcol::good_base, 20);
    t.set(r.row, 11, 40);
    t.set(r.row, cxcol::fail_base, 20);
    t.set(r.row, cxcol::crit_fail_base, 10);
  }
  return t;
}

int generate_cx(const Table& ga_camp, int camp_row, Random& rng) {
  return generate_cx_with_rolls(ga_camp, camp_row, [&rng] { return rng.irandom_range(1, 100); });
}

// A later type is reached only when the earlier ones fail, so the columns are not plain shares.
// With 50 in columns 30 and 31 and 0 elsewhere, type 31 comes up 25 times in 100 and type 30 the
// other 75, as it also wins the tie at the end.
int generate_cx_with_rolls(const Table& ga_camp, int camp_row, const std::function<int()>& roll) {
  for (int d = kFirstCxRow; d <= kLastCxRow; ++d)
    if (roll() <= ga_camp.num(camp_row, d)) return d;
  int best = kFirstCxRow;
  for (int d = kFirstCxRow + 1; d <= kLastCxRow; ++d)
    if (ga_camp.num(camp_row, d) > ga_camp.num(camp_row, best)) best = d;
  return best;
}

double aura_bonus(double skill, bool aura) {
  if (!aura) return 0;
  // The minimum of 20 holds up to a skill of 100: 60 gives 20, 150 gives 30.
  return std::max(round_half_even(skill * 0.2), 20.0);
}

// The ratio m of agent to customer skill divides the failing bands and multiplies the succeeding
// ones. Skill 60 at PITCH against row 32 (skill 30) gives m = 2, hence 5, 10, 40 and 20, which
// leaves 25 for ok.
Bands step_bands(CallStep step, double s, const Table& ga_cx, int cx) {
  const int skill_col = step == CallStep::intro   ? cxcol::intro_skill
                        : step == CallStep::pitch ? cxcol::pitch_skill
                                                  : cxcol::close_skill;
  const double k = ga_cx.num(cx, skill_col);
  // A customer without skill (a row that is not a type) counts as the weakest there is.
  const double m = k > 0 && s > 0 ? s / k : (s > 0 ? 1e9 : 1e-9);
  const double cf_base = ga_cx.num(cx, cxcol::crit_fail_base);
  const double fa_base = ga_cx.num(cx, cxcol::fail_base);
  const double go_base = ga_cx.num(cx, cxcol::good_base);
  const double cs_base = ga_cx.num(cx, cxcol::crit_success_base);
  Bands b;
  b.crit_fail = cf_base / m;
  b.fail = fa_base / m;
  b.good = go_base * m;
  b.crit_success = cs_base * m;
  const bool intro = step == CallStep::intro;
  // The floors keep every outcome possible for very strong and very weak agents; INTRO allows
  // narrower bands than the other steps.
  b.crit_fail = std::max(b.crit_fail, intro ? 1.0 : 5.0);
  b.fail = std::max(b.fail, intro ? 5.0 : 10.0);
  b.good = std::max(b.good, intro ? 5.0 : 10.0);
  b.crit_success = std::max(b.crit_success, intro ? 1.0 : 5.0);
  b.crit_fail = std::min(b.crit_fail, 2 * cf_base);
  b.fail = std::min(b.fail, 2 * fa_base);
  b.good = std::min(b.good, 2 * go_base);
  b.crit_success = std::min(b.crit_success, 2 * cs_base);
  // With the table's bases the other four bands total at most 75, so ok never falls below 25.
  b.ok = 100 - (b.crit_fail + b.fail + b.good + b.crit_success);
  return b;
}

// Compares the roll with running totals. Widths of 5, 10, 25, 40 and 20 put 1 to 5 in critical
// fail, 6 to 15 in fail, 16 to 40 in ok, 41 to 80 in good and the rest in critical success.
Outcome classify_roll(const Bands& b, int r) {
  if (r <= b.crit_fail) return Outcome::crit_fail;
  if (r <= b.crit_fail + b.fail) return Outcome::fail;
  if (r <= b.crit_fail + b.fail + b.ok) return Outcome::ok;
  if (r <= b.crit_fail + b.fail + b.ok + b.good) return Outcome::good;
  return Outcome::crit_success;
}

// A negative stage counts as 0, which keeps the range valid; stage 3 gives 2 to 5 sales.
int bonus_sales(int g_stage, Random& rng) { return 2 + rng.irandom_range(0, std::max(g_stage, 0)); }

StepEffect step_effect(CallStep step, Outcome o) {
  StepEffect e;
  switch (o) {
    case Outcome::crit_fail:
      if (step == CallStep::intro) {
        e.timer_to_zero = true;
        e.reputation_loss = true;
      } else {
        e.timer_delta = -60;
      }
      e.mood_delta = -2;
      break;
    case Outcome::fail:
      e.timer_delta = -30;
      e.mood_delta = -1;
      break;
    case Outcome::ok:
      break;
    case Outcome::good:
      e.timer_delta = 30;
      e.mood_delta = 1;
      break;
    case Outcome::crit_success:
      e.timer_delta = 60;
      e.mood_delta = 2;
      break;
  }
  return e;
}

double apply_mood(double mood, int delta) {
  if (delta == 1) return mood < 4 ? mood + 1 : mood;
  // Adds only what is missing up to 4: mood 3 gains 1, and a mood of 4 or more gains nothing.
  if (delta == 2) return mood + std::max(0.0, std::min(2.0, 4 - mood));
  return mood + delta;
}

Outcome resolve_step(CallStep step, CallStepState& call, const StepInput& in, const Table& ga_cx, int roll) {
  call.bonus = aura_bonus(in.skill, in.aura);
  const Bands bands = step_bands(step, in.skill + call.bonus, ga_cx, in.cx);
  const Outcome o = classify_roll(bands, roll);
  const StepEffect e = step_effect(step, o);
  // Applied before the early return, so a customer who hangs up at INTRO still loses 2 mood, while
  // no PITCH alarm is set.
  call.cxMood = apply_mood(call.cxMood, e.mood_delta);
  if (e.timer_to_zero) {
    call.timer = 0;  // the customer hangs up at once; the step shown stays "INTRO"
    return o;
  }
  call.timer += e.timer_delta;
  if (step == CallStep::intro) {
    call.alarm_pitch = static_cast<int>(in.pitch_delay);
    call.callProgress = std::string(step_label(CallStep::pitch));
  } else {
    call.alarm_close = static_cast<int>(in.close_delay);
    call.callProgress = std::string(step_label(CallStep::close));
  }
  return o;
}

std::string_view step_label(CallStep step) {
  switch (step) {
    case CallStep::intro:
      return "INTRO";
    case CallStep::pitch:
      return "PITCH";
    case CallStep::close:
      return "CLOSE";
  }
  return "";
}

}  // namespace cf

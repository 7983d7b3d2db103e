#include "autoplay/strategy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "menus/company_actions.h"
#include "model/actions.h"
#include "model/calendar_time.h"
#include "model/call_steps.h"
#include "model/catalogue.h"
#include "model/company.h"
#include "model/game.h"
#include "model/hiring_table.h"
#include "model/staff.h"
#include "model/training_plans.h"
#include "platform/bit_cast.h"

namespace cf::autoplay {

namespace {

constexpr int kFirstCustomer = 30;
constexpr int kLastCustomer = 37;

// The call as a player reckons it, in steps of 30 frames (every agent waits 30 frames before
// each step): the customer's patience of 240 frames is 8 steps, a step that goes well buys one
// or two more, one that goes badly costs as many.
constexpr double kStepFrames = 30;
constexpr int kPatienceSteps = 8;
constexpr int kMostSteps = 24;       // patience never climbs past this in the reckoning
constexpr double kCallTail = 20;     // frames the call stays after its end
constexpr double kCountdown = 130;   // the agent's call countdown starts here
constexpr double kAwayFrames = 700;  // walking home, resting and walking back, roughly
constexpr int kMood = 4;             // a customer at mood 4 buys

constexpr int kLevels = 4;
constexpr int kRowsPerLevel = 8;  // level L holds roster rows 8L to 8L + 7

// Of the company's money, this many months of rent stay in hand.
constexpr double kCarefulRentMonths = 1;
constexpr double kCarefulMoveRentMonths = kMonthsAYear;
constexpr double kGreedyMoveRentMonths = 3;
// The careful player takes an offer it expects to win this surely before any other, and the
// story campaign when it expects to win it at least this surely.
constexpr double kSafeEnough = 0.75;
constexpr double kStoryEnough = 0.3;
// An agent worth less than this on a call with the easiest customer (its chance of a sale less
// twice that of a complaint) is not worth a desk: never hired, and replaced when a hire is within
// the budget.
constexpr double kWorthADesk = 0.25;

struct Bands {
  double crit_fail, fail, ok, good, crit_success;  // chances 0..1
};

Bands step_bands(double skill, double cx_skill, bool intro) {
  const double m = std::max(skill, 0.01) / std::max(cx_skill, 0.01);
  double cf = 10 / m, fa = 20 / m, go = 20 * m, cs = 10 * m;
  if (intro) {
    cf = std::max(cf, 1.0), fa = std::max(fa, 5.0), go = std::max(go, 5.0), cs = std::max(cs, 1.0);
  } else {
    cf = std::max(cf, 5.0), fa = std::max(fa, 10.0), go = std::max(go, 10.0), cs = std::max(cs, 5.0);
  }
  cf = std::min(cf, 20.0), fa = std::min(fa, 40.0), go = std::min(go, 40.0), cs = std::min(cs, 20.0);
  const double ok = std::max(0.0, 100 - (cf + fa + go + cs));
  return {cf / 100, fa / 100, ok / 100, go / 100, cs / 100};
}

// Chances over (mood 1..4, patience steps 0..kMostSteps).
using Spread = std::array<std::array<double, kMostSteps + 1>, kMood + 1>;

struct Outcome {
  int patience;  // steps gained (negative: lost)
  int mood;      // mood change before the cap at 4
  bool ends;     // the INTRO's worst outcome hangs up at once
};

// One PITCH or CLOSE (or the INTRO) applied to a spread; what falls to mood 0 or below is a
// complaint, what runs out of patience hangs up.
Spread apply_step(const Spread& in, const Bands& b, bool intro, double& complaint, double& hung_up) {
  const std::array<double, 5> p{b.crit_fail, b.fail, b.ok, b.good, b.crit_success};
  const std::array<Outcome, 5> step{
      {{intro ? 0 : -2, -2, intro}, {-1, -1, false}, {0, 0, false}, {1, 1, false}, {2, 2, false}}};
  Spread out{};
  for (int mood = 1; mood <= kMood; ++mood)
    for (int t = 0; t <= kMostSteps; ++t) {
      const double here = in[static_cast<std::size_t>(mood)][static_cast<std::size_t>(t)];
      if (here == 0) continue;
      // Each step comes after 30 frames of the customer's patience.
      if (t - 1 <= 0) {
        hung_up += here;
        continue;
      }
      for (std::size_t k = 0; k < p.size(); ++k) {
        const double q = here * p[k];
        if (q == 0) continue;
        if (step[k].ends) {
          hung_up += q;
          continue;
        }
        const int up = step[k].mood > 0 ? std::min(step[k].mood, kMood - mood) : step[k].mood;
        const int m2 = mood + up;
        if (m2 <= 0) {
          complaint += q;
          continue;
        }
        const int t2 = std::clamp(t - 1 + step[k].patience, 0, kMostSteps);
        if (t2 <= 0) {
          hung_up += q;
          continue;
        }
        out[static_cast<std::size_t>(m2)][static_cast<std::size_t>(t2)] += q;
      }
    }
  return out;
}

double mass(const Spread& s) {
  double m = 0;
  for (const auto& row : s)
    for (double v : row) m += v;
  return m;
}

double skill_score(const Table& t, int row) {
  return t.num(row, staff::intro) + t.num(row, staff::pitch) + t.num(row, staff::close) +
         t.num(row, staff::work_rate) / 2 + t.num(row, staff::energy);
}

// The customer type a campaign's calls are with: the column of its mix that is sure.
int customer_of(const Game& g, int row) {
  int best = kFirstCustomer;
  for (int c = kFirstCustomer; c <= kLastCustomer; ++c)
    if (g.ga_camp.num(row, c) > g.ga_camp.num(row, best)) best = c;
  return best;
}

// The customer the company faces next: that of the story campaign of its stage.
int next_customer(const Game& g) {
  const int story = std::min(static_cast<int>(g.g.g_stage), camp::kStoryRows - 1);
  return customer_of(g, story);
}

// What one agent's call is worth against a customer: its chance of a sale less twice its
// chance of a complaint (complaints lose campaigns).
CallOdds odds_of(CallOddsMemo* memo, double intro, double pitch, double close, double cx_intro,
                 double cx_pitch, double cx_close) {
  return memo ? memo->odds(intro, pitch, close, cx_intro, cx_pitch, cx_close)
              : call_odds(intro, pitch, close, cx_intro, cx_pitch, cx_close);
}

double agent_value(const Game& g, const Table& t, int row, int cx, CallOddsMemo* memo) {
  const CallOdds odds = odds_of(memo, t.num(row, staff::intro), t.num(row, staff::pitch),
                                t.num(row, staff::close), g.ga_cx.num(cx, cxcol::intro_skill),
                                g.ga_cx.num(cx, cxcol::pitch_skill), g.ga_cx.num(cx, cxcol::close_skill));
  return odds.sale - 2 * odds.complaint;
}

bool worth_a_desk(const Game& g, const Table& t, int row, CallOddsMemo* memo) {
  return agent_value(g, t, row, kFirstCustomer, memo) >= kWorthADesk;
}

double rent_of(const Game& g, int office_row) { return g.ga_office.num(office_row, office::rent); }
int current_office(const Game& g) { return static_cast<int>(g.ga_player.num(player::office)); }

// What a careful player keeps in hand: a few months of rent.
double reserve(Strategy s, const Game& g) {
  return s == Strategy::careful ? kCarefulRentMonths * rent_of(g, current_office(g)) : 0;
}
double budget(Strategy s, const Game& g) { return g.money() - reserve(s, g); }

// The lowest level a method can bring.
int lowest_level(const Game& g, int method) {
  for (int level = 0; level < kLevels; ++level) {
    const double here = g.ga_hiring_pre.num(method, hiring_pre_col::threshold0 + level);
    double above = 0;
    for (int l2 = level + 1; l2 < kLevels; ++l2)
      above = std::max(above, g.ga_hiring_pre.num(method, hiring_pre_col::threshold0 + l2));
    if (here > above) return level;
  }
  return kLevels - 1;
}

// The most an applicant of a level costs: a player who knows the cast budgets for the dearest.
double dearest_fee(const Game& g, int level) {
  double most = 0;
  for (int row = level * kRowsPerLevel; row < (level + 1) * kRowsPerLevel; ++row)
    most = std::max(most, g.ga_worker.num(row, staff::fee));
  return most;
}

// The dearest method on offer that the budget pays for together with the dearest fee of the
// lowest level it brings.
int dearest_method_within(const Game& g, double money) {
  int best = -1;
  for (int m = 0; m < g.ga_hiring_pre.rows(); ++m) {
    if (method_refusal(g, m) != Refusal::none) continue;
    const double cost = g.ga_hiring_pre.num(m, hiring_pre_col::price) + dearest_fee(g, lowest_level(g, m));
    if (cost <= money) best = m;
  }
  return best;
}

// Standard normal distribution function.
double phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// The chance of fewer than `limit` events when `mean` are expected.
double poisson_below(double mean, int limit) {
  double term = std::exp(-mean), sum = 0;
  for (int k = 0; k < limit; ++k) {
    sum += term;
    term *= mean / (k + 1);
  }
  return std::min(sum, 1.0);
}

}  // namespace

std::optional<Strategy> strategy_by_name(std::string_view name) {
  if (name == "careful") return Strategy::careful;
  if (name == "greedy") return Strategy::greedy;
  if (name == "idle") return Strategy::idle;
  return std::nullopt;
}

std::string_view strategy_name(Strategy s) {
  switch (s) {
    case Strategy::careful:
      return "careful";
    case Strategy::greedy:
      return "greedy";
    case Strategy::idle:
      return "idle";
  }
  return "careful";
}

CallOdds call_odds(double intro, double pitch, double close, double cx_intro, double cx_pitch,
                   double cx_close) {
  CallOdds odds;
  double hung_up = 0;
  Spread s{};
  s[3][kPatienceSteps] = 1;  // every customer starts at mood 3
  double steps_taken = 0;
  auto count_steps = [&](const Spread& before, int n) { steps_taken += mass(before) * n; };

  count_steps(s, 1);
  s = apply_step(s, step_bands(intro, cx_intro, true), true, odds.complaint, hung_up);
  count_steps(s, 1);
  s = apply_step(s, step_bands(pitch, cx_pitch, false), false, odds.complaint, hung_up);
  // CLOSE repeats until the customer buys, complains or runs out of patience.
  const Bands close_bands = step_bands(close, cx_close, false);
  for (int attempt = 0; attempt < 4 * kMostSteps && mass(s) > 1e-9; ++attempt) {
    count_steps(s, 1);
    s = apply_step(s, close_bands, false, odds.complaint, hung_up);
    for (auto& at_four : s[kMood]) {
      odds.sale += at_four;
      at_four = 0;
    }
  }
  odds.frames = steps_taken * kStepFrames + kCallTail;
  return odds;
}

CallOdds CallOddsMemo::odds(double intro, double pitch, double close, double cx_intro, double cx_pitch,
                            double cx_close) {
  const std::array<std::uint64_t, 6> figures{
      bit_cast<std::uint64_t>(intro),    bit_cast<std::uint64_t>(pitch),
      bit_cast<std::uint64_t>(close),    bit_cast<std::uint64_t>(cx_intro),
      bit_cast<std::uint64_t>(cx_pitch), bit_cast<std::uint64_t>(cx_close)};
  for (const Entry& e : entries_)
    if (e.figures == figures) return e.odds;
  if (entries_.size() >= kMost) entries_.clear();
  entries_.push_back({figures, call_odds(intro, pitch, close, cx_intro, cx_pitch, cx_close)});
  return entries_.back().odds;
}

CampaignOutlook campaign_outlook(const Game& g, int row, CallOddsMemo* memo) {
  CampaignOutlook o;
  const Table& camp = g.ga_camp;
  o.pay = camp.num(row, camp::bonus) + camp.num(row, camp::target) * camp.num(row, camp::per_sale);
  const int cx = customer_of(g, row);
  const double deadline = camp.num(row, camp::deadline);
  const double target = camp.num(row, camp::target);
  const int limit = static_cast<int>(camp.num(row, camp::complaint_limit));
  double sales_rate = 0, complaint_rate = 0;  // per frame, the whole floor
  for (int slot = 0; slot < staff::kSlots; ++slot) {
    if (!slot_filled(g.ga_staff, slot)) continue;
    const Table& t = g.ga_staff;
    const CallOdds odds = odds_of(memo, t.num(slot, staff::intro), t.num(slot, staff::pitch),
                                  t.num(slot, staff::close), g.ga_cx.num(cx, cxcol::intro_skill),
                                  g.ga_cx.num(cx, cxcol::pitch_skill), g.ga_cx.num(cx, cxcol::close_skill));
    const double wait = kCountdown - std::min(t.num(slot, staff::work_rate), kCountdown - 1);
    const double energy = std::max(t.num(slot, staff::energy_max), 1.0);
    const double per_call = wait + odds.frames + kAwayFrames / energy;
    sales_rate += odds.sale / per_call;
    complaint_rate += odds.complaint / per_call;
  }
  if (sales_rate <= 0) return o;
  o.expected_sales = sales_rate * deadline;
  o.expected_complaints = complaint_rate * (target / sales_rate);
  const double z = (o.expected_sales - target) / std::sqrt(std::max(o.expected_sales, 1.0));
  o.win_chance = phi(z) * poisson_below(o.expected_complaints, limit);
  return o;
}

std::optional<int> choose_offer(Strategy s, const Game& g, const std::vector<double>& offered,
                                CallOddsMemo* memo) {
  if (s == Strategy::idle || offered.empty()) return std::nullopt;
  std::optional<int> best;
  double best_key = -1;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    const int row = static_cast<int>(offered[i]);
    const CampaignOutlook o = campaign_outlook(g, row, memo);
    double key = o.pay;
    if (s == Strategy::careful) {
      // Safe offers first, the story among them (it moves the company on), then the pay; with
      // nothing safe, the surest.
      const bool story = g.ga_camp.num(row, camp::story) == 1;
      key = story && o.win_chance >= kStoryEnough ? 4 + o.win_chance
            : o.win_chance >= kSafeEnough         ? 2 + o.pay / 1e7
                                                  : o.win_chance;
    }
    if (key > best_key) {
      best_key = key;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int choose_method(Strategy s, const Game& g) {
  if (s == Strategy::idle || office_full(g)) return -1;
  if (s == Strategy::careful) return dearest_method_within(g, budget(s, g));
  int best = -1;
  for (int m = 0; m < g.ga_hiring_pre.rows(); ++m)
    if (method_refusal(g, m) == Refusal::none) best = m;
  return best;
}

std::optional<int> choose_applicant(Strategy s, const Game& g, const std::vector<double>& applicants,
                                    CallOddsMemo* memo) {
  if (s == Strategy::idle || office_full(g)) return std::nullopt;
  std::optional<int> best;
  double best_score = -1;
  for (std::size_t i = 0; i < applicants.size(); ++i) {
    const int row = static_cast<int>(applicants[i]);
    if (hire_refusal(g, row) != Refusal::none) continue;
    if (g.ga_worker.num(row, staff::fee) > budget(s, g)) continue;
    // The greedy player takes the strongest; the careful one the best against the next
    // customer, and never a laggard.
    double score = skill_score(g.ga_worker, row);
    if (s == Strategy::careful) {
      if (!worth_a_desk(g, g.ga_worker, row, memo)) continue;
      score = agent_value(g, g.ga_worker, row, next_customer(g), memo);
    }
    if (!best || score > best_score) {
      best_score = score;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int choose_firing(Strategy s, const Game& g, CallOddsMemo* memo) {
  if (s == Strategy::idle || !office_full(g)) return -1;
  int weakest = -1;
  for (int slot = 0; slot < staff::kSlots; ++slot)
    if (fire_refusal(g, slot) == Refusal::none &&
        (weakest < 0 || g.ga_staff.num(slot, staff::level) < g.ga_staff.num(weakest, staff::level) ||
         (g.ga_staff.num(slot, staff::level) == g.ga_staff.num(weakest, staff::level) &&
          agent_value(g, g.ga_staff, slot, next_customer(g), memo) <
              agent_value(g, g.ga_staff, weakest, next_customer(g), memo))))
      weakest = slot;
  if (weakest < 0) return -1;
  // Only when a method within the budget brings someone better: surely of a higher level, or
  // anyone at all when the agent is not worth its desk.
  const double money = s == Strategy::careful ? budget(s, g) : g.money();
  const int m = dearest_method_within(g, money);
  if (m < 0) return -1;
  const int level = static_cast<int>(g.ga_staff.num(weakest, staff::level));
  if (lowest_level(g, m) > level) return weakest;
  if (!worth_a_desk(g, g.ga_staff, weakest, memo)) return weakest;
  return -1;
}

std::optional<TrainingChoice> choose_training(Strategy s, const Game& g) {
  if (s != Strategy::careful) return std::nullopt;
  if (campaign_refusal(g) != Refusal::none) return std::nullopt;  // training waits for a quiet floor
  // Money for a hire stays in hand as well while a desk is free.
  double money = budget(s, g);
  if (!office_full(g)) {
    const int m = dearest_method_within(g, money);
    if (m >= 0) money -= g.ga_hiring_pre.num(m, hiring_pre_col::price) + dearest_fee(g, lowest_level(g, m));
  }
  std::optional<TrainingChoice> best;
  double best_gain = 0;
  for (int plan = 0; plan < g.ga_training.rows(); ++plan) {
    const Table& t = g.ga_training;
    if (t.num(plan, training::price) > money) continue;
    const double gain = t.num(plan, staff::intro) + t.num(plan, staff::pitch) + t.num(plan, staff::close) +
                        t.num(plan, staff::work_rate) / 2 + t.num(plan, training::gain_nrg);
    for (int slot = 0; slot < staff::kSlots; ++slot) {
      // TRAIN must open, and the plan be within the agent's means, as for any player.
      if (train_refusal(g, slot) != Refusal::none || plan_refusal(g, slot, plan) != Refusal::none) continue;
      const double energy = g.ga_staff.num(slot, staff::energy);
      // A tired agent is not sent to training: at least half its energy stays after the cost.
      if (energy - t.num(plan, training::energy_cost) <
          std::max(1.0, g.ga_staff.num(slot, staff::energy_max) / 2))
        continue;
      if (gain > best_gain) {
        best_gain = gain;
        best = TrainingChoice{slot, plan};
      }
    }
  }
  return best;
}

double rent_months_before_move(Strategy s) {
  return s == Strategy::careful ? kCarefulMoveRentMonths : kGreedyMoveRentMonths;
}

int choose_office(Strategy s, const Game& g) {
  if (s == Strategy::idle) return -1;
  const double months = rent_months_before_move(s);
  int best = -1;
  for (int v = current_office(g) + 1; v < g.ga_office.rows(); ++v)
    if (move_refusal(g, v) == Refusal::none &&
        g.money() >= g.ga_office.num(v, office::deposit) + months * rent_of(g, v))
      best = v;
  return best;
}

}  // namespace cf::autoplay

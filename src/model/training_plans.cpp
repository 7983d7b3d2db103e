#include "model/training_plans.h"

#include <array>
#include <string>
#include <string_view>

namespace cf {

namespace {
struct Plan {
  std::string_view name;
  // The list below fills these by position, so their order must match its columns; price stands
  // last here and unlocked has no place.
  int energy_cost, wor, intro, pitch, close, nrg, price;
};
// Every plan starts locked; each story campaign won unlocks the next.
constexpr std::array<Plan, training::kPlans> kPlans{{
    {"Talking", 1, 0, 3, 0, 0, 0, 50},
    {"Rapport", 2, 0, 0, 3, 3, 0, 150},
    {"One to One", 3, 0, 6, 0, 6, 0, 400},
    {"Crib Sheets", 2, 0, 0, 6, 0, 0, 250},
    {"Jogging", 5, 5, 0, 0, 0, 1, 1000},
    {"Training Day", 3, 0, 9, 9, 6, 0, 2000},
    {"Coaching", 2, 0, 0, 0, 9, 0, 1000},
    {"Sprinting", 8, 10, 0, 0, 0, 2, 3000},
    {"Paid Trainer", 3, 0, 9, 9, 9, 0, 3000},
}};
// No plan gives back the energy it costs, so a training never lifts an agent's energy above where
// it was, and so never above its maximum.
static_assert([] {
  for (const Plan& p : kPlans)
    if (p.nrg >= p.energy_cost) return false;
  return true;
}());
static_assert([] {
  for (const Plan& p : kPlans)
    for (const int gain : {p.wor, p.intro, p.pitch, p.close})
      if (gain > training::kMostGainPerEnergy * p.energy_cost) return false;
  return true;
}());
}  // namespace

Table make_training_table() {
  Table t("ga_training", training::kPlans, 9, Cell(0.0));
  for (int r = 0; r < training::kPlans; ++r) {
    const Plan& p = kPlans[static_cast<std::size_t>(r)];
    t.set(r, training::name, std::string(p.name));
    t.set(r, training::energy_cost, p.energy_cost);
    // The fields wor to nrg go to columns 2 to 6 in turn: "Rapport" puts 3 in column 4 and 3 in
    // column 5.
    t.set(r, 2, p.wor);
    t.set(r, 3, p.intro);
    t.set(r, 4, p.pitch);
    t.set(r, 5, p.close);
    t.set(r, 6, p.nrg);
    t.set(r, training::price, p.price);
    t.set(r, training::unlocked, 0);
  }
  return t;
}

}  // namespace cf

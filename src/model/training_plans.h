#pragma once
// The training plans ga_training: 9 plans by 9 columns. Only the unlocked flag changes in play.

#include "platform/table.h"

namespace cf {

namespace training {
inline constexpr int kPlans = 9;
inline constexpr int name = 0;
inline constexpr int energy_cost = 1;
inline constexpr int gain_wor = 2;  // gains in columns 2 to 6 follow the agent record's 2 to 6
inline constexpr int gain_nrg = 6;
inline constexpr int price = 7;
inline constexpr int unlocked = 8;
}  // namespace training

Table make_training_table();

}  // namespace cf

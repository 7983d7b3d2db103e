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

// Training is the only rise of a skill, and no rule caps it: time does. The best plan gives a
// skill at most 4.5 points for each point of energy it costs (Coaching: CLO +9 for 2), an agent
// has at most 30 to spend and gets it back by resting at home, at most once every 300 frames: 48
// times in a game year, under 6,500 points. A skill of a million is over 150 years of nothing but
// training, so no game reaches it, and no sum of skills comes near any limit of the arithmetic.
inline constexpr double kMostGainPerEnergy = 4.5;
inline constexpr double kMostTrainedSkill = 1e6;
}  // namespace training

Table make_training_table();

}  // namespace cf

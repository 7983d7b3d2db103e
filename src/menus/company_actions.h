#pragma once
// The company's deeds whole, where they reach past the tables: firing takes the agent off the
// floor, a training plan bought starts the training event, a campaign taken goes to the clock.
// The checks and the tables' parts are model/actions.h's; hiring and moving office need no more
// than those and are called from there.

#include <vector>

#include "model/actions.h"

namespace cf {

class Game;

// Fires the agent of a staff slot (refused for a vacant one): every speech bubble goes, the agent
// and its call leave the floor and its desk is free, then the slot's record goes back into its
// roster row (model/actions.h: return_to_roster). An agent that is not on the floor is fired all
// the same.
[[nodiscard]] Refusal fire(Game& g, int slot);

// Where the training event opens: the training screen's place and the page it returns to.
struct TrainingPlace {
  double x = 0, y = 0;
  int page = 0;
};
// Buys a plan for the agent of a staff slot (model/actions.h: pay_for_plan) and starts its training
// event, which holds the game from its first begin step.
[[nodiscard]] Refusal buy_plan(Game& g, int slot, int plan, const TrainingPlace& place);

// Taking a campaign at all (the menu's Jobs entry): refused while one runs.
Refusal campaign_refusal(const Game& g);
// Taking catalogue row `row` (-1: nothing offered): refused while a campaign runs, and for no row.
Refusal take_refusal(const Game& g, int row);
// The take: the offers not taken stay available, the taken one is not offered again while it runs,
// and the clock starts it.
[[nodiscard]] Refusal take_campaign(Game& g, const std::vector<double>& offered, int row);

}  // namespace cf

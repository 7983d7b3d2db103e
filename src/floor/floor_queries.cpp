/*
 * Answers from the instances alive in the world, so no separate flag is kept.
 */
#include "floor/floor_queries.h"

#include "floor/call.h"
#include "floor/popups.h"
#include "model/game.h"

namespace cf {

bool call_in_progress(const Game& g) { return g.world.exists<cx>(); }
bool sale_popup_on_floor(const Game& g) { return g.world.exists<fun_sale>(); }

}  // namespace cf

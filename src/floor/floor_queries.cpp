#include "floor/floor_queries.h"

#include "core/game.h"

namespace cf {

// Calls and pop-ups come onto the floor with the agents; until then there are none.
bool call_in_progress(const Game& /*g*/) { return false; }
bool sale_popup_on_floor(const Game& /*g*/) { return false; }

}  // namespace cf

#include "floor/loader.h"

#include "core/game.h"

namespace cf {

// Agents do not walk the floor yet; the loader that brings them in comes with them.
void bring_agents_in(Game& /*g*/) {}

}  // namespace cf

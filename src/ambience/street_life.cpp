#include "ambience/street_life.h"

#include "core/game.h"

namespace cf {

// The street outside is quiet until its passers-by are drawn.
void generate_random_fun(Game& /*g*/) {}

}  // namespace cf

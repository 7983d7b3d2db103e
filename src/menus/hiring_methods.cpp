#include "core/game.h"
#include "menus/screens.h"

namespace cf {

// The hiring-methods screen is still to be built.
void open_hiring_methods(Game& /*g*/) {}

}  // namespace cf

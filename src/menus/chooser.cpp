#include "core/game.h"
#include "menus/screens.h"

namespace cf {

// The campaign chooser is still to be built.
void open_campaign_chooser(Game& /*g*/) {}

}  // namespace cf

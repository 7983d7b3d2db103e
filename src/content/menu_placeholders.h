#pragma once

#include "platform/sprites.h"

namespace cf {

// Stand-ins for the pictures of the campaign chooser, the recruitment screens and the agent card,
// until the interface art takes over by name.
void add_menu_placeholders(SpriteRegistry& sprites);

}  // namespace cf

#pragma once

#include "platform/sprites.h"

namespace cf {

// Boxes of the right sizes and colours under the game's sprite names, for art still to come.
void add_placeholder_sprites(SpriteRegistry& sprites);

}  // namespace cf

#pragma once
// The game's icon: an agent with a headset on the brand blue, for the window and the desktop.

#include "platform/image.h"
#include "platform/sprites.h"

namespace cf {

// The 32 by 32 icon.
Image app_icon();
// Registers it as spr_icon.
void add_icon_sprite(SpriteRegistry& sprites);

}  // namespace cf

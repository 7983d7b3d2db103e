#pragma once
// The game's icon: an agent with a headset on the brand blue, for the window and the desktop.

#include "platform/image.h"
#include "platform/sprites.h"

namespace cf {

// The 32 by 32 icon, the window's.
Image app_icon();
// The drawing to scale up, pixel for pixel, to an icon of `size` pixels: the agent is drawn at
// 16, 24 and 32, and the largest drawing that divides the size is the one. Empty (0 by 0) for a
// size that none divides.
Image app_icon_drawing(int size);
// Registers it as spr_icon.
void add_icon_sprite(SpriteRegistry& sprites);

}  // namespace cf

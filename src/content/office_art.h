#pragma once

#include "platform/sprites.h"

namespace cf {

// The four offices, their furniture and doors, the props, and the street life outside.
void add_office_sprites(SpriteRegistry& sprites);

}  // namespace cf

#pragma once

#include "platform/sprites.h"

namespace cf {

// A coloured stand-in figure for each character's eight poses, until the cast is drawn.
void add_cast_placeholders(SpriteRegistry& sprites);

}  // namespace cf

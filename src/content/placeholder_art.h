#pragma once

#include "platform/sprites.h"

namespace cf {

// Boxes of the right sizes and colours under the game's sprite names, for art still to come.
void add_placeholder_sprites(SpriteRegistry& sprites);
// A temporary pixel font: one box per glyph, under the five glyph-sheet names.
void add_placeholder_font_sheets(SpriteRegistry& sprites);

}  // namespace cf

#pragma once

#include "platform/sprites.h"

namespace cf {

// The glyph sheets of the five fonts: spr_fnt_mario, spr_fnt_luigi, spr_fnt_green_numbers,
// spr_fnt_pink_numbers, spr_fnt_blue_numbers.
void add_font_sheets(SpriteRegistry& sprites);

}  // namespace cf

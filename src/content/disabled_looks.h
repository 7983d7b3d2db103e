#pragma once

#include "platform/image.h"
#include "platform/sprites.h"

namespace cf {

// A button that cannot be pressed says so by its pattern as well as its colour: fine diagonal
// hatching over its face, so the look never rests on colour alone.
Image hatched(const Image& img);

// Hatches every disabled look (the menu's off entries, the greyed recruitment methods, the HIRE
// button one cannot afford, a training plan out of reach, the RENT of an office one cannot move into) and
// adds spr_title_options_off, the title slots greyed and hatched. Runs after all the art is in.
void add_disabled_looks(SpriteRegistry& sprites);

}  // namespace cf

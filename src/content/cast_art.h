#pragma once

#include "platform/sprites.h"

namespace cf {

// The 32 characters, eight poses each: spr_ppl_NN_in, _out, _idle, _phone, _sale, _sad, _train,
// _aura for roster rows NN = 00 to 31.
void add_cast_sprites(SpriteRegistry& sprites);

}  // namespace cf

#pragma once

#include "platform/sprites.h"

namespace cf {

// Stand-in pictures for the title screen and its slots, the credits, the settings and the
// tutorial guide with its page. Labels are lettered with the heading font's own glyphs, so the
// font sheets must be in the registry first; spr_guy_down_05 copies a walking cast figure when
// the cast is there. Later art replaces any of them by name.
void add_frontend_placeholders(SpriteRegistry& sprites);

}  // namespace cf

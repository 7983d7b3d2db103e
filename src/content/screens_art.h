#pragma once

#include "platform/sprites.h"

namespace cf {

// The pictures of the management screens (the campaign chooser, recruitment and interviews,
// staff, training and the office screen) and of the front end (title, settings, credits and the
// tutorial guide). Added after the rest of the interface, it replaces the stand-ins by name.
void add_screen_sprites(SpriteRegistry& sprites);

}  // namespace cf

#pragma once

#include "platform/sprites.h"

namespace cf {

// The pictures of the management screens (the campaign chooser, recruitment and interviews,
// staff, training and the office screen) and of the front end (title, settings, the credits and
// their walking figure, and the tutorial guide). They use pictures drawn before them: the rooms
// and the desks for the office screen's views, the cast for the credits' walker and the
// interface's close cross for the tutorial's.
void add_screen_sprites(SpriteRegistry& sprites);

}  // namespace cf

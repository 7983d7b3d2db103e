#pragma once

#include "platform/sprites.h"

namespace cf {

// Stand-ins for the pictures of the staff, training, firing and office screens, until the
// interface art takes over by name.
void add_management_placeholders(SpriteRegistry& sprites);

}  // namespace cf

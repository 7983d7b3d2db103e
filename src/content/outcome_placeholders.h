#pragma once

#include "platform/sprites.h"

namespace cf {

// Stand-in panels for the campaign outcome screens and the yearly report, and their OK button,
// until the interface art replaces them by name. Every origin is the picture's centre.
void add_outcome_placeholders(SpriteRegistry& sprites);

}  // namespace cf

#pragma once
// Where things stand in each office room.

#include "platform/image.h"

namespace cf {

class Game;

// Creates the office's desks (in the order the desk assignment takes them).
void build_office_layout(Game& g, int office);
Rgb office_background(int office);

}  // namespace cf

#pragma once
// Where things stand in each office room: the desks (in the order the desk assignment takes
// them), the door, the office picture and its sky, and the decor.

#include "platform/image.h"

namespace cf {

class Game;

inline constexpr double kDoorX = 120;
// The door's base line (where an agent's feet stand in the doorway), by office.
double door_y(int office);
// The office of the current room (rm_00 is 0), or 0 outside the offices.
int current_office(const Game& g);

void build_office_layout(Game& g, int office);
Rgb office_background(int office);

}  // namespace cf

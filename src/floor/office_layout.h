#pragma once
// Builds an office room's floor from its row of the office floors' table (model/office_floor.h):
// the office picture and its sky, the door, the desks and the decor.

#include "model/office_floor.h"

namespace cf {

class Game;

// The door's base line (where an agent's feet stand in the doorway), by office.
double door_y(int office);
// The office of the current room (rm_00 is 0), or 0 outside the offices.
int current_office(const Game& g);

void build_office_layout(Game& g, int office);

}  // namespace cf

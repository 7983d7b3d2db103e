#pragma once

#include <string_view>

#include "model/company.h"  // office_of_room, the office table

namespace cf {

class Game;

inline constexpr std::string_view kFirstRoom = "rm_title_screen";
inline constexpr int kRoomWidth = 256;
inline constexpr int kRoomHeight = 384;

// The five rooms: the title room, which creates the controller and moves on to the first
// office, and the four offices rm_00 to rm_03.
void add_rooms(Game& g);

// Assembles a game just made and starts it: its rooms, the calls the objects make of the
// assembly (a new company, the desk assignment), then the first room, which creates the
// controller.
void start_game(Game& g);

}  // namespace cf

#pragma once
// The look of each office, one row per office in the office table's order (the shed, the office,
// the luxury office, the space station): the painters of its room, sky, desk, door, chair and
// partition, where its back wall meets the floor, and what the office screen shows of it. Every
// office sprite holds one frame per row, in this order.

#include <array>

#include "content/office_furniture.h"
#include "content/office_rooms.h"
#include "platform/image.h"

namespace cf::office {

using Painter = Image (*)();

struct OfficeLook {
  Painter room, sky, desk, door, open_door, chair, wall;
  int wall_base;       // the last row of the back wall: the door's feet stand on it
  int view_x, view_y;  // the office screen's view: its top-left corner in the room
  bool console_desks;  // its desks are the blinking consoles, spr_desk_space
};

// clang-format off
inline constexpr std::array<OfficeLook, 4> kOfficeLooks{{
    // 0: the garden shed
    {.room = shed_room, .sky = shed_sky, .desk = workbench, .door = shed_door, .open_door = shed_door_open, .chair = shed_chair, .wall = plank_screen, .wall_base = 151, .view_x = 8, .view_y = 99, .console_desks = false},
    // 1: the office
    {.room = office_room, .sky = office_sky, .desk = office_desk, .door = office_door, .open_door = office_door_open, .chair = office_chair, .wall = cubicle_screen, .wall_base = 151, .view_x = 40, .view_y = 99, .console_desks = false},
    // 2: the luxury office
    {.room = luxury_room, .sky = luxury_sky, .desk = luxury_desk, .door = luxury_door, .open_door = luxury_door_open, .chair = leather_chair, .wall = glass_screen, .wall_base = 116, .view_x = 40, .view_y = 64, .console_desks = false},
    // 3: the space station; its desks are consoles, and spr_desk's frame for it is the luxury desk
    {.room = station_room, .sky = station_sky, .desk = luxury_desk, .door = hatch_door, .open_door = hatch_door_open, .chair = pod_chair, .wall = bulkhead_screen, .wall_base = 136, .view_x = 40, .view_y = 84, .console_desks = true},
}};
// clang-format on

}  // namespace cf::office

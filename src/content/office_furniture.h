#pragma once
// The furniture of the four offices and the two animated props. The offices' table
// (content/office_looks.h) names whose each piece is; the props and the station's consoles and
// hatch are sprites of their own, one picture per frame.

#include <vector>

#include "platform/image.h"

namespace cf::office {

inline constexpr int kDeskW = 36, kDeskH = 16;
inline constexpr int kDoorW = 20, kDoorH = 36;

// Desks, 36x16.
Image workbench();
Image office_desk();
Image luxury_desk();
// Doors, 20x36, closed and open.
Image shed_door();
Image shed_door_open();
Image office_door();
Image office_door_open();
Image luxury_door();
Image luxury_door_open();
Image hatch_door();
Image hatch_door_open();  // slid open, not swung
// Chairs, 14x14.
Image shed_chair();
Image office_chair();
Image leather_chair();
Image pod_chair();
// Low partitions, 8x20.
Image plank_screen();
Image cubicle_screen();
Image glass_screen();
Image bulkhead_screen();

std::vector<Image> space_desk_frames();  // 36x16: a console whose lights blink from frame to frame
std::vector<Image> hatch_frames();       // 20x36: the space hatch sliding open, closed to open
std::vector<Image> water_dispenser_frames();
std::vector<Image> rocket_frames();

}  // namespace cf::office

#pragma once
// The furniture of the four offices and the two animated props, one picture per frame, in the
// order the sprites hold them (frame = office: shed, office, luxury office, space station).

#include <vector>

#include "platform/image.h"

namespace cf::office {

inline constexpr int kDeskW = 36, kDeskH = 16;
inline constexpr int kDoorW = 20, kDoorH = 36;

std::vector<Image> desk_frames();        // 36x16: workbench, office desk, luxury desk, luxury again
std::vector<Image> space_desk_frames();  // 36x16: a console whose lights blink from frame to frame
std::vector<Image> door_frames();        // 20x36, closed
std::vector<Image> open_door_frames();   // 20x36, open
std::vector<Image> hatch_frames();       // 20x36: the space hatch sliding open, closed to open
std::vector<Image> chair_frames();       // 14x14
std::vector<Image> wall_frames();        // 8x20: a low partition
std::vector<Image> water_dispenser_frames();
std::vector<Image> rocket_frames();

}  // namespace cf::office

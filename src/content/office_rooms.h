#pragma once
// The pictures of the four office rooms and of what lies outside their windows.

#include <vector>

#include "platform/image.h"

namespace cf::office {

inline constexpr int kRoomW = 256, kRoomH = 384;

// The shed, the office, the luxury office and the space station, 256x384 each, drawn behind
// the furniture; their windows are left transparent for the sky behind them.
std::vector<Image> room_frames();
// What every window looks out on, one frame per office: the garden by day, the town by day, the
// city skyline at dusk and deep space.
std::vector<Image> sky_frames();

}  // namespace cf::office

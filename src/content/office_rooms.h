#pragma once
// The pictures of the four office rooms and of what lies outside their windows; the offices'
// table (content/office_looks.h) names which is whose.

#include "platform/image.h"

namespace cf::office {

inline constexpr int kRoomW = 256, kRoomH = 384;

// The rooms, 256x384 each, drawn behind the furniture; their windows are left transparent for
// the sky behind them.
Image shed_room();
Image office_room();
Image luxury_room();
Image station_room();
// What the windows look out on: the garden by day, the town by day, the city skyline at dusk and
// deep space.
Image shed_sky();
Image office_sky();
Image luxury_sky();
Image station_sky();

}  // namespace cf::office

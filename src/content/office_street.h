#pragma once
// What passes outside: the man walking his dog past the shed, birds past the luxury office and
// clouds past the space station.

#include <vector>

#include "platform/image.h"

namespace cf::office {

inline constexpr int kWalkerW = 32, kWalkerH = 24;
inline constexpr int kBirdW = 10, kBirdH = 8;
inline constexpr int kBirdKinds = 4;

std::vector<Image> man_with_dog_frames();  // walking left
std::vector<Image> man_looking_frames();   // stopped, looking about
std::vector<Image> bird_frames(int kind);  // flying right, wings up to down and back
Image small_cloud();                       // 48x20
Image big_cloud();                         // 64x24

}  // namespace cf::office

#pragma once
// The game's text colours, and the operations that set the pen to them.

#include "platform/canvas.h"

namespace cf {

namespace colour {
inline constexpr Rgb title_brown{149, 59, 24};
inline constexpr Rgb desc_black{77, 60, 52};
inline constexpr Rgb pink{255, 166, 166};
inline constexpr Rgb yellow{235, 246, 30};
inline constexpr Rgb white{229, 255, 166};
inline constexpr Rgb blue{27, 117, 167};
inline constexpr Rgb green{60, 129, 22};
inline constexpr Rgb red{148, 26, 37};
// Plain colours beside the palette.
inline constexpr Rgb plain_white{255, 255, 255};
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb pure_red{255, 0, 0};
inline constexpr Rgb grey{128, 128, 128};
}  // namespace colour

inline void title_brown(Canvas& c) { c.set_color(colour::title_brown); }
inline void desc_black(Canvas& c) { c.set_color(colour::desc_black); }
inline void pink(Canvas& c) { c.set_color(colour::pink); }
inline void yellow(Canvas& c) { c.set_color(colour::yellow); }
inline void white(Canvas& c) { c.set_color(colour::white); }
inline void blue(Canvas& c) { c.set_color(colour::blue); }
inline void green(Canvas& c) { c.set_color(colour::green); }
inline void red(Canvas& c) { c.set_color(colour::red); }

}  // namespace cf

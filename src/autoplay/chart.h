#pragma once
// The picture of one autoplayed game: the money and the story stage over the months, with the
// moves between offices, drawn on the game's own canvas in its fonts and palette.

#include <string>

#include "autoplay/record.h"
#include "platform/canvas.h"

namespace cf::autoplay {

inline constexpr int kChartWidth = 480;
inline constexpr int kChartHeight = 270;
inline constexpr int kChartScale = 2;

// Draws the chart onto a canvas (made with the game's sprites and fonts).
void draw_chart(Canvas& canvas, const GameRecord& r);
// Draws it and writes it as a PNG. False with the reason in error.
bool save_chart(const Canvas& blank, const GameRecord& r, const std::string& path, std::string& error);

}  // namespace cf::autoplay

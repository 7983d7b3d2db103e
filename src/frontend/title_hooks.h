#pragma once
// Where the rest of the game meets the front end: whether the title screen is up, opening and
// closing it, and the tutorial guide.

namespace cf {

class Game;

// While the title screen stands, presses reach only the title screen's own family: its slots, the
// settings and the credits. What stands beneath (a management screen, the menu, the floor) answers
// nothing until it is closed.
inline constexpr int kTitleInputLayer = 1;

bool title_screen_open(const Game& g);
// Escape or Backspace during play: the title screen over the game.
void open_title_screen(Game& g);
// Removes the title screen and every title slot.
void close_title_screen(Game& g);
// While the tutorial is on, a guide stands on the floor: made at (40, 272) if there is none.
void keep_tutorial_guide(Game& g);
// The same, whatever the setting (a new game makes one; it removes itself if the tutorial is off).
void ensure_tutorial_guide(Game& g);

}  // namespace cf

#pragma once
// Where the controller meets the front end: whether the title screen is up, opening it during
// play, and keeping the tutorial guide on the floor while the tutorial is on.

namespace cf {

class Game;

bool title_screen_open(const Game& g);
void open_title_screen(Game& g);
void keep_tutorial_guide(Game& g);

}  // namespace cf

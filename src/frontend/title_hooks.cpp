#include "frontend/title_hooks.h"

#include "core/game.h"

namespace cf {

// The title screen and the tutorial guide are still to be built: until they are, play starts in
// the first office and Escape only marks the game as one the title screen may resume.
bool title_screen_open(const Game& /*g*/) { return false; }
void open_title_screen(Game& /*g*/) {}
void close_title_screen(Game& /*g*/) {}
void keep_tutorial_guide(Game& /*g*/) {}
void ensure_tutorial_guide(Game& /*g*/) {}

}  // namespace cf

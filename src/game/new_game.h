#pragma once

namespace cf {

class Game;

// The new-game reset: every table and the clock as at start-up, the settings kept. The caller
// then goes to the first office and releases the pause.
void new_game_reset(Game& g);

}  // namespace cf

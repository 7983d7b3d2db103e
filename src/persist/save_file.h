#pragma once

namespace cf {

class Game;

// Writes the whole game to "Save.ini"; called by the clock at every month change.
void savegame(Game& g);

}  // namespace cf

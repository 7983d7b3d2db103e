#include "persist/save_file.h"

#include "core/game.h"

namespace cf {

// The save file is written by the front end's persistence; until it is, a month change saves nothing.
void savegame(Game& /*g*/) {}

}  // namespace cf

#include "persist/save_file.h"

#include "core/game.h"

namespace cf {

// Being written.
bool savegame(Game& /*g*/) { return false; }
bool loadgame(Game& /*g*/) { return false; }
bool save_exists(const Game& g) { return g.world.storage().exists(kSaveFile); }

}  // namespace cf

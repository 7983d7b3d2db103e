#pragma once
// The base of every game object: an Instance that reaches its Game.

#include "model/game.h"
#include "platform/instance.h"

namespace cf {

class GameInstance : public Instance {
 public:
  using Instance::Instance;
  Game& game() { return game_of(world()); }
  const Game& game() const { return game_of(world()); }
};

}  // namespace cf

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
  // The game is let go (let_the_game_go): what stood still for the pause runs again from now.
  virtual void on_game_let_go() {}
};

}  // namespace cf

#pragma once
// The MENU button at the top left of the floor.

#include "core/game_instance.h"

namespace cf {

class main final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"main"};
  main();
};

}  // namespace cf

#pragma once
// The office door. Agents open it when they come in and when they leave; it closes again 60
// frames later.

#include "model/game_instance.h"

namespace cf {

class door final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"door"};
  static constexpr int kCloseAfter = 60;  // frames
  door();
  void on_create() override;
  void begin_step() override;
  void step() override;
  void on_alarm(int n) override;
  // In the first three offices the door shows itself open; the space station's hatch plays its
  // opening once. Either way it closes kCloseAfter frames later.
  void open();
};

// Opens the room's door, if it has one.
void open_the_door(Game& g);
// Where an agent stands in the doorway: the door's position, or its fixed place when the room
// has none.
void door_position(const Game& g, double& x, double& y);

}  // namespace cf

#pragma once
// The agent loader: brings every employed agent without a figure on the floor in through the
// door, the first 30 frames after it starts and each next one 20 to 60 frames after the one
// before; then it removes itself.

#include "model/game_instance.h"

namespace cf {

class load_workers final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"load_workers"};
  static constexpr double kFirstInterval = 30;  // frames
  static constexpr int kMinInterval = 20, kMaxInterval = 60;
  load_workers() : GameInstance(kType) { visible = false; }

  double timer = 0;
  double timeInterval = kFirstInterval;
  double removalAsked = 0;

  void step() override;
  void on_alarm(int n) override;
  void dump_fields(FieldSink& out) const override;
};

// Starts bringing the employed agents in, unless a loader is at it already.
void bring_agents_in(Game& g);

}  // namespace cf

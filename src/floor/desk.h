#pragma once
// A desk of the office floor. The controller's desk assignment binds it to a staff slot
// (`owner`); `occupied` is 1 while an agent sits at it.

#include "model/game_instance.h"

namespace cf {

class desk final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"desk"};
  desk() : GameInstance(kType) {}

  double owner = kNoInstance;
  double occupied = 0;

  void on_create() override;
  void on_alarm(int n) override;
  void begin_step() override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
};

}  // namespace cf

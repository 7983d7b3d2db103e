#pragma once
// The MENU button at the top left of the floor, and the four entries it opens: Hire, Jobs, Train
// and Office, each opening its screen.

#include "model/game_instance.h"
#include "ui/widgets.h"

namespace cf {

// The MENU button at the top left of the floor.
class main final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"main"};
  main();
  void on_press() override;
  bool lit() const override;
  void draw(Canvas& canvas) const override;
};

// One entry of the menu: 0 Hire, 1 Jobs, 2 Train, 3 Office.
class option final : public GameInstance, public HoldsTheGame {
 public:
  static constexpr TypeInfo kType{"option"};
  option() : GameInstance(kType), HoldsTheGame(static_cast<GameInstance&>(*this)) { image_speed = 0; }
  double ready = 0;
  int entry() const { return static_cast<int>(image_index); }
  bool enabled() const;
  bool lit() const override;
  void on_create() override;
  void begin_step() override;
  void on_alarm(int n) override;
  void on_press() override;
  void on_global_press() override;
  void dump_fields(FieldSink& out) const override;
};

}  // namespace cf

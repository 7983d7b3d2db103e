#pragma once
// "Fire this agent?": yes takes the agent off the floor and frees its staff slot; no goes back to
// the staff screen at its first agent.

#include "ui/widgets.h"

namespace cf {

inline constexpr const char* kFireQuestion = "Fire this agent?";

class fire_confirm;
fire_confirm& open_fire_confirm(Game& g, int slot);

class fire_confirm final : public ManagementScreen {
 public:
  static constexpr TypeInfo kType{"fire_confirm"};
  // Its buttons stand a frame after it came up; it holds the game from the frame's reckoning, and
  // at the latest once they stand.
  static constexpr ScreenOpening kOpening{"spr_fire_confirm_bk", 1, HoldFrom::widgets};
  fire_confirm() : ManagementScreen(kType, kOpening) { image_speed = 0; }

  double viewing = 0;  // the staff slot to fire

  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

 private:
  void place_widgets() override;
};

// Yes (frame 0) or no (frame 1).
class confirm_fire_yesno final : public Widget {
 public:
  static constexpr TypeInfo kType{"confirm_fire_yesno"};
  confirm_fire_yesno() : Widget(kType) { image_speed = 0; }

  double viewing = 0;  // the staff slot to fire
  bool yes() const { return static_cast<int>(image_index) == 0; }

  void on_create() override;
  void on_destroy() override;
  void on_press() override;
  void dump_fields(FieldSink& out) const override;
};

}  // namespace cf

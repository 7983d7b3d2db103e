#pragma once
// The OK button that closes a campaign's outcome screen, and what both outcome screens share.

#include "ui/widgets.h"

namespace cf {

class camp_ok final : public Widget {
 public:
  static constexpr TypeInfo kType{"camp_ok"};
  camp_ok() : Widget(kType) { image_speed = 0; }
  void on_create() override;
  void on_alarm(int n) override;
  void on_press() override;
  bool closes_owner() const override { return true; }  // the right button and Enter press it
};

// Places the OK button at the foot of its screen's panel, owned by the screen.
camp_ok& place_camp_ok(Game& g, Instance& owner);

// Ends every call on the floor; each call's own removal settles its agent.
void end_all_calls(Game& g);

}  // namespace cf

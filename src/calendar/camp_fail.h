#pragma once
// The failure screen: after a lost campaign it says why the campaign ended. Nothing is paid.

#include <string>

#include "ui/widgets.h"

namespace cf {

class camp_fail final : public Screen {
 public:
  static constexpr TypeInfo kType{"camp_fail"};
  static constexpr int kWaitFrames = 90;  // before the OK button
  camp_fail() : Screen(kType) { image_speed = 0; }

  std::string text;  // the reason

  bool overlay() const override { return true; }
  void on_create() override;
  void on_alarm(int n) override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
};

}  // namespace cf

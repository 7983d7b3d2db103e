#pragma once
// The failure screen: after a lost campaign it says why the campaign ended. Nothing is paid.

#include <string>

#include "ui/widgets.h"

namespace cf {

class camp_fail final : public ManagementScreen {
 public:
  static constexpr TypeInfo kType{"camp_fail"};
  static constexpr int kWaitFrames = 90;  // before the OK button
  static constexpr ScreenOpening kOpening{"spr_camp_fail_bk", kWaitFrames, HoldFrom::opening};
  camp_fail() : ManagementScreen(kType, kOpening) { image_speed = 0; }

  std::string text;  // the reason

  bool overlay() const override { return true; }
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

 private:
  void on_open() override;
  void place_widgets() override;
};

}  // namespace cf

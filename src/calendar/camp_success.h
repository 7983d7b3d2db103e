#pragma once
// The success screen: after a won campaign it counts up what the campaign earned (the sales
// money, already paid sale by sale, and the bonus), and pays the bonus when it is closed.

#include "ui/widgets.h"

namespace cf {

class camp_success final : public ManagementScreen {
 public:
  static constexpr TypeInfo kType{"camp_success"};
  static constexpr int kWaitFrames = 60;  // before the OK button and the count-up
  static constexpr ScreenOpening kOpening{"spr_camp_success_bk", kWaitFrames, HoldFrom::opening};
  camp_success() : ManagementScreen(kType, kOpening) { image_speed = 0; }

  double camp = 0;  // the row of ga_camp that was won
  double moneyEarnedSale = 0;
  double moneyEarnedBonus = 0;
  // The figures as shown, counting up to their amounts.
  double showSale = 0;
  double showBonus = 0;
  double showTotal = 0;
  double beginInfo = 0;

  double total() const { return moneyEarnedSale + moneyEarnedBonus; }
  bool complete() const {
    return showSale >= moneyEarnedSale && showBonus >= moneyEarnedBonus && showTotal >= total();
  }

  bool overlay() const override { return true; }
  void on_destroy() override;
  void on_press() override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

 private:
  void on_open() override;
  void place_widgets() override;
  void count_up();
};

}  // namespace cf

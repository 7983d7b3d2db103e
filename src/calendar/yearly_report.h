#pragma once
// The yearly report: once a year it sums up the company's income and costs, counts the figures
// up one after another, and when it is closed the year's figures start again from zero.

#include "ui/pointer.h"
#include "ui/widgets.h"

namespace cf {

inline constexpr double BASE_WAGE = 50;  // wages per 100 points of skill, a year

// The year's wages: half the summed introduction, pitch and close skills of everyone employed.
double wages_all(const Game& g);

class yearly_report final : public ManagementScreen, public Explains {
 public:
  static constexpr TypeInfo kType{"yearly_report"};
  static constexpr int kWaitFrames = 60;  // before the figures show
  // What its alarm arms is the count-up; its cross stands once the figures complete.
  static constexpr ScreenOpening kOpening{"spr_yearly_report", kWaitFrames, HoldFrom::opening};
  yearly_report() : ManagementScreen(kType, kOpening) { image_speed = 0; }

  double totalEnd = 0;
  // The figures as shown: income, rent, wages, training, misc, and the total.
  double showIncome = 0;
  double showRent = 0;
  double showWages = 0;
  double showTraining = 0;
  double showMisc = 0;
  double showTotal = 0;
  double beginReport = 0;

  bool overlay() const override { return true; }
  void on_destroy() override;
  void on_press() override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
  // The wages and the total say what they are: the wages are counted, never paid.
  bool explain(double px, double py, TipText& out) const override;
  // The right button and Enter: once the figures show, they complete and the report closes.
  bool close_by_hand() override;

 private:
  void on_open() override;
  void place_widgets() override;
  void count_up();
  // The middle of line i of the six (income to total), and where its label starts.
  double line_y(int i) const;
  double label_x() const;
  void place_cross();
};

}  // namespace cf

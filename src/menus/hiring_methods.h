#pragma once
// The recruitment screen: the methods the current office allows, three to a page, each with its
// price. Buying one pays its price and opens the interview screen for it.

#include <vector>

#include "ui/pointer.h"
#include "ui/widgets.h"

namespace cf {

inline constexpr int kMethodsPerPage = 3;

// The methods offered at an office level, in row order (the rows whose lowest office level is at
// or below it).
std::vector<int> methods_offered(const Table& ga_hiring_pre, double office_level);

class hiring_pre final : public ManagementScreen, public Pager {
 public:
  static constexpr TypeInfo kType{"hiring_pre"};
  static constexpr ScreenOpening kOpening{"spr_hiring_pre_bk"};  // its widgets stand as it opens
  hiring_pre() : ManagementScreen(kType, kOpening) { image_speed = 0; }

  double available = 0;             // how many methods are offered
  std::vector<double> a_available;  // their rows, in row order

  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

 private:
  void on_open() override;
  void place_widgets() override;
};

// One method button: slot `num` (0..2) of the page shows offered method num + 3 x viewing.
class option_HR final : public Widget, public Explains {
 public:
  static constexpr TypeInfo kType{"option_HR"};
  option_HR() : Widget(kType) { image_speed = 0; }
  double num = 0;

  // The method shown, or -1 when the slot is empty on this page.
  int method() const;
  bool looks_enabled() const override;
  void begin_step() override;
  void on_press() override;
  void draw_step() override { refresh_look(); }  // a page turned since the begin step shows at once
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
  // The skills of the applicants the method draws from, and how many it brings.
  bool explain(double px, double py, TipText& out) const override;
  void refresh_look();
};

}  // namespace cf

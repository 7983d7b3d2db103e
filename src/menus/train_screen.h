#pragma once
// The training screen: the unlocked training plans three to a page under the agent's card. The
// first press on a plan selects it and previews its gains (plus signs beside the bars) and its
// energy cost (the energy bar's two layers); a second press buys it, if the money and the
// agent's energy allow, and starts the training event.

#include <vector>

#include "ui/pointer.h"
#include "ui/widgets.h"

namespace cf {

inline constexpr int kPlansPerPage = 3;

// The vertical energy bar beside the portrait, on the training screen and the training event.
inline constexpr double kEnergyBarDx = -18;    // from the portrait
inline constexpr double kEnergyCostRise = 21;  // the cost's height, times the front layer
inline constexpr double kEnergyCostGap = 1;    // the cost stands this far left of the bar

class train_screen;
// Opens the training screen for a staff slot on a page, with nothing selected.
train_screen& open_train_screen(Game& g, int slot, int page = 0, double x = kRoomCentreX,
                                double y = kRoomCentreY);

// The rows whose unlocked flag is 1, in row order.
std::vector<int> unlocked_plans(const Table& ga_training);
// How many plus signs preview a gain g above 0: one below 3, else g / 3 rounded to the nearest.
int plus_signs(double gain);

class train_screen final : public ManagementScreen, public Pager, public Explains {
 public:
  static constexpr TypeInfo kType{"train_screen"};
  // It holds the game as it opens; its plans stand a frame later.
  static constexpr ScreenOpening kOpening{"spr_train_bk", 1, HoldFrom::opening};
  train_screen() : ManagementScreen(kType, kOpening) { image_speed = 0; }

  double agentViewing = 0;      // the staff slot trained
  double selected = -1;         // the plan row selected, -1 for none
  double available = 0;         // how many plans are unlocked
  std::vector<double> a_plans;  // their rows

  int slot() const { return static_cast<int>(agentViewing); }
  // The plan shown at position num (0..2) of the page in view, or -1 for an empty position.
  int plan_at(int num) const;
  // The energy bar's layers as drawn: the back one and the front one, each a fraction of the
  // agent's maximum energy.
  double back_layer() const;
  double front_layer() const;

  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
  bool explain(double px, double py, TipText& out) const override;  // the agent's bars

 private:
  void on_open() override;
  void place_widgets() override;
  void draw_preview(Canvas& canvas) const;
  void draw_energy(Canvas& canvas) const;
};

// One plan's button; `num` is its position on the page.
class train_option final : public Widget, public Explains {
 public:
  static constexpr TypeInfo kType{"train_option"};
  train_option() : Widget(kType) { image_speed = 0; }

  double num = 0;

  // The plan it shows now, or -1 when its position on this page is empty.
  int plan() const;
  bool affordable() const;
  bool looks_enabled() const override { return plan() >= 0 && affordable(); }

  void on_create() override;
  void on_press() override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
  // What the plan raises and by how much, and the energy it costs.
  bool explain(double px, double py, TipText& out) const override;
};

}  // namespace cf

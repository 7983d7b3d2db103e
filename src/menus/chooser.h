#pragma once
// The campaign chooser: each time it opens it draws a fresh selection from the campaigns that the
// story stage allows and that are available, shows one at a time with its client, blurb and
// numbers, pages through them with the arrows, and its take button hands the one in view to the
// clock.

#include <array>
#include <functional>
#include <vector>

#include "ui/pointer.h"
#include "ui/widgets.h"

namespace cf {

// A whole number drawn uniformly from a to b, both included: the game's generator, or a
// scripted one in a test.
using RollRange = std::function<int(int, int)>;

// Every row whose stage is at most g_stage and that is available, in row order. Story and side
// campaigns are treated alike: the story campaign of the stage gets no reserved place.
std::vector<int> campaign_candidates(const Table& ga_camp, double g_stage);
// How many are offered: 3 + the stage, but one fewer than the candidates, and at least one while
// there is one.
int campaign_pick(double g_stage, int candidates);
// `pick` different candidates in the order drawn: a candidate drawn again is drawn over.
std::vector<int> draw_offers(const std::vector<int>& candidates, int pick, const RollRange& roll);

class choose_campaign final : public ManagementScreen, public Pager, public Explains {
 public:
  static constexpr TypeInfo kType{"choose_campaign"};
  static constexpr ScreenOpening kOpening{"spr_camp_bk"};  // its widgets stand as it opens
  choose_campaign() : ManagementScreen(kType, kOpening) { image_speed = 0; }

  std::vector<double> a_temp;       // the candidates
  double pick = 0;                  // how many are offered
  std::vector<double> a_temp_camp;  // the offered rows, in the order drawn

  // The catalogue row in view, or -1 when nothing is offered.
  int row_in_view() const;

  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
  bool explain(double px, double py, TipText& out) const override;  // the six figures

 private:
  void on_open() override;
  void place_widgets() override;
  // Where the six figures stand: the two columns' centres and the three lines' middles.
  struct Values {
    double left, right;
    std::array<double, 3> lines;
  };
  Values values() const;
};

// The take button below the chooser's panel.
class button_camp final : public Widget {
 public:
  static constexpr TypeInfo kType{"button_camp"};
  button_camp() : Widget(kType) { image_speed = 0; }
  void on_create() override;
  void on_press() override;
};

}  // namespace cf

#pragma once
// The staff screen: the company's agents one at a time on the agent card, paged over the filled
// staff slots in slot order. TRAIN leads to the training screen for the agent shown, FIRE asks
// whether to fire it.

#include "ui/pointer.h"
#include "ui/widgets.h"

namespace cf {

inline constexpr const char* kReadyToTrain = "How do I beat this objection?";
inline constexpr const char* kTooTired = "I'm too tired to train...";

class staff_train;
staff_train& open_staff_train(Game& g);

// The slot of the (n + 1)-th filled staff slot, or -1.
int nth_filled_slot(const Table& ga_staff, int n);

class staff_train final : public ManagementScreen, public Pager, public Explains {
 public:
  static constexpr TypeInfo kType{"staff_train"};
  static constexpr int kWidgetDelay = 5;  // frames before the buttons stand
  // It holds the game as it opens.
  static constexpr ScreenOpening kOpening{"spr_staff_bk", kWidgetDelay, HoldFrom::opening};
  staff_train() : ManagementScreen(kType, kOpening) { image_speed = 0; }

  // The staff slot shown, or -1.
  int slot_shown() const;

  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
  bool explain(double px, double py, TipText& out) const override;  // the agent's bars

 private:
  void on_open() override;
  void place_widgets() override;
};

// TRAIN: frame 4 of the menu entries' pictures.
class button_train final : public Widget, public Explains {
 public:
  static constexpr TypeInfo kType{"button_train"};
  static constexpr int kFrame = 4;
  button_train() : Widget(kType) {
    image_speed = 0;
    image_index = kFrame;
  }
  bool looks_enabled() const override;
  void on_create() override;
  void begin_step() override;
  void on_press() override;
  bool explain(double px, double py, TipText& out) const override;  // why it looks disabled

 private:
  int slot() const;  // the staff slot shown, or -1
};

class button_fire final : public Widget {
 public:
  static constexpr TypeInfo kType{"button_fire"};
  button_fire() : Widget(kType) { image_speed = 0; }
  void on_create() override;
  void on_press() override;
};

}  // namespace cf

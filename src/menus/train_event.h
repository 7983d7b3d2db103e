#pragma once
// The training event: a bought plan's panel. The agent's figure animates while a progress bar
// fills in 40 frames; then the statistics count up to their new values, a point a tick, a tick
// every 3 frames with a sound. The new values are in the staff record from the first frame; the
// panel only shows the rise. A press fills the bar at once, and once it is "READY" goes back to
// the training screen on the page it came from.

#include <array>
#include <string>

#include "ui/agent_card.h"
#include "ui/widgets.h"

namespace cf {

inline constexpr const char* kTrainingLine = "I can do it!";
inline constexpr const char* kNotReady = "NOT READY";
inline constexpr const char* kReady = "READY";

class train_event;
train_event& open_train_event(Game& g, double x, double y, int plan, int slot, int page);

class train_event final : public GameInstance, public HoldsTheGame {
 public:
  static constexpr TypeInfo kType{"train_event"};
  static constexpr int kGainAlarm = 0;
  static constexpr double kFull = 100;
  static constexpr double kFillStep = 2.5;  // the bar fills in 40 frames
  static constexpr double kTickFrames = 3;
  train_event() : GameInstance(kType), HoldsTheGame(static_cast<GameInstance&>(*this)) { image_speed = 0; }

  double option = 0;    // the plan's row
  double viewing = 0;   // the staff slot trained
  double lastPage = 0;  // the training screen's page to go back to
  double timer = 0;
  double statTimer = 0;
  double statIncrease = 0;
  double count = 0;
  double highestCount = 0;
  double beginEvent = 0;
  std::string state = kNotReady;
  StatValues a_shown{};  // the statistics as shown: WOR, INT, PIT, CLO, NRG
  double figure = kNoInstance;

  int slot() const { return static_cast<int>(viewing); }
  bool ready() const { return state == kReady; }

  void on_create() override;
  void on_alarm(int n) override;
  // The gains go into the record a frame after the training opens; a quit in between puts them
  // there at once, so the save holds the training it was paid for.
  void settle_gains();
  void end_step() override;
  void on_press() override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

 private:
  void count_up();
  void draw_energy(Canvas& canvas) const;
};

// The agent's figure on the event's panel: its walking picture while the bar fills, its
// end-of-training picture after.
class train_worker_sprite final : public Widget {
 public:
  static constexpr TypeInfo kType{"train_worker_sprite"};
  static constexpr double kAnimation = 0.2;  // one picture every five frames
  train_worker_sprite() : Widget(kType) { image_speed = kAnimation; }
  bool lit() const override { return false; }  // the agent at training, no button
  void draw_step() override;
  void draw(Canvas& canvas) const override;
};

}  // namespace cf

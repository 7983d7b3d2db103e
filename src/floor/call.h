#pragma once
// A call: one conversation between an agent and a customer. It plays INTRO, PITCH and CLOSE on
// its alarms 1 to 3, shows the customer's patience, the step, a smiley for the mood and the
// customer's face over the agent, and ends in a SALE, HUNG UP or COMPLAINT. Twenty frames after
// the end it is removed (alarm 0), which restarts the agent's countdown and, without aura, costs
// the agent one energy.

#include <string>

#include "model/call_steps.h"
#include "model/game_instance.h"
#include "model/pause.h"

namespace cf {

class worker;

class cx final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"cx"};
  static constexpr int kRemoveAfter = 20;  // frames from the end of the call
  cx();

  double agent = kNoInstance;
  double cx_type = kFirstCxRow;  // "cx": the customer type row
  double timer = 0;
  double timerDivide = 1;
  double cxMood = 3;
  std::string callProgress = "INTRO";
  double endCall = 0;
  double bonus = 0;
  AlarmFreeze<4> freeze{0, false};

  void on_create() override;
  void on_destroy() override;
  void begin_step() override;
  void on_game_let_go() override { freeze.thaw(*this); }
  void on_alarm(int n) override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

  // The three steps, with the agent's skill for the step. The roll of 1..100 is drawn unless
  // given.
  void intro(double skill, int roll = 0);
  void pitch(double skill, int roll = 0);
  void close(double skill, int roll = 0);
  // Right after each CLOSE: a customer at mood 4 buys.
  void sale_check();

 private:
  worker* the_agent();
  const worker* the_agent() const;
  void resolve(CallStep step, double skill, int roll);
  void end_of_call();
  void cancel_steps();  // INTRO, PITCH and CLOSE
};

}  // namespace cf

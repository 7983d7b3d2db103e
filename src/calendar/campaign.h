#pragma once
// The clock: one instance for the whole run, the view and the driver of the calendar and the
// running campaign, which are the game's state (model/clock.h). Each frame it applies the end
// rules of the running campaign and opens their outcome screens (begin step), opens the yearly
// report when it falls due (end step), advances the calendar in its draw step while the game is
// not paused (the week's and the month's events are the assembly's: game/calendar_events.h), and
// draws the top bar. Its dump shows the state it drives.

#include <string>

#include "model/clock.h"
#include "model/game_instance.h"
#include "ui/pointer.h"

namespace cf {

class campaign final : public GameInstance, public Explains, public HoldsTheGame {
 public:
  static constexpr TypeInfo kType{"campaign"};
  campaign() : GameInstance(kType), HoldsTheGame(static_cast<GameInstance&>(*this)) { persistent = true; }

  void on_create() override;
  void begin_step() override;
  void end_step() override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
  // The top bar's figures say what they are: the money in full, the week, the deadline, the sales
  // against the target and the complaints against the limit.
  bool explain(double px, double py, TipText& out) const override;
  // While the yearly report waits (for the last pop-up, an outcome screen, a change of room) the
  // clock holds the game: from its end step in the frame after the year ran out, and again from
  // its end step after anything let the game go meanwhile. It is no screen on the stack.
  bool holding() const override { return false; }
  bool holds() const override { return waits_for_report_ && game().calendar.reportTimer == 0; }
  void on_game_let_go() override { waits_for_report_ = false; }

 private:
  bool waits_for_report_ = false;
  void end_rules();
  void draw_top_bar(Canvas& canvas) const;
  // The log's newest line, for a few seconds after it came.
  void draw_newest_event(Canvas& canvas) const;
};

// The money as the top bar shows it: whole numbers below 1000, else thousands with one decimal,
// at least two places before the point, and "K" (1500 shows as " 1.5K").
std::string format_money_short(double money);

}  // namespace cf

#pragma once
// The clock and the running campaign: one instance for the whole run. Each frame it applies the
// end rules of the running campaign (begin step), opens the yearly report when it falls due (end
// step), advances the calendar in its draw step while the game is not paused, and draws the top
// bar.
//
// The calendar's lengths are in core/calendar_time.h.

#include <array>
#include <string>

#include "model/calendar_time.h"
#include "model/game_instance.h"
#include "ui/pointer.h"

namespace cf {

inline constexpr const char* kStatePaused = "PAUSED";
inline constexpr const char* kStateNotPaused = "NOT PAUSED";
inline constexpr const char* kReasonOutOfTime = "You ran out of time...";
inline constexpr const char* kReasonComplaints = "After too many complaints the campaign was cancelled.";

class campaign final : public GameInstance, public Explains {
 public:
  static constexpr TypeInfo kType{"campaign"};
  campaign() : GameInstance(kType) { persistent = true; }

  // "No campaign" is told apart by campRunning, not by the row number: `camp` still holds the
  // marker value noCamp (the catalogue's last row) when nothing runs, as saved files expect, and
  // that last row can be taken and worked like any other.
  double noCamp = 33;
  double camp = 33;
  double campRunning = 0;
  double campTimer = 0;
  double campTimerDivide = 0;
  double day = 1;
  double week = 1;
  double month = 4;
  double year = 1999;
  std::string state = kStateNotPaused;
  double total_days_passed = 0;
  double TIME_TILL_AVAILABLE = kDaysInAMonth;
  std::array<double, 4> a_tempCamp{};  // sales, complaints, target, complaint limit
  double reportTimer = kMonthsAYear;
  double serial = 0;  // counts the campaigns taken, so a pop-up knows the one it was made for

  bool running() const { return campRunning == 1; }
  int row() const { return static_cast<int>(camp); }
  // Hands a catalogue row to the clock (the chooser's take).
  void take(int row);
  // Ends the running campaign with nothing paid or shown.
  void clear();
  // The new-game reset of the clock and the running campaign.
  void new_game();

  void on_create() override;
  void begin_step() override;
  void end_step() override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
  // The top bar's figures say what they are: the money in full, the week, the deadline, the sales
  // against the target and the complaints against the limit.
  bool explain(double px, double py, TipText& out) const override;

 private:
  void end_rules();
  void advance_clock();
  void draw_top_bar(Canvas& canvas) const;
};

// The money as the top bar shows it: whole numbers below 1000, else thousands with one decimal,
// at least two places before the point, and "K" (1500 shows as " 1.5K").
std::string format_money_short(double money);

// Why a running campaign is lost, or nullptr while it is not: too many complaints wins over
// running out of time when both hold.
const char* loss_reason(double sales, double complaints, double target, double limit, double campTimer);

// The one clock of the game (nullptr before the first room has made it).
inline campaign* the_campaign(Game& g) { return g.world.first<campaign>(); }
inline const campaign* the_campaign(const Game& g) { return g.world.first<campaign>(); }

}  // namespace cf

#pragma once
// The calendar and the running campaign: plain state of the game (Game::calendar and
// Game::running), with the rules that own them. The clock object (calendar/campaign.h) drives
// them once a frame and shows them in the top bar; the floor counts its sales and complaints
// through them; the save keeps their fields as they stand here.
//
// The calendar's lengths are in model/calendar_time.h.

#include <array>
#include <string>

#include "model/calendar_time.h"
#include "model/catalogue.h"
#include "platform/table.h"

namespace cf {

class Game;

inline constexpr const char* kStatePaused = "PAUSED";
inline constexpr const char* kStateNotPaused = "NOT PAUSED";
inline constexpr const char* kReasonOutOfTime = "You ran out of time...";
inline constexpr const char* kReasonComplaints = "After too many complaints the campaign was cancelled.";

// Play starts in the first week of April 1999; the year only counts on from there.
inline constexpr double kFirstMonth = 4;
inline constexpr double kFirstYear = 1999;

// The calendar as a new company starts it.
struct Calendar {
  double day = 1;   // the week's day counter, from 1: the week turns when it reaches g_daysInAMonth
  double week = 1;  // 1 to kWeeksAMonth
  // 1 to kMonthsAYear, and 13 between the year's last save and its next running frame (the year
  // turns after the month's events).
  double month = kFirstMonth;
  double year = kFirstYear;
  double total_days_passed = 0;       // running frames since the company began: the side campaigns' waits
  double reportTimer = kMonthsAYear;  // months to the yearly report: 0 once it is due, -1 while it is up
};

// What one running frame of the calendar turned.
struct Turned {
  bool week = false;
  bool month = false;
  bool year = false;
};

// One running frame of the calendar: a day, and the running campaign's deadline unless it stands.
// As the week turns the assembly's week_turned runs, as the month turns its month_turned (the
// month's events: the report's countdown, the rent, the catalogue, the save); the year turns after
// them, so a save made at the turn holds month 13 and the old year.
Turned advance_day(Game& g);

// The campaign the company works on, or the marker of none.
struct RunningCampaign {
  // "No campaign" is told apart by campRunning, not by the row number: `camp` still holds the
  // marker value noCamp (the catalogue's last row) when nothing runs, as saved files expect, and
  // that last row can be taken and worked like any other.
  double noCamp = camp::kRows - 1;
  double camp = camp::kRows - 1;
  double campRunning = 0;
  double campTimer = 0;        // frames left of the deadline
  double campTimerDivide = 0;  // the deadline the running campaign started with
  // PAUSED once the target, the deadline or the complaint limit is reached, or with no campaign:
  // the deadline stands and the agents start no new calls.
  std::string state = kStatePaused;
  double TIME_TILL_AVAILABLE = kDaysInAMonth;  // how long a side campaign played is not offered
  std::array<double, 4> a_tempCamp{};          // sales, complaints, target, complaint limit
  double serial = 0;  // counts the campaigns taken, so a pop-up knows the one it was made for

  bool active() const { return campRunning == 1; }
  int row() const { return static_cast<int>(camp); }
  double sales() const { return a_tempCamp[0]; }
  double complaints() const { return a_tempCamp[1]; }
  double target() const { return a_tempCamp[2]; }
  double limit() const { return a_tempCamp[3]; }

  // A new company's: nothing runs, and the counts read 0 of the marker row's target and limit.
  // The run's counters (serial, and the deadline the last campaign started with) carry on.
  void start(const Table& catalogue);
  // Takes a catalogue row: its deadline starts, its counts from 0.
  void take(const Table& catalogue, int row);
  // Ends the running campaign with nothing paid or shown.
  void clear();
  // A sale counts towards the campaign it was made for, and only while that one runs.
  void count_sale(double made_for);
  // Every complaint counts, even one whose call outlived its campaign (the next take starts from 0).
  void count_complaint() { a_tempCamp[1] += 1; }

  // The end rules. A deadline below zero ends the campaign quietly.
  void end_past_the_deadline();
  // The target is met: won, once the last call and pop-up have gone.
  bool target_met() const { return active() && sales() >= target(); }
  // Why the running campaign is lost, or nullptr while it is not. in_time: the sales made before
  // the deadline that the floor has still to count; at the deadline they count towards the target.
  const char* lost_because(double in_time) const;
  // Once the target, the deadline or the complaint limit is reached the deadline stands; with no
  // campaign it stands too.
  void hold_when_decided();
};

// Why a running campaign is lost, or nullptr while it is not: too many complaints wins over
// running out of time when both hold.
const char* loss_reason(double sales, double complaints, double target, double limit, double campTimer);

// What a won campaign brings, for its outcome screen.
struct Won {
  int row = 0;
  double earned = 0;  // its sales at their price
  double bonus = 0;
};
// Applies a win to the company: a story campaign moves the story on, a plan is unlocked, the
// reputation rises, a side campaign waits before it is offered again. The running campaign is
// still as it was, for its screen: clear() ends it.
Won win_campaign(Game& g);
// Applies a loss: a side campaign waits before it is offered again, a story campaign is offered
// again at once.
void lose_campaign(Game& g);

}  // namespace cf

/*
 * Moves the calendar on by one frame, keeps the running campaign's deadline and counts, and writes
 * a win or a loss into the company's tables. take() starts a run, advance_day counts its deadline
 * down, and hold_when_decided stops it once the outcome is settled. win_campaign and lose_campaign
 * read the running row, so clear() must come after them.
 */
#include "model/clock.h"

#include "model/event_log.h"
#include "model/game.h"
#include "model/training_plans.h"

namespace cf {

Turned advance_day(Game& g) {
  Calendar& cal = g.calendar;
  RunningCampaign& run = g.running;
  Turned turned;
  cal.total_days_passed += 1;
  if (run.active() && run.state != kStatePaused) run.campTimer -= 1;  // no deadline runs without a campaign
  cal.day += 1;
  // With a length of 300, day 299 is followed by 1. At the end of week 4 week_turned runs while
  // week still reads 5, since the month is tested after it.
  if (cal.day >= g.g.g_daysInAMonth) {
    cal.week += 1;
    cal.day = 1;
    turned.week = true;
    if (g.assembly.week_turned) g.assembly.week_turned(g);
  }
  if (cal.week > kWeeksAMonth) {
    cal.month += 1;
    cal.week = 1;
    turned.month = true;
    if (g.assembly.month_turned) g.assembly.month_turned(g);
  }
  if (cal.month > kMonthsAYear) {
    cal.year += 1;
    cal.month = 1;
    turned.year = true;
  }
  return turned;
}

void RunningCampaign::start(const Table& c) {
  state = kStatePaused;  // no campaign runs, so the deadline is held from the first frame
  campTimer = 0;
  camp = noCamp;
  campRunning = 0;
  a_tempCamp = {0, 0, c.num(static_cast<int>(noCamp), camp::target),
                c.num(static_cast<int>(noCamp), camp::complaint_limit)};
}

void RunningCampaign::take(const Table& c, int r) {
  camp = r;
  campRunning = 1;
  serial += 1;
  campTimer = c.num(r, camp::deadline);
  campTimerDivide = campTimer;
  a_tempCamp = {0, 0, c.num(r, camp::target), c.num(r, camp::complaint_limit)};
  state = kStateNotPaused;
}

void RunningCampaign::clear() {
  campTimer = 0;
  camp = noCamp;
  campRunning = 0;
  a_tempCamp = {0, 0, 0, 0};
}

// A sale made for campaign 4 that arrives while 5 runs is dropped, because take() has raised
// serial.
void RunningCampaign::count_sale(double made_for) {
  if (active() && serial == made_for) a_tempCamp[0] += 1;
}

void RunningCampaign::end_past_the_deadline() {
  if (active() && campTimer < 0) clear();
}

// With target 20, 18 sales counted and 2 made in time, the sum at timer 0 is 20 and the run is not
// lost.
const char* RunningCampaign::lost_because(double in_time) const {
  if (!active()) return nullptr;
  // Sales made in time count only once the deadline has come: before it they are counted anyway.
  return loss_reason(sales() + (campTimer == 0 ? in_time : 0), complaints(), target(), limit(), campTimer);
}

void RunningCampaign::hold_when_decided() {
  if (!active() || sales() >= target() || campTimer == 0 || complaints() >= limit()) state = kStatePaused;
}

const char* loss_reason(double sales, double complaints, double target, double limit, double campTimer) {
  if (complaints >= limit) return kReasonComplaints;
  // The exact test for 0 works because the catalogue rounds deadlines to whole frames and
  // advance_day takes 1 at a time.
  if (campTimer == 0 && sales < target) return kReasonOutOfTime;
  return nullptr;
}

Won win_campaign(Game& g) {
  Table& c = g.ga_camp;
  const RunningCampaign& run = g.running;
  const int r = run.row();
  if (c.num(r, camp::story) == 1) {
    g.g.g_stage += 1;
    c.set(r, camp::stage, -1);
  }
  const double plan = c.num(r, camp::plan);
  if (plan != -1) g.ga_training.set(static_cast<int>(plan), training::unlocked, 1);
  g.ga_player.set(player::reputation, g.ga_player.num(player::reputation) + 1);
  // Won at total_days_passed 1000 with a wait of 300, a side row becomes due at 1300, and
  // check_campaigns offers it again when it next runs.
  if (plan == -1) c.set(r, camp::available_again, g.calendar.total_days_passed + run.TIME_TILL_AVAILABLE);
  g.history.now.won += 1;
  // 12 sales at 25 give 300 earned; the money itself is not changed here.
  const Won won{r, run.sales() * c.num(r, camp::per_sale), c.num(r, camp::bonus)};
  log_event(g, Event::campaign_won, c.text(r, camp::name), won.bonus);
  return won;
}

void lose_campaign(Game& g) {
  Table& c = g.ga_camp;
  const int r = g.running.row();
  if (c.num(r, camp::plan) == -1)
    c.set(r, camp::available_again, g.calendar.total_days_passed + g.running.TIME_TILL_AVAILABLE);
  else
    c.set(r, camp::available, 1);
  g.history.now.lost += 1;
}

}  // namespace cf

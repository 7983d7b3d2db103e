#include "calendar/campaign.h"

#include <charconv>
#include <cmath>

#include "ambience/street_life.h"
#include "calendar/outcome_screens.h"
#include "floor/floor_queries.h"
#include "floor/popups.h"
#include "model/calendar_time.h"
#include "model/catalogue.h"
#include "model/company.h"
#include "model/ledger.h"
#include "model/training_plans.h"
#include "persist/save_file.h"
#include "platform/canvas.h"
#include "platform/short_text.h"

namespace cf {

namespace {

constexpr int kStreetLifeOdds = 20;  // a week in 21 sends something past the office

// The top bar, in room pixels.
constexpr double kBarX = 128, kBarY = 0;
constexpr double kMoneyX = 8, kMoneyY = 10;
constexpr double kDateX = 226, kDateY = 10;
constexpr double kWeekGaugeX = 236, kWeekGaugeY = 17;
constexpr double kCampaignX = 8, kCampaignY = 26;
constexpr double kDeadlineX = 8, kDeadlineY = 36;
// The counts stand at the bar's right end, the complaints last and the sales just before them, so
// long targets and limits (52 sales, 999 complaints) never run into each other.
constexpr double kCountsRight = 242, kCountsY = 28, kCountsGap = 6;
// What each figure's tooltip answers for: the money's plate, the date's plate with the week's
// gauge, and a figure's height either side of the counts' line.
constexpr BBox kMoneyPlate{2, 2, 72, 18};
constexpr BBox kDatePlate{136, 2, 254, 20};
constexpr double kCountsHalf = 6;
constexpr Rgb kGreen{60, 129, 22};
constexpr Rgb kBlue{27, 117, 167};
constexpr Rgb kWhite{255, 255, 255};

std::string whole(double v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(round_half_even(v)));
  return std::string(buf, r.ptr);
}

}  // namespace

const char* loss_reason(double sales, double complaints, double target, double limit, double campTimer) {
  if (complaints >= limit) return kReasonComplaints;
  if (campTimer == 0 && sales < target) return kReasonOutOfTime;
  return nullptr;
}

std::string format_money_short(double money) {
  if (money < 1000) return whole(money);
  // Tenths of a thousand, an exact half to the even neighbour like every derived number.
  const long long tenths = static_cast<long long>(round_half_even(money / 100));
  std::string out = whole(static_cast<double>(tenths / 10));
  if (out.size() < 2) out.insert(0, " ");
  out += '.';
  out += static_cast<char>('0' + tenths % 10);
  out += 'K';
  return out;
}

void campaign::on_create() {
  Game& g = game();
  depth = -900;  // the top bar stands over the floor
  noCamp = camp::kRows - 1;
  camp = noCamp;
  campRunning = 0;
  TIME_TILL_AVAILABLE = 1 * g.g.g_daysInAMonth;
  a_tempCamp = {0, 0, g.ga_camp.num(static_cast<int>(noCamp), camp::target),
                g.ga_camp.num(static_cast<int>(noCamp), camp::complaint_limit)};
  sprite_index = g.spr("spr_camp_cur_info");
}

void campaign::take(int r) {
  const Table& c = game().ga_camp;
  camp = r;
  campRunning = 1;
  serial += 1;
  campTimer = c.num(r, camp::deadline);
  campTimerDivide = campTimer;
  a_tempCamp = {0, 0, c.num(r, camp::target), c.num(r, camp::complaint_limit)};
  state = kStateNotPaused;
}

void campaign::clear() {
  campTimer = 0;
  camp = noCamp;
  campRunning = 0;
  a_tempCamp = {0, 0, 0, 0};
}

void campaign::new_game() {
  const Table& c = game().ga_camp;
  day = 1;
  week = 1;
  month = 4;
  year = 1999;
  state = kStatePaused;  // no campaign runs, so the deadline is held from the first frame
  total_days_passed = 0;
  campTimer = 0;
  camp = noCamp;
  campRunning = 0;
  a_tempCamp = {0, 0, c.num(static_cast<int>(noCamp), camp::target),
                c.num(static_cast<int>(noCamp), camp::complaint_limit)};
  reportTimer = kMonthsAYear;
}

void campaign::begin_step() { end_rules(); }

void campaign::end_rules() {
  Game& g = game();
  Table& c = g.ga_camp;
  if (running() && campTimer < 0) clear();  // a deadline below zero ends the campaign quietly

  const double sales = a_tempCamp[0], complaints = a_tempCamp[1];
  const double target = a_tempCamp[2], limit = a_tempCamp[3];

  // Win: the target is met and the last call and pop-up have gone.
  if (running() && sales >= target && !call_in_progress(g) && !sale_popup_on_floor(g)) {
    const int r = row();
    if (c.num(r, camp::story) == 1) {
      g.g.g_stage += 1;
      c.set(r, camp::stage, -1);
    }
    const double plan = c.num(r, camp::plan);
    if (plan != -1) g.ga_training.set(static_cast<int>(plan), training::unlocked, 1);
    g.ga_player.set(player::reputation, g.ga_player.num(player::reputation) + 1);
    if (plan == -1) c.set(r, camp::available_again, total_days_passed + TIME_TILL_AVAILABLE);
    hold_the_game(g);
    open_success_screen(g, r, sales * c.num(r, camp::per_sale), c.num(r, camp::bonus));
    clear();
  }

  // Loss: too many complaints, or out of time with the target missed. It does not wait for
  // calls or pop-ups; but a sale whose call ended before the deadline was made in time, and
  // counts towards the target at the deadline though its pop-up has still to count it. When such
  // sales reach the target the campaign is held instead, and won once they have been counted.
  const double in_time = campTimer == 0 ? pending_sales(g).sales_in_time : 0;
  const char* reason = loss_reason(sales + in_time, complaints, target, limit, campTimer);
  if (running() && reason && !outcome_screen_open(g)) {
    const int r = row();
    if (c.num(r, camp::plan) == -1)
      c.set(r, camp::available_again, total_days_passed + TIME_TILL_AVAILABLE);
    else
      c.set(r, camp::available, 1);
    open_failure_screen(g, reason);
    clear();
  }

  // Hold: once the target, the deadline or the complaint limit is reached the deadline stops and
  // agents start no new calls. With no campaign it holds too.
  if (!running() || a_tempCamp[0] >= a_tempCamp[2] || campTimer == 0 || a_tempCamp[1] >= a_tempCamp[3])
    state = kStatePaused;
}

void campaign::end_step() {
  Game& g = game();
  if (reportTimer != 0) return;
  hold_the_game(g);
  // The report waits for the last pop-up, and for an outcome screen to be closed: the report's
  // close routine would take that screen's OK button with it and leave it stuck. It also waits
  // out a change of room (a save made at the turn of the year, loaded): made now, it would go
  // with the old room at the end of the frame and leave the game paused with no report, ever.
  if (sale_popup_on_floor(g) || outcome_screen_open(g) || g.world.room_change_pending()) return;
  reportTimer = -1;
  open_yearly_report(g);
}

void campaign::advance_clock() {
  Game& g = game();
  total_days_passed += 1;
  if (running() && state != kStatePaused) campTimer -= 1;  // no deadline runs without a campaign
  day += 1;
  if (day >= g.g.g_daysInAMonth) {
    week += 1;
    day = 1;
    if (g.rng().irandom_range(0, kStreetLifeOdds) == 0) generate_random_fun(g);
  }
  if (week > kWeeksAMonth) {
    month += 1;
    week = 1;
    reportTimer -= 1;
    const int office_row = static_cast<int>(g.ga_player.num(player::office));
    const double rent = g.ga_office.num(office_row, office::rent);
    pay(g, Cost::rent, rent);
    check_campaigns(g.ga_camp, total_days_passed);
    savegame(g);
  }
  // The year turns after the save, so a save made at the turn holds month 13 and the old year.
  if (month > kMonthsAYear) {
    year += 1;
    month = 1;
  }
}

void campaign::draw_step() {
  if (!game().paused()) advance_clock();
}

void campaign::draw(Canvas& canvas) const { draw_top_bar(canvas); }

void campaign::draw_top_bar(Canvas& canvas) const {
  const Game& g = game();
  canvas.draw_sprite(g.spr("spr_camp_cur_info"), 0, kBarX, kBarY);

  canvas.set_valign(VAlign::middle);
  canvas.set_halign(HAlign::left);
  canvas.set_font(g.fnt("fnt_luigi"));
  canvas.set_color(kGreen);
  canvas.draw_text(kMoneyX, kMoneyY, (ShortText() << '$' << format_money_short(g.money())).view());

  const double days = g.g.g_daysInAMonth;
  canvas.draw_sprite_ext(g.spr("spr_dayNight"), 0, kWeekGaugeX, kWeekGaugeY, 1, -(days - day) / days, 0,
                         kWhite, 1);

  canvas.set_color(kBlue);
  canvas.set_halign(HAlign::right);
  const CalendarMonth shown = month_in_play(month, year);
  const std::string& month_name = g.ga_txt.text(0, static_cast<int>(shown.month) + 29);
  const auto count = [](double v) { return static_cast<long long>(round_half_even(v)); };
  canvas.draw_text(
      kDateX, kDateY,
      (ShortText() << "Wk " << count(week) << ' ' << month_name << ' ' << count(shown.year)).view());

  canvas.set_halign(HAlign::left);
  if (!running()) {
    canvas.draw_text(kCampaignX, kCampaignY, "No Campaign");
    return;
  }
  canvas.draw_text(kCampaignX, kCampaignY, g.ga_camp.text(row(), camp::name));
  canvas.draw_sprite(g.spr("spr_gauge_campaign_bk"), 0, kDeadlineX, kDeadlineY);
  const double share = campTimerDivide > 0 ? campTimer / campTimerDivide : 0;
  canvas.draw_sprite_ext(g.spr("spr_gauge_campaign_green"), 0, kDeadlineX, kDeadlineY, share, 1, 0, kWhite,
                         1);
  canvas.set_color(kWhite);
  canvas.set_halign(HAlign::right);
  const ShortText sales = ShortText() << count(a_tempCamp[0]) << '/' << count(a_tempCamp[2]);
  const ShortText complaints = ShortText() << count(a_tempCamp[1]) << '/' << count(a_tempCamp[3]);
  canvas.set_font(g.fnt("fnt_pink_numbers"));
  canvas.draw_text(kCountsRight, kCountsY, complaints.view());
  const double sales_right = kCountsRight - canvas.string_width(complaints.view()) - kCountsGap;
  canvas.set_font(g.fnt("fnt_green_numbers"));
  canvas.draw_text(sales_right, kCountsY, sales.view());
}

bool campaign::explain(double px, double py, TipText& out) const {
  const Game& g = game();
  const auto count = [](double v) { return static_cast<long long>(round_half_even(v)); };
  if (kMoneyPlate.contains(px, py)) {
    out << "Money: $" << count(g.money());
    return true;
  }
  if (kDatePlate.contains(px, py)) {
    const double days = g.g.g_daysInAMonth;
    const int office_row = static_cast<int>(g.ga_player.num(player::office));
    out << "Week " << count(week) << " of " << static_cast<long long>(kWeeksAMonth) << ", "
        << count(std::min(100.0, 100 * day / days)) << "% gone#Rent $"
        << count(g.ga_office.num(office_row, office::rent)) << " is due as the month turns";
    return true;
  }
  if (!running()) return false;
  const Sprite* gauge = g.assets.sprites.get("spr_gauge_campaign_bk");
  if (gauge && px >= kDeadlineX - gauge->xorigin && px < kDeadlineX - gauge->xorigin + gauge->width &&
      py >= kDeadlineY - gauge->yorigin && py < kDeadlineY - gauge->yorigin + gauge->height) {
    const long long tenths = count(10 * std::max(0.0, campTimer) / kFramesAWeek);
    out << "Deadline: " << tenths / 10 << '.' << tenths % 10 << " weeks left";
    return true;
  }
  if (py < kCountsY - kCountsHalf || py > kCountsY + kCountsHalf) return false;
  const Font* pink = g.world.fonts().get(g.fnt("fnt_pink_numbers"));
  const Font* green = g.world.fonts().get(g.fnt("fnt_green_numbers"));
  if (!pink || !green) return false;
  const ShortText complaints = ShortText() << count(a_tempCamp[1]) << '/' << count(a_tempCamp[3]);
  const ShortText sales = ShortText() << count(a_tempCamp[0]) << '/' << count(a_tempCamp[2]);
  const double complaints_left = kCountsRight - text_width(*pink, complaints.view());
  const double sales_right = complaints_left - kCountsGap;
  if (px >= complaints_left && px <= kCountsRight) {
    out << "Complaints: " << count(a_tempCamp[1]) << "#at " << count(a_tempCamp[3])
        << " the client cancels the campaign";
    return true;
  }
  if (px >= sales_right - text_width(*green, sales.view()) && px <= sales_right) {
    out << "Sales: " << count(a_tempCamp[0]) << " of the " << count(a_tempCamp[2]) << " the client wants";
    return true;
  }
  return false;
}

void campaign::dump_fields(FieldSink& out) const {
  out.field("noCamp", noCamp);
  out.field("camp", camp);
  out.field("campRunning", campRunning);
  out.field("campTimer", campTimer);
  out.field("campTimerDivide", campTimerDivide);
  out.field("day", day);
  out.field("week", week);
  out.field("month", month);
  out.field("year", year);
  out.field("state", state);
  out.field("total_days_passed", total_days_passed);
  out.field("TIME_TILL_AVAILABLE", TIME_TILL_AVAILABLE);
  out.field("a_tempCamp", std::vector<double>(a_tempCamp.begin(), a_tempCamp.end()));
  out.field("reportTimer", reportTimer);
  out.field("serial", serial);
}

}  // namespace cf

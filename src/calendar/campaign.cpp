#include "calendar/campaign.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "calendar/outcome_screens.h"
#include "content/ui_parts.h"
#include "floor/floor_queries.h"
#include "floor/popups.h"
#include "model/calendar_time.h"
#include "model/catalogue.h"
#include "model/company.h"
#include "model/event_log.h"
#include "platform/canvas.h"
#include "platform/short_text.h"
#include "ui/depths.h"

namespace cf {

namespace {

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
// The newest line of the log shows for three seconds on the bar's last row, right of the deadline's
// gauge (from the bar's left edge with no campaign), cut to the room it has.
constexpr long long kLogFrames = 180;
constexpr double kLogRight = 248, kLogY = 37, kLogGap = 6;
constexpr Rgb kGreen{60, 129, 22};
constexpr Rgb kBlue{27, 117, 167};
constexpr Rgb kWhite{255, 255, 255};

std::string whole(double v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(round_half_even(v)));
  return std::string(buf, r.ptr);
}

}  // namespace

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
  depth = depths::kTopBar;
  sprite_index = g.spr("spr_camp_cur_info");
}

void campaign::begin_step() { end_rules(); }

// What the rules decide (model/clock.h), with the floor's say in it: a win waits for the last call
// and pop-up. The screens they open are the clock's to open.
void campaign::end_rules() {
  Game& g = game();
  RunningCampaign& run = g.running;
  run.end_past_the_deadline();

  if (run.target_met() && !call_in_progress(g) && !sale_popup_on_floor(g)) {
    const Won won = win_campaign(g);
    open_success_screen(g, won.row, won.earned, won.bonus);
    run.clear();
  }

  // Loss: too many complaints, or out of time with the target missed. It does not wait for
  // calls or pop-ups; but a sale whose call ended before the deadline was made in time, and
  // counts towards the target at the deadline though its pop-up has still to count it. When such
  // sales reach the target the campaign is held instead, and won once they have been counted.
  const double in_time = run.campTimer == 0 ? pending_sales(g).sales_in_time : 0;
  const char* reason = run.lost_because(in_time);
  if (reason && !outcome_screen_open(g)) {
    // By the words, not the address: a text's address may differ from one file of the game to
    // the next (the sanitizers' build keeps every copy apart).
    const bool complaints = std::string_view(reason) == kReasonComplaints;
    log_event(g, complaints ? Event::lost_to_complaints : Event::lost_out_of_time,
              g.ga_camp.text(run.row(), camp::name));
    lose_campaign(g);
    open_failure_screen(g, reason);
    run.clear();
  }

  run.hold_when_decided();
}

void campaign::end_step() {
  Game& g = game();
  Calendar& cal = g.calendar;
  if (cal.reportTimer != 0) {
    waits_for_report_ = false;
    return;
  }
  // The year is out: the clock holds the game from here until the report opens.
  if (!waits_for_report_) {
    waits_for_report_ = true;
    settle_the_pause(g);
  }
  // The report waits for the last pop-up, and for an outcome screen to be closed: the report's
  // close routine would take that screen's OK button with it and leave it stuck. It also waits
  // out a change of room (a save made at the turn of the year, loaded): made now, it would go
  // with the old room at the end of the frame and leave the game paused with no report, ever.
  if (sale_popup_on_floor(g) || outcome_screen_open(g) || g.world.room_change_pending()) return;
  cal.reportTimer = -1;
  open_yearly_report(g);
}

void campaign::draw_step() {
  if (!game().paused()) advance_day(game());
}

void campaign::draw(Canvas& canvas) const { draw_top_bar(canvas); }

void campaign::draw_top_bar(Canvas& canvas) const {
  const Game& g = game();
  const Calendar& cal = g.calendar;
  const RunningCampaign& run = g.running;
  canvas.draw_sprite(g.spr("spr_camp_cur_info"), 0, kBarX, kBarY);

  canvas.set_valign(VAlign::middle);
  canvas.set_halign(HAlign::left);
  canvas.set_font(g.fnt("fnt_luigi"));
  // Money below 0 shows in the palette's red.
  canvas.set_color(g.money() < 0 ? ui::kRed : kGreen);
  canvas.draw_text(kMoneyX, kMoneyY, (ShortText() << '$' << format_money_short(g.money())).view());

  const double days = g.g.g_daysInAMonth;
  canvas.draw_sprite_ext(g.spr("spr_dayNight"), 0, kWeekGaugeX, kWeekGaugeY, 1, -(days - cal.day) / days, 0,
                         kWhite, 1);

  canvas.set_color(kBlue);
  canvas.set_halign(HAlign::right);
  const CalendarMonth shown = month_in_play(cal.month, cal.year);
  const std::string& month_name = g.ga_txt.text(0, static_cast<int>(shown.month) + 29);
  const auto count = [](double v) { return static_cast<long long>(round_half_even(v)); };
  canvas.draw_text(
      kDateX, kDateY,
      (ShortText() << "Wk " << count(cal.week) << ' ' << month_name << ' ' << count(shown.year)).view());

  canvas.set_halign(HAlign::left);
  draw_newest_event(canvas);
  canvas.set_halign(HAlign::left);
  canvas.set_color(kBlue);
  if (!run.active()) {
    canvas.draw_text(kCampaignX, kCampaignY, "No Campaign");
    return;
  }
  canvas.draw_text(kCampaignX, kCampaignY, g.ga_camp.text(run.row(), camp::name));
  canvas.draw_sprite(g.spr("spr_gauge_campaign_bk"), 0, kDeadlineX, kDeadlineY);
  const double share = run.campTimerDivide > 0 ? run.campTimer / run.campTimerDivide : 0;
  canvas.draw_sprite_ext(g.spr("spr_gauge_campaign_green"), 0, kDeadlineX, kDeadlineY, share, 1, 0, kWhite,
                         1);
  canvas.set_color(kWhite);
  canvas.set_halign(HAlign::right);
  const ShortText sales = ShortText() << count(run.a_tempCamp[0]) << '/' << count(run.a_tempCamp[2]);
  const ShortText complaints = ShortText() << count(run.a_tempCamp[1]) << '/' << count(run.a_tempCamp[3]);
  canvas.set_font(g.fnt("fnt_pink_numbers"));
  canvas.draw_text(kCountsRight, kCountsY, complaints.view());
  const double sales_right = kCountsRight - canvas.string_width(complaints.view()) - kCountsGap;
  canvas.set_font(g.fnt("fnt_green_numbers"));
  canvas.draw_text(sales_right, kCountsY, sales.view());
}

void campaign::draw_newest_event(Canvas& canvas) const {
  const Game& g = game();
  const LogEntry* e = g.event_log.newest();
  if (!e || g.event_log_shown_at < 0 || g.world.frame_count() - g.event_log_shown_at >= kLogFrames) return;
  // The bar shows the date already: the line says what happened.
  const EventWords& words = kEventWords[static_cast<std::size_t>(e->what)];
  double left = kCampaignX;
  if (g.running.active())
    if (const Sprite* gauge = g.assets.sprites.get("spr_gauge_campaign_bk"))
      left = kDeadlineX - gauge->xorigin + gauge->width + kLogGap;
  const auto fits = [&](const ShortText& t) { return canvas.string_width(t.view()) <= kLogRight - left; };
  // Where the room is short the amount goes first, then the name's last words ("..." for them),
  // then the name: the line never stops in the middle of a word.
  std::string_view name = e->name_view();
  ShortText line;
  line << words.words;
  if (!name.empty()) line << ": " << name;
  if (words.money) line << " $" << static_cast<long long>(round_half_even(e->amount));
  while (!fits(line) && !name.empty()) {
    const std::size_t space = name.find_last_of(' ');
    name = space == std::string_view::npos ? std::string_view{} : name.substr(0, space);
    line.assign(words.words);
    if (!name.empty()) line << ": " << name << "...";
  }
  if (!fits(line)) return;
  const std::string_view text = line.view();
  canvas.set_color(kBlue);
  canvas.set_halign(HAlign::right);
  canvas.draw_text(kLogRight, kLogY, text);
}

bool campaign::explain(double px, double py, TipText& out) const {
  const Game& g = game();
  const Calendar& cal = g.calendar;
  const RunningCampaign& run = g.running;
  const auto count = [](double v) { return static_cast<long long>(round_half_even(v)); };
  if (kMoneyPlate.contains(px, py)) {
    out << "Money: $" << count(g.money());
    if (const std::optional<GameWeek>& since = g.history.below_zero_since; since && g.money() < 0)
      out << "#Below $0 since Wk " << count(since->week) << ' '
          << g.ga_txt.text(0, static_cast<int>(since->month) + 29) << ' ' << count(since->year);
    return true;
  }
  if (kDatePlate.contains(px, py)) {
    const double days = g.g.g_daysInAMonth;
    const int office_row = static_cast<int>(g.ga_player.num(player::office));
    out << "Week " << count(cal.week) << " of " << static_cast<long long>(kWeeksAMonth) << ", "
        << count(std::min(100.0, 100 * cal.day / days)) << "% gone#Rent $"
        << count(g.ga_office.num(office_row, office::rent)) << " is due as the month turns";
    return true;
  }
  if (!run.active()) return false;
  const Sprite* gauge = g.assets.sprites.get("spr_gauge_campaign_bk");
  if (gauge && px >= kDeadlineX - gauge->xorigin && px < kDeadlineX - gauge->xorigin + gauge->width &&
      py >= kDeadlineY - gauge->yorigin && py < kDeadlineY - gauge->yorigin + gauge->height) {
    const long long tenths = count(10 * std::max(0.0, run.campTimer) / kFramesAWeek);
    out << "Deadline: " << tenths / 10 << '.' << tenths % 10 << " weeks left";
    return true;
  }
  if (py < kCountsY - kCountsHalf || py > kCountsY + kCountsHalf) return false;
  const Font* pink = g.world.fonts().get(g.fnt("fnt_pink_numbers"));
  const Font* green = g.world.fonts().get(g.fnt("fnt_green_numbers"));
  if (!pink || !green) return false;
  const ShortText complaints = ShortText() << count(run.a_tempCamp[1]) << '/' << count(run.a_tempCamp[3]);
  const ShortText sales = ShortText() << count(run.a_tempCamp[0]) << '/' << count(run.a_tempCamp[2]);
  const double complaints_left = kCountsRight - text_width(*pink, complaints.view());
  const double sales_right = complaints_left - kCountsGap;
  if (px >= complaints_left && px <= kCountsRight) {
    out << "Complaints: " << count(run.a_tempCamp[1]) << "#at " << count(run.a_tempCamp[3])
        << " the client cancels the campaign";
    return true;
  }
  if (px >= sales_right - text_width(*green, sales.view()) && px <= sales_right) {
    out << "Sales: " << count(run.a_tempCamp[0]) << " of the " << count(run.a_tempCamp[2])
        << " the client wants";
    return true;
  }
  return false;
}

void campaign::dump_fields(FieldSink& out) const {
  const Calendar& cal = game().calendar;
  const RunningCampaign& run = game().running;
  out.field("noCamp", run.noCamp);
  out.field("camp", run.camp);
  out.field("campRunning", run.campRunning);
  out.field("campTimer", run.campTimer);
  out.field("campTimerDivide", run.campTimerDivide);
  out.field("day", cal.day);
  out.field("week", cal.week);
  out.field("month", cal.month);
  out.field("year", cal.year);
  out.field("state", run.state);
  out.field("total_days_passed", cal.total_days_passed);
  out.field("TIME_TILL_AVAILABLE", run.TIME_TILL_AVAILABLE);
  out.field("a_tempCamp", std::vector<double>(run.a_tempCamp.begin(), run.a_tempCamp.end()));
  out.field("reportTimer", cal.reportTimer);
  out.field("serial", run.serial);
}

}  // namespace cf

#include "autoplay/bot.h"

#include <algorithm>

#include "frontend/title_screen.h"
#include "game/control.h"
#include "menus/company_actions.h"
#include "menus/staff_screen.h"
#include "model/company.h"
#include "model/game.h"
#include "model/staff.h"

namespace cf::autoplay {

namespace {

// The menu's entries, by their picture frame.
constexpr int kEntryHire = 0;
constexpr int kEntryJobs = 1;
constexpr int kEntryTrain = 2;
constexpr int kEntryOffice = 3;
// A spot of the floor with nothing to press, where a press only closes the open menu.
constexpr double kEmptyX = 128;
constexpr double kEmptyY = 376;
// A flow with more presses than this on its screens has gone wrong: the bot gives up on it.
constexpr int kMostPresses = 40;

int as_int(double v) { return static_cast<int>(v); }

// Finds the first such object belonging to the given screen. The handlers read null as buttons
// that are not there yet, and wait.
const Seen* owned_by(const ScreenView& v, std::string_view object, int owner) {
  for (const Seen* s : v.every(object))
    if (as_int(v.fields(*s).num("owner", kNoInstance)) == owner) return s;
  return nullptr;
}

}  // namespace

// The bot writes into the caller's record while it plays, so the record has to outlive it.
Bot::Bot(Strategy strategy, GameRecord& record) : strategy_(strategy), record_(record) {}

void Bot::press_at(Game& g, double x, double y) {
  g.world.queue_press(x, y);
  // The next kPressGap calls of before_frame do nothing, which gives the world time to act on the
  // press.
  wait_ = kPressGap;
}

void Bot::press(Game& g, const Seen& s) {
  const Point p = middle(s);
  press_at(g, p.x, p.y);
  // Counted for the kMostPresses limit. Presses on the empty floor go straight to press_at and do
  // not count.
  ++intent_.presses;
}

bool Bot::close(Game& g, const ScreenView& v) {
  if (const Seen* cross = v.first("red_cross")) {
    press(g, *cross);
    return true;
  }
  return false;
}

bool Bot::page_right(Game& g, const ScreenView& v, const Seen& screen) {
  for (const Seen* a : v.every("arrow")) {
    const SeenFields f = v.fields(*a);
    // The arrow must belong to this screen, and a positive val marks the one that turns right.
    if (as_int(f.num("owner", kNoInstance)) == screen.id && f.num("val") > 0) {
      press(g, *a);
      return true;
    }
  }
  return false;
}

// Makes at most one press per call; a flow over several screens advances through repeated calls.
void Bot::before_frame(Game& g) {
  if (wait_ > 0) {
    --wait_;
    return;
  }
  const bool paused = g.paused();
  // With no goal on a running floor, the bot looks only once in kLookGap frames. A pause or an
  // open goal is followed without that gap.
  if (!paused && intent_.goal == Goal::none && g.world.frame_count() % kLookGap != 0) return;
  const ScreenView& v = look(g);
  if (handle_modal(g, v)) {
    stuck_ = 0;
    return;
  }
  if (paused) {
    // A screen between its creation and its buttons, or one the bot cannot read: wait, and in
    // the end close whatever can be closed.
    if (++stuck_ >= kStuckFrames) {
      // The mark stays in the record even if the game moves on afterwards.
      record_.stalled = true;
      stuck_ = 0;
      if (!close(g, v)) press_at(g, kEmptyX, kEmptyY);
    }
    return;
  }
  stuck_ = 0;
  if (intent_.goal != Goal::none) {
    // Back on the floor: the flow is over (or its menu never opened).
    if (intent_.goal == Goal::hire && !intent_.hired) {
      // A hiring flow that hired nobody is put off, and the wait doubles for the next failure: W,
      // 2W, 4W, up to kHireRetryMost. A hire resets it.
      next_hire_frame_ = g.world.frame_count() + hire_retry_;
      hire_retry_ = std::min(2 * hire_retry_, kHireRetryMost);
    } else if (intent_.goal == Goal::hire) {
      hire_retry_ = kHireRetryFrames;
    }
    intent_ = Intent{};
    return;
  }
  decide(g, v);
}

// Returns true when it knows the screen, even if it only waits and presses nothing, so stuck_
// counts just the paused screens it does not know. The order of the tests decides which screen is
// answered when several are in view: questions come before the screens that raise them.
bool Bot::handle_modal(Game& g, const ScreenView& v) {
  if (v.has("title_screen")) {
    // NEW GAME over a saved company asks first: the bot's games start anew.
    for (const Seen* b : v.every("new_company_yesno"))
      if (b->frame == 0 && b->pressable) {
        press(g, *b);
        return true;
      }
    for (const Seen* b : v.every("title_button"))
      if (b->frame == title_slot::new_game && b->pressable) {
        press(g, *b);
        return true;
      }
    return true;
  }
  if (const Seen* cross = v.first("TUT_red_cross")) {
    press(g, *cross);
    return true;
  }
  if (v.has("camp_success") || v.has("camp_fail")) {
    if (const Seen* ok = v.first("camp_ok")) press(g, *ok);
    return true;
  }
  if (const Seen* panel = v.first("info")) {
    // Until the panel allows it, the bot waits without pressing.
    if (v.fields(*panel).num("canBeDestroyed") == 1) press(g, *panel);
    return true;
  }
  if (const Seen* report = v.first("yearly_report")) {
    // A report without a cross is pressed itself, once beginReport is 1.
    if (!close(g, v) && v.fields(*report).num("beginReport") == 1) press(g, *report);
    return true;
  }
  if (const Seen* event = v.first("train_event")) {
    // This event is taken as proof of the purchase. With bought set, the training and staff
    // screens are closed instead of buying again.
    intent_.bought = true;
    press(g, *event);
    return true;
  }
  if (const Seen* ask = v.first("fire_confirm")) {
    // Yes only if the question concerns the very slot the bot chose; any other question is
    // answered with no.
    const bool yes = intent_.goal == Goal::fire && as_int(v.fields(*ask).num("viewing", -1)) == intent_.slot;
    for (const Seen* b : v.every("confirm_fire_yesno"))
      if (b->frame == (yes ? 0 : 1)) {
        press(g, *b);
        if (yes) intent_.goal = Goal::none;  // the staff screen does not come back after a yes
        break;
      }
    return true;
  }
  if (const Seen* ask = v.first("office_confirmation")) {
    // After a yes the goal stays set until the floor returns and before_frame clears the intent.
    const bool yes =
        intent_.goal == Goal::move && as_int(v.fields(*ask).num("viewing", -1)) == intent_.office;
    for (const Seen* b : v.every("confirm"))
      if (b->frame == (yes ? 0 : 1)) {
        press(g, *b);
        if (!yes) intent_.goal = Goal::none;  // the office screen opens again: close it then
        break;
      }
    return true;
  }
  // The comma runs the handler, which returns nothing, and then makes the result true.
  if (const Seen* s = v.first("hiring")) return handle_interviews(g, v, *s), true;
  if (const Seen* s = v.first("hiring_pre")) return handle_methods(g, v, *s), true;
  if (const Seen* s = v.first("choose_campaign")) return handle_chooser(g, v, *s), true;
  if (const Seen* s = v.first("train_screen")) return handle_training(g, v, *s), true;
  if (const Seen* s = v.first("staff_train")) return handle_staff(g, v, *s), true;
  if (const Seen* s = v.first("office_browse")) return handle_offices(g, v, *s), true;
  if (v.has("option")) {
    // Indexed by the value of Goal, so the order must follow that enum. Two goals, training and
    // firing, share kEntryTrain, as both start from the staff screen.
    static constexpr int kEntryOf[] = {-1, kEntryJobs, kEntryHire, kEntryTrain, kEntryTrain, kEntryOffice};
    const int entry = kEntryOf[static_cast<int>(intent_.goal)];
    for (const Seen* o : v.every("option"))
      if (!intent_.entered && entry >= 0 && o->frame == entry && v.fields(*o).num("ready") == 1) {
        press(g, *o);
        intent_.entered = true;
        return true;
      }
    // Nothing to open (or the entry is not ready yet): wait a moment, then close the menu.
    if (intent_.entered || entry < 0) press_at(g, kEmptyX, kEmptyY);
    return true;
  }
  return false;
}

void Bot::handle_methods(Game& g, const ScreenView& v, const Seen& screen) {
  const SeenFields f = v.fields(screen);
  const std::vector<double>& offered = f.list("a_available");
  // The method's position in the offered list, not its number, tells its page and button. A method
  // no longer offered closes the screen.
  const auto it = std::find(offered.begin(), offered.end(), static_cast<double>(intent_.method));
  if (intent_.goal != Goal::hire || it == offered.end() || intent_.presses > kMostPresses) {
    close(g, v);
    return;
  }
  press_paged_option(g, v, screen, static_cast<int>(it - offered.begin()), "option_HR");
}

// Pages and buttons count from 0: index 7 is button 1 on page 2. One page is turned per call, so a
// later call finds the page reached and presses. If the page lacks the button, the screen is
// closed.
void Bot::press_paged_option(Game& g, const ScreenView& v, const Seen& screen, int index,
                             std::string_view button) {
  // Three to a page: turn to the option's page, then press its button.
  if (as_int(v.fields(screen).num("viewing")) != index / 3) {
    page_right(g, v, screen);
    return;
  }
  for (const Seen* b : v.every(button))
    if (as_int(v.fields(*b).num("num")) == index % 3) {
      press(g, *b);
      return;
    }
  close(g, v);
}

void Bot::handle_interviews(Game& g, const ScreenView& v, const Seen& screen) {
  // The applicants are drawn, and the buttons made, a frame after the screen opens.
  if (!owned_by(v, "button", screen.id)) return;
  const SeenFields f = v.fields(screen);
  std::vector<double> list = f.list("a_hiring");
  // Keeps the first interviewing entries, so no pick can lie beyond the applicants shown. The
  // clamp prevents a negative size and any growth: a list of 8 with 3 interviewing becomes 3 long,
  // with 12 it stays at 8.
  list.resize(
      static_cast<std::size_t>(std::clamp(as_int(f.num("interviewing")), 0, static_cast<int>(list.size()))));
  const std::optional<int> pick = intent_.goal == Goal::hire && intent_.presses <= kMostPresses
                                      ? choose_applicant(strategy_, g, list, &odds_)
                                      : std::nullopt;
  if (!pick) {
    close(g, v);
    return;
  }
  // The pick is made anew on each call, and the screen is turned one applicant at a time until it
  // is in view.
  if (as_int(f.num("viewing")) != *pick) {
    page_right(g, v, screen);
    return;
  }
  press(g, *owned_by(v, "button", screen.id));
  // Tells before_frame that the flow succeeded. The goal stays, so the same visit can hire again
  // if another applicant is picked.
  intent_.hired = true;
}

void Bot::handle_chooser(Game& g, const ScreenView& v, const Seen& screen) {
  const Seen* take = owned_by(v, "button_camp", screen.id);
  if (!take) return;
  const SeenFields f = v.fields(screen);
  // Going over the press limit counts as no pick, which closes the screen and ends the flow.
  const std::optional<int> pick = intent_.goal == Goal::campaign && intent_.presses <= kMostPresses
                                      ? choose_offer(strategy_, g, f.list("a_temp_camp"), &odds_)
                                      : std::nullopt;
  if (!pick) {
    close(g, v);
    return;
  }
  if (as_int(f.num("viewing")) != *pick) {
    page_right(g, v, screen);
    return;
  }
  press(g, *take);
}

void Bot::handle_staff(Game& g, const ScreenView& v, const Seen& screen) {
  const Seen* train = owned_by(v, "button_train", screen.id);
  const Seen* fire = owned_by(v, "button_fire", screen.id);
  if (!train || !fire) return;  // the buttons stand five frames after the screen
  // After a confirmed firing the goal is none, and after a purchase bought is set; either way the
  // screen is closed.
  const bool wanted = intent_.goal == Goal::fire || (intent_.goal == Goal::train && !intent_.bought);
  if (!wanted || intent_.presses > kMostPresses) {
    close(g, v);
    return;
  }
  const SeenFields f = v.fields(screen);
  // viewing is a place among the filled slots, while intent_.slot is a slot of ga_staff, so it is
  // converted before the two are compared.
  if (nth_filled_slot(g.ga_staff, as_int(f.num("viewing"))) != intent_.slot) {
    // With no page left to the right the slot cannot be reached, so the bot closes the screen
    // instead of waiting.
    if (!page_right(g, v, screen)) close(g, v);
    return;
  }
  press(g, intent_.goal == Goal::fire ? *fire : *train);
}

void Bot::handle_training(Game& g, const ScreenView& v, const Seen& screen) {
  if (!v.has("red_cross")) return;  // its buttons come a frame after the screen
  const SeenFields f = v.fields(screen);
  const std::vector<double>& plans = f.list("a_plans");
  // As with the hiring methods, the position in the list gives the page and the button.
  const auto it = std::find(plans.begin(), plans.end(), static_cast<double>(intent_.plan));
  if (intent_.goal != Goal::train || intent_.bought || it == plans.end() || intent_.presses > kMostPresses) {
    close(g, v);
    return;
  }
  // The first press selects the plan, the second buys it.
  press_paged_option(g, v, screen, static_cast<int>(it - plans.begin()), "train_option");
}

void Bot::handle_offices(Game& g, const ScreenView& v, const Seen& screen) {
  const Seen* rent = owned_by(v, "button_office", screen.id);
  if (!rent) return;
  if (intent_.goal != Goal::move || intent_.presses > kMostPresses) {
    close(g, v);
    return;
  }
  // Here viewing is compared with the office number directly, without the conversion the staff
  // screen needs.
  if (as_int(v.fields(screen).num("viewing")) != intent_.office) {
    page_right(g, v, screen);
    return;
  }
  press(g, *rent);
}

bool Bot::floor_quiet(const Game& g, const ScreenView& v) const {
  // While a pop-up rises or the clock holds a campaign, its end is near: the player watches.
  if (v.has("fun_sale")) return false;
  return !(g.running.active() && g.running.state == kStatePaused);
}

void Bot::decide(Game& g, const ScreenView& v) {
  if (strategy_ == Strategy::idle || !floor_quiet(g, v)) return;
  const Seen* menu = v.first("main");
  if (!menu) return;
  // A campaign is taken only when none runs; firing and training wait for that quiet floor too.
  const bool running = campaign_refusal(g) != Refusal::none;
  Intent next;
  if (const int office = choose_office(strategy_, g); office >= 0) {
    next.goal = Goal::move;
    next.office = office;
  } else if (const int slot = running ? -1 : choose_firing(strategy_, g, &odds_); slot >= 0) {
    next.goal = Goal::fire;
    next.slot = slot;
  } else if (const int method = g.world.frame_count() >= next_hire_frame_ ? choose_method(strategy_, g) : -1;
             method >= 0) {
    next.goal = Goal::hire;
    next.method = method;
  } else if (const std::optional<TrainingChoice> t = choose_training(strategy_, g)) {
    next.goal = Goal::train;
    next.slot = t->slot;
    next.plan = t->plan;
  } else if (!running && g.ga_player.num(player::staff_count) > 0) {
    next.goal = Goal::campaign;
  } else {
    return;
  }
  intent_ = next;
  press(g, *menu);
}

void Bot::after_frame(const Game& g) {
  ++record_.frames;
  // Outcome screens, reports and close crosses come with the pause; on a running floor only the
  // money floor's moment needs a closer look.
  const bool look = g.paused() || (g.ga_player.num(player::staff_count) == 0 && g.money() < kMoneyFloorBelow);
  retake(g.world, look);
  // A view taken without the closer look is marked -1, so look() takes a full one before the bot
  // acts on it.
  look_frame_ = look ? g.world.frame_count() : -1;
  observe(g, *look_);
}

// Reuses the view from the end of the last frame if it was a full one of this world and the frame
// count has not moved. The reference shows new content after the next retake.
const ScreenView& Bot::look(const Game& g) {
  if (!look_ || look_frame_ != g.world.frame_count() || &look_->world() != &g.world || !look_->looked()) {
    retake(g.world, true);
    look_frame_ = g.world.frame_count();
  }
  return *look_;
}

void Bot::retake(const World& world, bool look) {
  // The first call builds the view; later ones refresh the same object.
  if (look_)
    look_->look_again(world, look);
  else
    look_.emplace(world, look);
}

void Bot::observe(const Game& g, const ScreenView& v) {
  if (const Seen* s = v.first("camp_success"); s && s->id != last_seen_success_) {
    last_seen_success_ = s->id;
    ++won_;
  }
  if (const Seen* s = v.first("camp_fail"); s && s->id != last_seen_fail_) {
    last_seen_fail_ = s->id;
    ++lost_;
  }
  const double money = g.money();
  const int stage = as_int(g.g.g_stage);
  const int office_now = as_int(g.ga_player.num(player::office));
  if (const Seen* s = v.first("yearly_report"); s && s->id != last_seen_report_) {
    // The report shows the year's figures as it opens.
    last_seen_report_ = s->id;
    YearRow y;
    y.year = static_cast<int>(record_.years.size()) + 1;
    y.money = money;
    y.stage = stage;
    y.staff = as_int(g.ga_player.num(player::staff_count));
    y.office = office_now;
    y.won = won_;
    y.lost = lost_;
    y.sales = static_cast<long long>(g.g.g_success - sales_at_year_);
    y.complaints = static_cast<long long>(g.g.g_critFail - complaints_at_year_);
    y.income = g.ga_yr_report.num(yr_report::income);
    y.rent = g.ga_yr_report.num(yr_report::rent);
    y.wages = g.ga_yr_report.num(yr_report::wages);
    y.training = g.ga_yr_report.num(yr_report::training);
    y.misc = g.ga_yr_report.num(yr_report::misc);
    y.month_at_open = g.history.now;
    record_.years.push_back(y);
    report_up_ = true;
    won_ = lost_ = 0;
    sales_at_year_ = g.g.g_success;
    complaints_at_year_ = g.g.g_critFail;
  }
  if (report_up_ && !v.has("yearly_report")) {
    record_.years.back().month_at_close = g.history.now;
    report_up_ = false;
  }
  const Calendar& cal = g.calendar;
  if (last_month_ >= 0 && (cal.month != last_month_ || cal.year != last_year_) && !v.has("title_screen"))
    record_.months.push_back({money, stage, office_now});
  last_month_ = cal.month;
  last_year_ = cal.year;
  if (office_now == office::kStation && record_.station_year == 0)
    record_.station_year = static_cast<int>(record_.years.size()) + 1;
  // The floor rule, watched: nobody employed, money below 250 and no close cross two frame ends
  // running means the top-up did not come.
  if (g.ga_player.num(player::staff_count) == 0 && !v.has("title_screen")) {
    record_.lowest_money_alone = std::min(record_.lowest_money_alone, money);
    const bool below = money < kMoneyFloorBelow && !v.has("red_cross");
    if (below && alone_below_floor_) ++record_.floor_breaches;
    alone_below_floor_ = below;
  } else {
    alone_below_floor_ = false;
  }
}

}  // namespace cf::autoplay

#include "persist/save_file.h"

#include <cmath>
#include <iostream>
#include <optional>
#include <string>

#include "calendar/campaign.h"
#include "calendar/catalogue.h"
#include "core/company.h"
#include "core/control.h"
#include "core/game.h"
#include "core/rooms.h"
#include "core/staff.h"
#include "floor/popups.h"
#include "menus/training_plans.h"
#include "persist/save_table.h"

namespace cf {

namespace {

// Sections, in the order they are written.
constexpr const char* kOffice = "Office";
constexpr const char* kArrays = "Arrays";
constexpr const char* kGlobalVars = "Global Vars";
constexpr const char* kControl = "obj_control";
constexpr const char* kCampaign = "obj_campaign";
constexpr const char* kSettings = "Settings";

constexpr int kRosterRows = 32;
constexpr int kCampRows = 34;
constexpr int kPlans = 9;
constexpr int kOffices = 4;
constexpr int kYearFigures = 5;       // income, rent, wages, training, misc
constexpr double kSane = 1e12;        // bigger numbers are not ours
constexpr std::size_t kMaxText = 64;  // names and biographies are far shorter

std::string key(const char* stem, int a) { return std::string(stem) + std::to_string(a); }
std::string key(const char* stem, int a, int b) { return key(stem, a) + std::to_string(b); }

// Reading back: each value is checked, and one that does not pass leaves what is held.
struct Reader {
  const IniStorage& ini;
  std::optional<double> number(const char* section, const std::string& k, double lo = -kSane,
                               double hi = kSane) const {
    auto v = ini.read_number(section, k);
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return v;
  }
  std::optional<double> whole(const char* section, const std::string& k, double lo, double hi) const {
    auto v = number(section, k, lo, hi);
    if (!v || std::trunc(*v) != *v) return std::nullopt;
    return v;
  }
  std::optional<double> flag(const char* section, const std::string& k) const {
    return whole(section, k, 0, 1);
  }
  std::optional<std::string> text(const char* section, const std::string& k) const {
    auto t = ini.read_text(section, k);
    if (t && t->size() > kMaxText) t->resize(kMaxText);
    return t;
  }
};

template <typename T>
void take(const std::optional<T>& v, T& into) {
  if (v) into = *v;
}
void take_cell(const std::optional<double>& v, Table& t, int r, int c) {
  if (v) t.set(r, c, *v);
}

}  // namespace

bool save_exists(const Game& g) { return g.world.storage().exists(kSaveFile); }

bool savegame(Game& g) {
  IniStorage& ini = g.world.storage();
  // The new file holds only this save's keys: it starts empty and replaces the old one whole.
  ini.open_new(kSaveFile);
  save::write(g, ini);
  if (!ini.close()) {
    std::cerr << "callfloor: the game could not be saved, the last save is kept: " << ini.last_error()
              << "\n";
    return false;
  }
  return true;
}

bool save_is_whole(Game& g, std::string& why) {
  IniStorage& ini = g.world.storage();
  if (!save_exists(g)) {
    why = "there is no saved game";
    return false;
  }
  if (!ini.open(kSaveFile)) {
    ini.close();
    why = "the saved game cannot be read";
    return false;
  }
  const std::optional<std::string> missing = save::first_missing(ini);
  why = missing ? "the saved game has no " + *missing : std::string();
  ini.close();
  return !missing;
}

bool loadgame(Game& g) {
  IniStorage& ini = g.world.storage();
  if (!save_exists(g)) return false;
  if (!ini.open(kSaveFile)) {
    ini.close();
    return false;  // not a file of ours: nothing is loaded
  }
  const Reader in{ini};
  // The running game's pop-ups are settled into it before the file replaces it.
  settle_popups(g);

  if (auto room = in.text(kOffice, "roomname"); room && office_of_room(*room) >= 0) g.world.goto_room(*room);

  for (int r = 0; r < kRosterRows; ++r) {
    take_cell(in.whole(kArrays, key("hired", r), 0, 2), g.ga_worker, r, staff::status);
    for (int c = staff::work_rate; c <= staff::energy; ++c)
      take_cell(in.number(kArrays, key("ga_worker", r, c)), g.ga_worker, r, c);
  }
  for (int s = 0; s < staff::kSlots; ++s)
    for (int c = 0; c < staff::kColumns; ++c) {
      const std::string k = key("staff", s, c);
      if (c == staff::name || c == staff::bio) {
        if (auto t = in.text(kArrays, k)) g.ga_staff.set(s, c, *t);
      } else if (c == staff::roster_row) {
        auto v = in.whole(kArrays, k, kNoInstance, kRosterRows - 1);
        if (v && (*v >= 0 || *v == -1 || *v == kNoInstance)) g.ga_staff.set(s, c, *v);
      } else if (c == staff::desk) {
        // A desk of another run is never followed: the desks are assigned afresh below.
        g.ga_staff.set(s, c, -1);
      } else {
        take_cell(in.number(kArrays, k), g.ga_staff, s, c);
      }
    }
  for (int r = 0; r < kCampRows; ++r) {
    take_cell(in.number(kArrays, key("camp11", r)), g.ga_camp, r, camp::counter);
    take_cell(in.flag(kArrays, key("camp15", r)), g.ga_camp, r, camp::available);
  }
  for (int r = 0; r < kPlans; ++r)
    take_cell(in.flag(kArrays, key("training", r)), g.ga_training, r, training::unlocked);
  for (int r = 0; r < kOffices; ++r)
    take_cell(in.flag(kArrays, key("office", r)), g.ga_office, r, office::available);
  // Nothing of the year or of the waiting times carries over from the game that was running: a
  // file from before they were saved starts them at 0.
  for (int i = 0; i < kYearFigures; ++i) {
    g.ga_yr_report.set(i, 0);
    take_cell(in.number(kArrays, key("yr_report", i)), g.ga_yr_report, 0, i);
  }
  for (int r = 0; r < kCampRows; ++r) {
    g.ga_camp.set(r, camp::available_again, 0);
    take_cell(in.number(kArrays, key("camp26_", r), 0), g.ga_camp, r, camp::available_again);
  }
  take_cell(in.number(kArrays, "player0"), g.ga_player, 0, player::money);
  take_cell(in.number(kArrays, "player2"), g.ga_player, 0, player::reputation);
  take_cell(in.whole(kArrays, "player3", 0, kOffices - 1), g.ga_player, 0, player::office);
  // The staff count is what the slots say: a file the game wrote always agrees.
  g.ga_player.set(player::staff_count, filled_slot_count(g.ga_staff));

  take(in.number(kGlobalVars, "g_fail", 0), g.g.g_fail);
  take(in.number(kGlobalVars, "g_critFail", 0), g.g.g_critFail);
  take(in.number(kGlobalVars, "g_success", 0), g.g.g_success);
  take(in.number(kGlobalVars, "g_critSuccess", 0), g.g.g_critSuccess);

  take(in.flag(kControl, "g_pause"), g.g.g_pause);
  take(in.whole(kControl, "g_stage", 0, g.g.G_MAX_STAGES), g.g.g_stage);
  take(in.whole(kControl, "global.maxStaff", 1, staff::kSlots), g.g.maxStaff);

  if (campaign* k = the_campaign(g)) {
    const auto row = in.whole(kCampaign, "camp", 0, kCampRows - 1);
    take(row, k->camp);
    if (auto running = in.flag(kCampaign, "campRunning"))
      k->campRunning = *running;
    else if (row)
      k->campRunning = *row != k->noCamp ? 1 : 0;  // a file from before the last row could run
    take(in.number(kCampaign, "campTimer"), k->campTimer);
    take(in.number(kCampaign, "campTimerDivide"), k->campTimerDivide);
    take(in.whole(kCampaign, "day", 1, g.g.g_daysInAMonth - 1), k->day);
    take(in.whole(kCampaign, "week", 1, 4), k->week);
    // Month 13 is a save made at the turn of the year: the calendar turns it at its next frame.
    take(in.whole(kCampaign, "month", 1, 13), k->month);
    take(in.whole(kCampaign, "year", 1, 1e6), k->year);
    if (auto st = in.text(kCampaign, "state"); st && (*st == kStatePaused || *st == kStateNotPaused))
      k->state = *st;
    for (int i = 0; i < 4; ++i)
      take(in.number(kCampaign, key("a_temp", i), 0), k->a_tempCamp[static_cast<std::size_t>(i)]);
    take(in.whole(kCampaign, "reportTimer", -1, 12), k->reportTimer);
    k->total_days_passed = 0;
    take(in.whole(kCampaign, "total_days_passed", 0, kSane), k->total_days_passed);
    if (k->running() && k->row() >= kCampRows) k->clear();
  }

  take(in.flag(kSettings, "Tutorial"), g.g.g_setting_tutorial);
  take(in.flag(kSettings, "Music"), g.g.g_setting_music);
  ini.close();

  // The agents' fees and pictures come from their roster rows, whatever the file held.
  for (int s = 0; s < staff::kSlots; ++s)
    if (slot_filled(g.ga_staff, s)) refresh_from_roster(g.ga_staff, g.ga_worker, s);
  if (control* c = g.world.first<control>()) c->alarm[control::kDeskAlarm] = 1;
  return true;
}

}  // namespace cf

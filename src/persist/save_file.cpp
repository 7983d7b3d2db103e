#include "persist/save_file.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "floor/popups.h"
#include "model/calendar_time.h"
#include "model/catalogue.h"
#include "model/game.h"
#include "model/ledger.h"
#include "model/roster.h"
#include "model/staff.h"
#include "persist/history_section.h"
#include "persist/save_table.h"
#include "platform/ini_storage.h"

namespace cf {

namespace {

// The steps of a load around the table, in the order they run.

// A desk of another run is never followed: the desks are assigned afresh once the agents walk in.
void forget_desks(Game& g) {
  for (int s = 0; s < staff::kSlots; ++s) g.ga_staff.set(s, staff::desk, -1);
}

// The staff count is what the slots say: a file the game wrote always agrees.
void recount_staff(Game& g) { g.ga_player.set(player::staff_count, filled_slot_count(g.ga_staff)); }

// A file from before campRunning was saved tells a running campaign by its row alone (the last
// row could not run then); so does a file whose campRunning does not pass. A running row beyond
// the catalogue is no campaign.
void settle_the_clock(const save::ParsedSave& file, Game& g) {
  RunningCampaign& run = g.running;
  const std::optional<Cell>& row = file.value(save::kCamp);
  if (!file.value(save::kCampRunning) && row) run.campRunning = row->num() != run.noCamp ? 1 : 0;
  if (run.active() && run.row() >= camp::kRows) run.clear();
}

// What the file does not hold starts as a new game has it, never as the running game left it: the
// catalogue's stages (a story campaign won in the running game would be offered again at the
// wrong stage, or never), and the roster's columns other than the saved ones (a fired agent's
// mood). Then the file's values go on top.
void start_from_the_built_tables(Game& g) {
  const Table catalogue = build_catalogue(g.a_bio, g.g.G_MAX_STAGES, g.g.g_daysInAMonth);
  for (int r = 0; r < camp::kRows && r < g.ga_camp.rows(); ++r)
    g.ga_camp.set(r, camp::stage, catalogue.num(r, camp::stage));
  const Table roster = build_roster(g.a_ppl);
  if (roster.rows() == g.ga_worker.rows() && roster.cols() == g.ga_worker.cols()) g.ga_worker = roster;
}

// The agents' fees and pictures come from their roster rows, whatever the file held.
void refresh_from_the_roster(Game& g) {
  for (int s = 0; s < staff::kSlots; ++s)
    if (slot_filled(g.ga_staff, s)) refresh_from_roster(g.ga_staff, g.ga_worker, s);
}

// A staff slot's number from the file, whichever field of the table holds its column.
std::optional<double> slot_number(const save::ParsedSave& file, int slot, int column) {
  const std::optional<Cell>& v = file.value(save::staff_field(column), slot, column);
  return v && !v->is_text() ? std::optional<double>(v->num()) : std::nullopt;
}

std::string staff_key(int slot, int column) { return save::key_of(save::staff_field(column), slot, column); }

// A vacant slot holds what a firing or a new game leaves in it, nothing of an agent's.
std::optional<std::string> vacant_slot(const save::ParsedSave& file, int s) {
  for (const save::Field* f : save::kStaffBlock) {
    if (f->check.vacant != save::Vacant::marker) continue;
    for (int c = f->place.first; c <= f->place.last; ++c)
      if (const std::optional<double> v = slot_number(file, s, c); v && *v != save::kVacantCell)
        return staff_key(s, c) + " is set in an empty slot";
  }
  const std::optional<Cell>& bio = file.value(save::kStaffBio, s);
  if (bio && !bio->text().empty()) return staff_key(s, staff::bio) + " is set in an empty slot";
  const std::optional<double> from = slot_number(file, s, staff::roster_row);
  if (from && *from >= 0) return staff_key(s, staff::roster_row) + " names an agent in an empty slot";
  return std::nullopt;
}

// A filled slot holds an agent's record: no cell of it as a vacant slot has it, and the energy and
// the mood within their maxima.
std::optional<std::string> filled_slot(const save::ParsedSave& file, int s, const Globals& g) {
  for (const save::Field* f : save::kStaffBlock) {
    if (f->check.vacant == save::Vacant::no_slot) continue;
    for (int c = f->place.first; c <= f->place.last; ++c)
      if (const std::optional<double> v = slot_number(file, s, c); v && !save::in_range(f->check, *v, g))
        return staff_key(s, c) + " is empty in a filled slot";
  }
  for (const auto& [value, top] :
       {std::pair{staff::energy, staff::energy_max}, std::pair{staff::mood, staff::mood_max}}) {
    const std::optional<double> v = slot_number(file, s, value), max = slot_number(file, s, top);
    if (v && max && *v > *max) return staff_key(s, value) + " is above its maximum";
  }
  return std::nullopt;
}

// Whether the file's campaign runs: by campRunning, or in a file from before it by the row alone.
bool campaign_runs(const save::ParsedSave& file) {
  if (const std::optional<Cell>& running = file.value(save::kCampRunning)) return running->num() == 1;
  const std::optional<Cell>& row = file.value(save::kCamp);
  return row && row->num() != camp::kRows - 1;
}

// Values each in their range but impossible together: a game never writes them, and a game loaded
// from them would go wrong (eight copies of one agent, an agent hired into no slot and never drawn
// again, the station's room at the shed's rent, a deadline gauge over a deadline of 0). Each says
// the key it found wrong.
std::optional<std::string> impossible_together(const save::ParsedSave& file, const Globals& g) {
  const std::optional<Cell>& room = file.value(save::kRoomName);
  const std::optional<Cell>& row = file.value(save::kPlayerOffice);
  const std::optional<Cell>& most = file.value(save::kMaxStaff);
  if (!room || !row || !most) return "its office is not whole";
  const int office = static_cast<int>(row->num());
  if (office_of_room(room->text()) != office) return "roomname is not the office in player3";
  const int desks = office_info(office).desks;
  if (most->num() > desks) return "global.maxStaff is more than its office's desks";
  int filled = 0;
  std::array<int, roster::kRows> slot_of;
  slot_of.fill(-1);
  for (int s = 0; s < staff::kSlots; ++s) {
    const std::optional<Cell>& name = file.value(save::kStaffName, s);
    if (!name || name->text().empty()) {
      if (std::optional<std::string> why = vacant_slot(file, s)) return why;
      continue;
    }
    ++filled;
    if (std::optional<std::string> why = filled_slot(file, s, g)) return why;
    const std::optional<double> from = slot_number(file, s, staff::roster_row);
    const int r = from ? static_cast<int>(*from) : -1;
    const std::string source = staff_key(s, staff::roster_row);
    if (r < 0 || r >= roster::kRows) return source + " names no roster row in a filled slot";
    if (slot_of[static_cast<std::size_t>(r)] >= 0) return source + " names the agent of another slot";
    slot_of[static_cast<std::size_t>(r)] = s;
    const std::optional<Cell>& hired = file.value(save::kHired, r);
    if (!hired || hired->num() != roster::status_hired)
      return save::key_of(save::kHired, r, save::kHired.place.first) + " is not hired, yet " + source +
             " names it";
  }
  for (int r = 0; r < roster::kRows; ++r) {
    const std::optional<Cell>& hired = file.value(save::kHired, r);
    if (hired && hired->num() == roster::status_hired && slot_of[static_cast<std::size_t>(r)] < 0)
      return save::key_of(save::kHired, r, save::kHired.place.first) + " is hired but in no staff slot";
    const std::optional<Cell>& energy = file.value(save::kRosterEnergy, r);
    if (energy && energy->num() > roster_energy_max(r))
      return save::key_of(save::kRosterEnergy, r, staff::energy) + " is above its maximum";
  }
  if (filled > most->num()) return "global.maxStaff is fewer than its agents";
  if (campaign_runs(file)) {
    const std::optional<Cell>& left = file.value(save::kCampTimer);
    const std::optional<Cell>& deadline = file.value(save::kCampTimerDivide);
    if (deadline && deadline->num() < 1) return "campTimerDivide is 0 while a campaign runs";
    if (left && deadline && left->num() > deadline->num()) return "campTimer is above campTimerDivide";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> why_not_loadable(Game& g) {
  return why_not_loadable(g, g.world.storage(), kSaveFile);
}

std::optional<std::string> why_not_loadable(const Game& g, IniStorage& ini, std::string_view file) {
  return why_not_loadable(g, ini, file, save::kFormat);
}

std::optional<std::string> why_not_loadable(const Game& g, IniStorage& ini, std::string_view file,
                                            const save::Format& format) {
  if (!ini.exists(file))
    return ini.taken(file) ? "the saved game is not a plain file" : "there is no saved game";
  if (!ini.open(file)) {
    ini.close();
    return "the saved game cannot be read";
  }
  // A later build's file may mean by its keys what this one cannot know: not damaged, not ours.
  if (const std::optional<int> version = save::version_of(ini); version && *version > format.version) {
    ini.close();
    return std::string(kNewerSave);
  }
  std::optional<std::string> why = save::first_refused(ini, g.g, format);
  if (!why) why = impossible_together(save::parse(ini, g, format), g.g);
  if (!why) why = save::read_history(ini).refused;
  if (!why) why = save::read_log(ini).refused;
  ini.close();
  if (why) *why = "the saved game is damaged: " + *why;
  return why;
}

bool save_exists(const Game& g) { return g.world.storage().exists(kSaveFile); }

// The game date the save about to be replaced is kept under, as "Save-1999-05.ini" (a save made
// at the turn of the year, month 13, is the next January's); nothing for a file without a date of
// ours.
struct BackupDate {
  long long year = 0;
  int month = 0;
};
std::optional<BackupDate> backup_date(IniStorage& ini) {
  if (!ini.exists(kSaveFile) || !ini.open(kSaveFile)) {
    ini.close();
    return std::nullopt;
  }
  const std::optional<double> year = ini.read_number("obj_campaign", "year");
  const std::optional<double> month = ini.read_number("obj_campaign", "month");
  ini.close();
  if (!year || !month || *year < 1 || *year > save::kMostWhole || *month < 1 || *month > 13)
    return std::nullopt;
  const CalendarMonth in_play = month_in_play(static_cast<int>(*month), *year);
  return BackupDate{static_cast<long long>(in_play.year), static_cast<int>(in_play.month)};
}

namespace {

// "YYYY-MM-DD_HHMMSS" of the local clock, as the names of files kept aside have it.
std::string local_date_time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d_%H%M%S", &local);
  return text;
}

// Before a save replaces a file that is not the company in play's, the file is kept aside; the
// reason when that could not be done (the save must then not replace it).
std::optional<std::string> keep_what_is_not_ours(Game& g, IniStorage& ini) {
  // A game that may not write into the folder touches nothing in it.
  if (g.save_on_disk == Game::SaveOnDisk::ours || ini.refused() || !ini.exists(kSaveFile))
    return std::nullopt;
  const char* stem = nullptr;
  if (g.save_on_disk == Game::SaveOnDisk::another_company)
    stem = kOldSaveStem;
  else if (why_not_loadable(g))
    stem = kRefusedSaveStem;
  else
    return std::nullopt;  // a save that loads, of this company as far as anyone knows
  if (const std::optional<std::string> kept = ini.keep_aside(kSaveFile, stem + local_date_time(), ".ini")) {
    std::cerr << "callfloor: the saved game that was there is kept as " << *kept << "\n";
    // Kept: the save may replace it now, and a save that fails after this keeps it a second time.
    g.save_on_disk = Game::SaveOnDisk::ours;
    return std::nullopt;
  }
  return "the saved game there could not be kept aside: " + ini.last_error();
}

// A save that failed is said in one line on standard error, and to the program around the game.
bool save_failed(Game& g, const std::string& why) {
  std::cerr << "callfloor: the game could not be saved, the last save is kept: " << why << "\n";
  g.tell_save_failed(why);
  return false;
}

}  // namespace

bool savegame(Game& g) {
  IniStorage& ini = g.world.storage();
  if (const std::optional<std::string> why = keep_what_is_not_ours(g, ini)) return save_failed(g, *why);
  const std::optional<BackupDate> backup = g.options.keep_backups ? backup_date(ini) : std::nullopt;
  // The new file holds only this save's keys: it starts empty and replaces the old one whole.
  ini.open_new(kSaveFile);
  if (backup) ini.back_up_as(backup->year, backup->month);
  // The file holds no pop-ups: the sales still counting on the floor go in as though counted, so
  // a load has their money and their count as the year's income already has them.
  const PendingSales pending = pending_sales(g);
  save::write(g, ini, save::Pending{pending.money, pending.sales});
  if (!ini.close()) return save_failed(g, ini.last_error());
  g.told_quit_unsaved = false;
  g.save_on_disk = Game::SaveOnDisk::ours;
  ++g.saves_written;
  return true;
}

bool loadgame(Game& g) { return loadgame(g, g.world.storage(), kSaveFile); }

bool loadgame(Game& g, IniStorage& ini, std::string_view name) {
  return loadgame(g, ini, name, save::kFormat);
}

bool loadgame(Game& g, IniStorage& ini, std::string_view name, const save::Format& format) {
  if (!ini.exists(name)) return false;
  if (!ini.open(name) || !save::readable(save::version_of(ini), format)) {
    ini.close();
    return false;  // not a file of ours, or of a later build's: nothing is loaded
  }
  // The whole file is read and checked before anything of the game changes.
  const save::ParsedSave file = save::parse(ini, g, format);
  // A file without the history (an earlier build's) loads with none; a damaged one with the months
  // before the damage.
  save::ReadHistory history = save::read_history(ini);
  const save::ReadLog log = save::read_log(ini);
  ini.close();
  // The running game's pop-ups are settled into it before the file replaces it.
  settle_popups(g);
  start_from_the_built_tables(g);
  save::apply(file, g);
  g.history = std::move(history.history);
  g.event_log = log.log;
  // Money below 0 in a file that does not say since when (an earlier build's) is below since the
  // file's own week, as far as anyone can tell.
  if (g.money() >= 0)
    g.history.below_zero_since.reset();
  else if (!g.history.below_zero_since)
    g.history.below_zero_since = week_in_play(g);
  // No interview is open after a load: an applicant a file holds on one's list (an earlier build
  // saved it so on a quit during an interview) is free again, or no recruitment would draw them.
  for (int row = 0; row < roster::kRows; ++row)
    if (g.ga_worker.num(row, staff::status) == roster::status_listed)
      g.ga_worker.set(row, staff::status, roster::status_free);
  forget_desks(g);
  recount_staff(g);
  settle_the_clock(file, g);
  refresh_from_the_roster(g);
  // The desks are assigned and the agents walk in at the next frame.
  ask_for_desks(g, 1);
  if (&ini == &g.world.storage() && name == kSaveFile) g.save_on_disk = Game::SaveOnDisk::ours;
  return true;
}

}  // namespace cf

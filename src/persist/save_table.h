#pragma once
// The saved game's table: every key of Save.ini, in the order the file holds them, with where its
// value lives in the game, the kind of value it is, the range a file's value must keep to, and
// whether a file may lack it. Writing the file, reading it back and telling whether a file is
// whole all walk this one list; the agents' and the calls' snapshot keys come from short lists of
// their own, one pass per instance on the floor.
//
// A key is a stem, then the row and/or the column of the value it holds: "hired5" is roster row
// 5's status, "ga_worker52" its WOR (column 2), "player3" the company's office, "camp" the
// running campaign's row. Column numbers are part of the keys, so they never move.
//
// Adding a key: declare its Field below (a file from before it lacks it, so Presence::added_later,
// and OnLoad::from_zero if nothing of the running game may survive a load of such a file), then
// put it in its block at the end of its section. The keys before it keep their order.
//
// Adding a row to a saved table (a tenth training plan): raise kFormatVersion, and give the
// table's block the rows files of the versions before held (Block::earlier). A file of an earlier
// version loads with the rows it never had as the table is built; a file of the new version must
// hold them, as it holds every other row.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/catalogue.h"
#include "model/clock.h"
#include "model/company.h"
#include "model/game.h"
#include "model/roster.h"
#include "model/staff.h"
#include "model/training_plans.h"
#include "platform/table.h"

namespace cf {

class IniStorage;

namespace save {

// Sections, in the order they are written.
inline constexpr const char* kOffice = "Office";
inline constexpr const char* kArrays = "Arrays";
inline constexpr const char* kGlobalVars = "Global Vars";
inline constexpr const char* kControl = "obj_control";
inline constexpr const char* kCampaign = "obj_campaign";
inline constexpr const char* kWorkers = "obj_worker";
inline constexpr const char* kCalls = "obj_cx";
inline constexpr const char* kSettings = "Settings";

// The reader takes every value the writer can write, and nothing else: each number has the range
// the game's own rules keep it to. What only grows with time (the money of a long rich game, the
// counters, the year) is bounded where a whole number stops counting: adding 1 changes it up to
// 2^53, and every sum and conversion the game makes of such a number stays well defined.
inline constexpr double kMostWhole = 9007199254740992.0;            // 2^53
inline constexpr double kMostMoney = kMostWhole;                    // either way: rent may take it below 0
inline constexpr double kMostId = std::numeric_limits<int>::max();  // of a sprite or an instance
inline constexpr std::size_t kMaxText = 64;                         // names and biographies are far shorter

// The version of the file's keys, written in every file. A file without it is of version 1, the
// keys every build before it wrote; a file of a later version than this build's may hold keys or
// rows this build cannot read, and is never loaded.
inline constexpr int kFirstVersion = 1;
inline constexpr int kFormatVersion = 1;

// How the key is made from its stem.
enum class KeyForm : std::uint8_t {
  stem,             // the stem alone: "g_fail"
  stem_row,         // then the row: "hired5"
  stem_column,      // then the column: "player3"
  stem_row_column,  // then the row and the column: "ga_worker52"
};

// One end of a range: a number, or a global of the game plus a number (the frames of a week).
struct Bound {
  double value = 0;
  double Globals::*plus = nullptr;
  // NOLINTNEXTLINE(google-explicit-constructor): a plain number is a bound
  constexpr Bound(double v, double Globals::*global = nullptr) : value(v), plus(global) {}
  double of(const Globals& g) const { return plus ? g.*plus + value : value; }
};

enum class Kind : std::uint8_t {
  number,       // a finite number within the range
  whole,        // a whole number within the range
  flag,         // 0 or 1
  text,         // any text; a longer one is cut to kMaxText
  room,         // the name of an office room
  clock_state,  // kStatePaused or kStateNotPaused
  slot_source,  // the roster row a slot was filled from, -1 (emptied) or kNoInstance (never filled)
};

// What a staff slot's cell holds while the slot is vacant, besides the values of an agent's record.
enum class Vacant : std::uint8_t {
  no_slot,  // not a cell of an agent's record
  marker,   // -1: hiring fills the cell, firing and a new game set it to -1
  kept,     // -1, 0 (a slot never filled) or what the last hire left: no firing or new game resets it
};
inline constexpr double kVacantCell = -1;

// What a file's value must be to be taken. For a cell of an agent's record the range is an
// agent's; a vacant slot's values pass too, and the load's check across fields tells which the
// slot must hold.
struct Check {
  Kind kind = Kind::number;
  Bound lo = 0;
  Bound hi = 0;
  Vacant vacant = Vacant::no_slot;

  static constexpr Check number(Bound lo, Bound hi) { return {Kind::number, lo, hi}; }
  static constexpr Check whole(Bound lo, Bound hi) { return {Kind::whole, lo, hi}; }
  static constexpr Check flag() { return {Kind::flag, 0, 1}; }
  static constexpr Check text() { return {Kind::text}; }
  static constexpr Check room() { return {Kind::room}; }
  static constexpr Check clock_state() { return {Kind::clock_state}; }
  static constexpr Check slot_source() { return {Kind::slot_source, kNoInstance, roster::kRows - 1}; }
  // A cell of an agent's record: an agent's range, or what a vacant slot holds.
  static constexpr Check record(Kind kind, Bound lo, Bound hi, Vacant vacant = Vacant::marker) {
    return {kind, lo, hi, vacant};
  }
  bool is_text() const { return kind == Kind::text || kind == Kind::room || kind == Kind::clock_state; }
  // Whether v is what a vacant slot may hold here (and not an agent's value).
  constexpr bool vacant_value(double v) const {
    return (vacant != Vacant::no_slot && v == kVacantCell) || (vacant == Vacant::kept && v == 0);
  }
};

// Where the value lives in the game.
struct Place {
  enum class Where : std::uint8_t {
    room,           // the room the game is in
    cell,           // a cell of a ga_ table: the block's row (0 for a one-row table), a column of first..last
    global,         // a global variable
    calendar,       // a number of the calendar
    campaign,       // a number of the running campaign
    campaign_text,  // a text of the running campaign
    campaign_list,  // an entry first..last of a list of the running campaign
    version,        // the version of the file's keys: written, never loaded
  };
  Where where = Where::cell;
  int first = 0;
  int last = 0;
  Table Game::*table = nullptr;
  double Globals::*global = nullptr;
  double Calendar::*calendar = nullptr;
  double RunningCampaign::*campaign = nullptr;
  std::string RunningCampaign::*campaign_text = nullptr;
  std::array<double, 4> RunningCampaign::*campaign_list = nullptr;

  static constexpr Place the_room() { return {.where = Where::room}; }
  static constexpr Place format_version() { return {.where = Where::version}; }
  static constexpr Place cell(Table Game::*t, int first, int last) {
    return {.where = Where::cell, .first = first, .last = last, .table = t};
  }
  static constexpr Place cell(Table Game::*t, int column) { return cell(t, column, column); }
  static constexpr Place global_var(double Globals::*v) { return {.where = Where::global, .global = v}; }
  static constexpr Place on_clock(double Calendar::*v) { return {.where = Where::calendar, .calendar = v}; }
  static constexpr Place on_clock(double RunningCampaign::*v) {
    return {.where = Where::campaign, .campaign = v};
  }
  static constexpr Place on_clock(std::string RunningCampaign::*v) {
    return {.where = Where::campaign_text, .campaign_text = v};
  }
  static constexpr Place on_clock(std::array<double, 4> RunningCampaign::*v, int first, int last) {
    return {.where = Where::campaign_list, .first = first, .last = last, .campaign_list = v};
  }
};

enum class Presence : std::uint8_t {
  always,          // every save writes it: a whole file has it
  added_later,     // a file an earlier build wrote lacks it
  with_the_clock,  // written with the clock's section; a whole file is not asked for it
  on_the_floor,    // an agent's or a call's snapshot: there while the instance is
};

enum class OnLoad : std::uint8_t {
  take,       // a value that passes replaces what is held; one that does not leaves it
  from_zero,  // the same, from 0: nothing of the running game survives a file without it
  not_read,   // written for the file's reader, never read back (the load works it out afresh)
};

struct Field {
  const char* section;
  const char* stem;
  KeyForm key;
  Place place;
  Check check;
  Presence presence = Presence::always;
  OnLoad on_load = OnLoad::take;

  constexpr int columns() const { return place.last - place.first + 1; }
};

// The fields, laid out as a table: section, stem and key form, then where the value lives, its
// check, and (when not always written and simply taken) its presence and how a load takes it.
// clang-format off

// [Office]
inline constexpr Field kRoomName{kOffice, "roomname", KeyForm::stem,
    Place::the_room(), Check::room()};
// Added at the end of the section: the version of the file's keys (see kFormatVersion).
inline constexpr Field kVersion{kOffice, "version", KeyForm::stem,
    Place::format_version(), Check::whole(kFirstVersion, kMostId), Presence::added_later, OnLoad::not_read};

// [Arrays]: the roster, row by row: its status, then its four skills and its energy. A row holds
// what it was built with or what a fired agent took back: trained skills, and the energy left,
// which is -1 when the agent was fired in the frame its last energy went (its call ended with it).
inline constexpr Field kHired{kArrays, "hired", KeyForm::stem_row,
    Place::cell(&Game::ga_worker, staff::status), Check::whole(roster::status_free, roster::status_listed)};
inline constexpr Field kSkills{kArrays, "ga_worker", KeyForm::stem_row_column,
    Place::cell(&Game::ga_worker, staff::work_rate, staff::close),
    Check::whole(roster::kLeastSkill, training::kMostTrainedSkill)};
inline constexpr Field kRosterEnergy{kArrays, "ga_worker", KeyForm::stem_row_column,
    Place::cell(&Game::ga_worker, staff::energy), Check::whole(-1, roster::kMostEnergy)};

// The staff slots, slot by slot, every column: the name and the biography are texts. A filled
// slot holds its roster row's record, changed since by play: the skills by training, the energy
// and the mood by calls and rest (an agent's energy is -1 for the frame its call ends as its last
// energy goes); the sprites and the fee are the roster row's again after a load.
inline constexpr Field kStaffName{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::name), Check::text()};
inline constexpr Field kStaffCharacter{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, 1), Check::record(Kind::whole, 0, roster::kRows - 1)};
inline constexpr Field kStaffSkills{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::work_rate, staff::close),
    Check::record(Kind::whole, roster::kLeastSkill, training::kMostTrainedSkill)};
inline constexpr Field kStaffEnergy{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::energy), Check::record(Kind::whole, -1, roster::kMostEnergy)};
inline constexpr Field kStaffMoodMax{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::mood_max), Check::record(Kind::whole, roster::kMoodMax, roster::kMoodMax)};
inline constexpr Field kStaffFee{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::fee), Check::record(Kind::whole, roster::kLeastFee, roster::kMostFee)};
inline constexpr Field kStaffWalking{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::spr_walk_in, staff::spr_walk_out),
    Check::record(Kind::whole, -1, kMostId)};
inline constexpr Field kStaffUnread{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, 11, 12), Check::record(Kind::whole, 0, 0)};
inline constexpr Field kStaffSeated{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::spr_seated), Check::record(Kind::whole, -1, kMostId)};
// The status the row had on the interview list when it was hired.
inline constexpr Field kStaffStatus{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::status),
    Check::record(Kind::whole, roster::status_free, roster::status_listed)};
inline constexpr Field kStaffLevel{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::level), Check::record(Kind::whole, 0, roster::kLevels - 1)};
inline constexpr Field kStaffRemarkGate{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::remark_gate),
    Check::record(Kind::whole, roster::kLeastRemarkGate, roster::kMostRemarkGate)};
inline constexpr Field kStaffMood{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::mood), Check::record(Kind::whole, 0, roster::kMoodMax)};
inline constexpr Field kStaffColour{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, 18), Check::record(Kind::whole, 0, roster::kLevels - 1)};
inline constexpr Field kStaffSpeech{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::speech_speed),
    Check::record(Kind::number, roster::kLeastSpeech, roster::kMostSpeech)};
inline constexpr Field kStaffVoice{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, 20), Check::record(Kind::whole, 0, roster::kVoices - 1)};
inline constexpr Field kStaffDelays{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::intro_delay, staff::close_delay),
    Check::record(Kind::whole, roster::kStepDelay, roster::kStepDelay)};
inline constexpr Field kStaffSale{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::spr_sale), Check::record(Kind::whole, -1, kMostId)};
inline constexpr Field kStaffBio{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::bio), Check::text()};
inline constexpr Field kStaffPoses{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::spr_sad, staff::spr_trained), Check::record(Kind::whole, -1, kMostId)};
inline constexpr Field kStaffUnreadToo{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, 30, 31), Check::record(Kind::whole, 0, 0)};
// Twice the row's skills as it was built, and its energy maximum: a vacant slot keeps them.
inline constexpr Field kStaffDoubled{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, 32, 35),
    Check::record(Kind::whole, 2 * roster::kLeastSkill, 2 * roster::kMostSkill, Vacant::kept)};
inline constexpr Field kStaffEnergyMax{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::energy_max),
    Check::record(Kind::whole, roster::kLeastEnergy, roster::kMostEnergy, Vacant::kept)};
// The agent's record of its calls; an earlier build's file holds 0 there.
inline constexpr Field kStaffCallRecord{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::sales, staff::calls),
    Check::record(Kind::whole, 0, kMostWhole, Vacant::kept)};
inline constexpr Field kStaffNothing{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::kRecordColumns, staff::roster_row - 1), Check::whole(0, 0)};
inline constexpr Field kStaffRosterRow{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::roster_row), Check::slot_source()};
// A desk of another run is never followed: the desks are assigned afresh after a load.
inline constexpr Field kStaffDesk{kArrays, "staff", KeyForm::stem_row_column,
    Place::cell(&Game::ga_staff, staff::desk), Check::whole(-1, kMostId), Presence::always,
    OnLoad::not_read};

// The catalogue, row by row: its counter (no rule moves it from 0), and whether it is offered.
inline constexpr Field kCampCounter{kArrays, "camp11", KeyForm::stem_row,
    Place::cell(&Game::ga_camp, camp::counter), Check::whole(0, 0)};
inline constexpr Field kCampAvailable{kArrays, "camp15", KeyForm::stem_row,
    Place::cell(&Game::ga_camp, camp::available), Check::flag()};

inline constexpr Field kPlanUnlocked{kArrays, "training", KeyForm::stem_row,
    Place::cell(&Game::ga_training, training::unlocked), Check::flag()};
inline constexpr Field kOfficeAvailable{kArrays, "office", KeyForm::stem_row,
    Place::cell(&Game::ga_office, office::available), Check::flag()};

// The company record. Its staff count is what the slots say: the load counts them afresh.
inline constexpr Field kMoney{kArrays, "player", KeyForm::stem_column,
    Place::cell(&Game::ga_player, player::money), Check::number(-kMostMoney, kMostMoney)};
inline constexpr Field kStaffCount{kArrays, "player", KeyForm::stem_column,
    Place::cell(&Game::ga_player, player::staff_count), Check::whole(0, staff::kSlots), Presence::always,
    OnLoad::not_read};
inline constexpr Field kReputation{kArrays, "player", KeyForm::stem_column,
    Place::cell(&Game::ga_player, player::reputation), Check::whole(-kMostWhole, kMostWhole)};
inline constexpr Field kPlayerOffice{kArrays, "player", KeyForm::stem_column,
    Place::cell(&Game::ga_player, player::office), Check::whole(0, office::kRows - 1)};

// Added at the end of the section: the year's figures for the report (sums of what came in and
// went out, never below 0), and when each side campaign is offered again (a value of
// total_days_passed, 300 on from the end of its last run).
inline constexpr Field kYearFigures{kArrays, "yr_report", KeyForm::stem_column,
    Place::cell(&Game::ga_yr_report, yr_report::income, yr_report::misc), Check::number(0, kMostMoney),
    Presence::added_later, OnLoad::from_zero};
// Added at the end of the section: each roster row's record of its calls, which a fired agent
// takes back with it.
inline constexpr Field kRosterCallRecord{kArrays, "ga_worker", KeyForm::stem_row_column,
    Place::cell(&Game::ga_worker, staff::sales, staff::calls), Check::whole(0, kMostWhole),
    Presence::added_later, OnLoad::from_zero};
inline constexpr Field kAvailableAgain{kArrays, "camp26_", KeyForm::stem_row,
    Place::cell(&Game::ga_camp, camp::available_again), Check::whole(0, kMostWhole), Presence::added_later,
    OnLoad::from_zero};

// [Global Vars]
inline constexpr Field kFails{kGlobalVars, "g_fail", KeyForm::stem,
    Place::global_var(&Globals::g_fail), Check::whole(0, kMostWhole)};
inline constexpr Field kCritFails{kGlobalVars, "g_critFail", KeyForm::stem,
    Place::global_var(&Globals::g_critFail), Check::whole(0, kMostWhole)};
inline constexpr Field kSuccesses{kGlobalVars, "g_success", KeyForm::stem,
    Place::global_var(&Globals::g_success), Check::whole(0, kMostWhole)};
inline constexpr Field kCritSuccesses{kGlobalVars, "g_critSuccess", KeyForm::stem,
    Place::global_var(&Globals::g_critSuccess), Check::whole(0, kMostWhole)};

// [obj_control]
inline constexpr Field kPause{kControl, "g_pause", KeyForm::stem,
    Place::global_var(&Globals::g_pause), Check::flag()};
inline constexpr Field kStage{kControl, "g_stage", KeyForm::stem,
    Place::global_var(&Globals::g_stage), Check::whole(0, Bound(0, &Globals::G_MAX_STAGES))};
inline constexpr Field kMaxStaff{kControl, "global.maxStaff", KeyForm::stem,
    Place::global_var(&Globals::maxStaff), Check::whole(1, staff::kSlots)};

// [obj_campaign]: the calendar and the running campaign.
inline constexpr Field kCamp{kCampaign, "camp", KeyForm::stem,
    Place::on_clock(&RunningCampaign::camp), Check::whole(0, camp::kRows - 1), Presence::with_the_clock};
// The frames left of the running campaign's deadline, and the deadline it started with (0 before
// the first campaign of a run; a running campaign's is at least 1).
inline constexpr Field kCampTimer{kCampaign, "campTimer", KeyForm::stem,
    Place::on_clock(&RunningCampaign::campTimer), Check::whole(0, camp::kMostDeadline), Presence::with_the_clock};
inline constexpr Field kCampTimerDivide{kCampaign, "campTimerDivide", KeyForm::stem,
    Place::on_clock(&RunningCampaign::campTimerDivide), Check::whole(0, camp::kMostDeadline), Presence::with_the_clock};
inline constexpr Field kDay{kCampaign, "day", KeyForm::stem,
    Place::on_clock(&Calendar::day), Check::whole(1, Bound(-1, &Globals::g_daysInAMonth)),
    Presence::with_the_clock};
inline constexpr Field kWeek{kCampaign, "week", KeyForm::stem,
    Place::on_clock(&Calendar::week), Check::whole(1, 4), Presence::with_the_clock};
// Month 13 is a save made at the turn of the year: the calendar turns it at its next frame.
inline constexpr Field kMonth{kCampaign, "month", KeyForm::stem,
    Place::on_clock(&Calendar::month), Check::whole(1, 13), Presence::with_the_clock};
inline constexpr Field kYear{kCampaign, "year", KeyForm::stem,
    Place::on_clock(&Calendar::year), Check::whole(kFirstYear, kMostWhole), Presence::with_the_clock};
inline constexpr Field kClockState{kCampaign, "state", KeyForm::stem,
    Place::on_clock(&RunningCampaign::state), Check::clock_state(), Presence::with_the_clock};
// The running campaign's sales and complaints so far, then its target and complaint limit.
inline constexpr Field kCampFigures{kCampaign, "a_temp", KeyForm::stem_column,
    Place::on_clock(&RunningCampaign::a_tempCamp, 0, 1), Check::whole(0, kMostWhole), Presence::with_the_clock};
inline constexpr Field kCampTarget{kCampaign, "a_temp", KeyForm::stem_column,
    Place::on_clock(&RunningCampaign::a_tempCamp, 2, 2), Check::whole(0, camp::kMostTarget), Presence::with_the_clock};
inline constexpr Field kCampLimit{kCampaign, "a_temp", KeyForm::stem_column,
    Place::on_clock(&RunningCampaign::a_tempCamp, 3, 3), Check::whole(0, camp::kMostComplaintLimit),
    Presence::with_the_clock};
inline constexpr Field kReportTimer{kCampaign, "reportTimer", KeyForm::stem,
    Place::on_clock(&Calendar::reportTimer), Check::whole(-1, kMonthsAYear), Presence::with_the_clock};
// Tells a running last row apart from no campaign; a file without it is read as it was before.
inline constexpr Field kCampRunning{kCampaign, "campRunning", KeyForm::stem,
    Place::on_clock(&RunningCampaign::campRunning), Check::flag(), Presence::added_later};
// The clock of the side campaigns' waiting times.
inline constexpr Field kDaysPassed{kCampaign, "total_days_passed", KeyForm::stem,
    Place::on_clock(&Calendar::total_days_passed), Check::whole(0, kMostWhole), Presence::added_later,
    OnLoad::from_zero};

// [Settings], written last: a file cut short lacks them.
inline constexpr Field kTutorial{kSettings, "Tutorial", KeyForm::stem,
    Place::global_var(&Globals::g_setting_tutorial), Check::flag()};
inline constexpr Field kMusic{kSettings, "Music", KeyForm::stem,
    Place::global_var(&Globals::g_setting_music), Check::flag()};

// clang-format on

// How many rows of a table the files of a version hold: those of `version` and before it hold
// `rows` (the table has grown by a row since).
struct RowsUpTo {
  int version;
  int rows;
};

// A run of the file: for each of its rows, each of its fields in turn. The block marked as the
// floor is where the agents' and the calls' snapshot stands.
struct Block {
  int rows = 1;
  std::span<const Field* const> fields;
  bool floor = false;
  // A table's rows: how many the files of earlier versions hold, the oldest version first (none:
  // every file holds them all), and the table as a new game builds it, which gives the rows a file
  // lacks their values.
  std::span<const RowsUpTo> earlier = {};
  Table (*built)(const Game&) = nullptr;

  // The rows a file of the version holds.
  constexpr int rows_in(int version) const {
    for (const RowsUpTo& e : earlier)
      if (version <= e.version) return e.rows;
    return rows;
  }
};

// The saved tables as a new game builds them.
Table built_roster(const Game& g);
Table built_staff(const Game& g);
Table built_catalogue(const Game& g);
Table built_plans(const Game& g);
Table built_offices(const Game& g);

// clang-format off
inline constexpr const Field* kOfficeBlock[] = {&kRoomName, &kVersion};
inline constexpr const Field* kRosterBlock[] = {&kHired, &kSkills, &kRosterEnergy};
inline constexpr const Field* kStaffBlock[] = {
    &kStaffName,   &kStaffCharacter, &kStaffSkills,  &kStaffEnergy,     &kStaffMoodMax,    &kStaffFee,
    &kStaffWalking, &kStaffUnread,   &kStaffSeated,  &kStaffStatus,     &kStaffLevel,      &kStaffRemarkGate,
    &kStaffMood,   &kStaffColour,    &kStaffSpeech,  &kStaffVoice,      &kStaffDelays,     &kStaffSale,
    &kStaffBio,    &kStaffPoses,     &kStaffUnreadToo, &kStaffDoubled,  &kStaffEnergyMax,  &kStaffCallRecord, &kStaffNothing,
    &kStaffRosterRow, &kStaffDesk};
inline constexpr const Field* kCatalogueBlock[] = {&kCampCounter, &kCampAvailable};
inline constexpr const Field* kPlansBlock[] = {&kPlanUnlocked};
inline constexpr const Field* kOfficesBlock[] = {&kOfficeAvailable};
inline constexpr const Field* kCompanyBlock[] = {&kMoney, &kStaffCount, &kReputation, &kPlayerOffice,
                                                 &kYearFigures};
inline constexpr const Field* kWaitsBlock[] = {&kAvailableAgain};
inline constexpr const Field* kRosterRecordBlock[] = {&kRosterCallRecord};
inline constexpr const Field* kGlobalsBlock[] = {
    &kFails, &kCritFails, &kSuccesses, &kCritSuccesses,
    &kPause, &kStage, &kMaxStaff,
    &kCamp, &kCampTimer, &kCampTimerDivide, &kDay, &kWeek, &kMonth, &kYear, &kClockState, &kCampFigures,
    &kCampTarget, &kCampLimit,
    &kReportTimer, &kCampRunning, &kDaysPassed};
inline constexpr const Field* kSettingsBlock[] = {&kTutorial, &kMusic};

// The whole file, in its order.
inline constexpr Block kTable[] = {
    {1,                kOfficeBlock},
    {roster::kRows,    kRosterBlock,    false, {}, built_roster},
    {staff::kSlots,    kStaffBlock,     false, {}, built_staff},
    {camp::kRows,      kCatalogueBlock, false, {}, built_catalogue},
    {training::kPlans, kPlansBlock,     false, {}, built_plans},
    {office::kRows,    kOfficesBlock,   false, {}, built_offices},
    {1,                kCompanyBlock},
    {camp::kRows,      kWaitsBlock,     false, {}, built_catalogue},
    {roster::kRows,    kRosterRecordBlock, false, {}, built_roster},
    {1,                kGlobalsBlock},
    {0,                {}, true},  // the floor's snapshot
    {1,                kSettingsBlock},
};
// clang-format on

// The file as a build writes and reads it: its version and its blocks.
struct Format {
  int version = kFormatVersion;
  std::span<const Block> blocks;
};
inline constexpr Format kFormat{kFormatVersion, kTable};

// Each earlier version of a table that grew held fewer of its rows than the versions after it.
// (Every block of many rows names its builder: a test sees to it.)
constexpr bool growth_is_whole(const Format& format) {
  for (const Block& b : format.blocks) {
    int last_version = 0, last_rows = 0;
    for (const RowsUpTo& e : b.earlier) {
      if (e.version <= last_version || e.version >= format.version || e.rows <= last_rows || e.rows >= b.rows)
        return false;
      last_version = e.version;
      last_rows = e.rows;
    }
  }
  return true;
}
static_assert(growth_is_whole(kFormat));

// One key of the file as the table gives it.
struct Key {
  const Field* field;  // nullptr for a snapshot key of the floor
  const char* section;
  std::string_view key;
  Presence presence;
};
// Every key the table gives for the game as it stands, in the file's order: the floor's keys for
// the instances on it (their count keys once per instance, as they are written). A key's text
// lasts for the call.
void for_each_key(const Game& g, const std::function<void(const Key&)>& visit,
                  const Format& format = kFormat);

// The version of the file's keys the open file was written in: kFirstVersion for a file without
// the key, nothing for a value that is no version.
std::optional<int> version_of(const IniStorage& ini);
// Whether a file of that version is one the format reads: not a later one, not a damaged one.
inline bool readable(const std::optional<int>& version, const Format& format = kFormat) {
  return version && *version <= format.version;
}

// The file's values that passed their checks, one per key of the table, read before anything of
// the game changes; a check across fields can look at them here before they are applied. The rows
// a file's version did not write hold the values the table is built with.
class ParsedSave {
 public:
  // The value the file gave for row and column (the field's first column unless given), or
  // nothing when the file lacked it or it did not pass.
  const std::optional<Cell>& value(const Field& f, int row = 0, int column = -1) const;
  // The version the file was written in.
  int version() const { return version_; }

 private:
  friend ParsedSave parse(const IniStorage& ini, const Game& g, const Format& format);
  friend void apply(const ParsedSave& file, Game& g);
  Format format_;
  int version_ = kFirstVersion;
  std::vector<std::optional<Cell>> values_;  // in the table's order; none for a key not read
};

// What the game holds in a field's place at row and column (a text for the text kinds), and
// putting a value there.
Cell held(const Game& g, const Field& f, int row, int column);
void put(Game& g, const Field& f, int row, int column, const Cell& v);
// The value of a key as the file holds it, when it passes the field's check (ranges that follow a
// global take it from g).
std::optional<Cell> checked(const IniStorage& ini, const Field& f, std::string_view key, const Globals& g);
// Reads every key the load takes, for a file whose
// version the format reads.
ParsedSave parse(const IniStorage& ini, const Game& g, const Format& format = kFormat);
// Puts every value read into its place; a from-zero field starts at 0 first.
void apply(const ParsedSave& file, Game& g);
// Writes every key of the table into the open file, the floor's snapshot included.
// What goes into the file in place of the held money and campaign sales: the sales still counting
// on the floor, added as though counted.
struct Pending {
  double money = 0;
  double sales = 0;
};
void write(const Game& g, IniStorage& ini, const Pending& pending = {}, const Format& format = kFormat);
// The key of a field's row and column, as the file spells it ("staff36").
std::string key_of(const Field& f, int row, int column);
// The field of the staff slots that holds a column.
const Field& staff_field(int column);
// Whether v lies within the range of an agent's value (not a vacant slot's).
bool in_range(const Check& c, double v, const Globals& g);
// Why a file of a version the format reads cannot be loaded whole, or nothing, said by the key: a
// key every save of its version writes is missing (the clock's among them: every game has its
// clock), or a key it holds does not pass its check ("staff02 is not a value the game writes").
std::optional<std::string> first_refused(const IniStorage& ini, const Globals& g,
                                         const Format& format = kFormat);

}  // namespace save
}  // namespace cf

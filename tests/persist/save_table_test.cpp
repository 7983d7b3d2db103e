#include "persist/save_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "floor/call.h"
#include "persist/save_file.h"
#include "persist/saved_game.h"
#include "platform/ini_storage.h"
#include "support/floor_fixture.h"

namespace cf {
namespace {

namespace fs = std::filesystem;
using save::Field;

// Every field of the table with the rows of its block.
struct Listed {
  const Field* field;
  int rows;
};
std::vector<Listed> every_field() {
  std::vector<Listed> out;
  for (const save::Block& b : save::kTable)
    for (const Field* f : b.fields) out.push_back({f, b.rows});
  return out;
}

// A key as the file spells it, made here on its own rather than by the table's code.
std::string spelled_key(const Field& f, int row, int column) {
  std::string k = f.stem;
  if (f.key == save::KeyForm::stem_row || f.key == save::KeyForm::stem_row_column) k += std::to_string(row);
  if (f.key == save::KeyForm::stem_column || f.key == save::KeyForm::stem_row_column)
    k += std::to_string(column);
  return k;
}

// The file's text without the line of one key; count says how many lines went.
std::string without_key(const std::string& text, const std::string& section, const std::string& key,
                        int& count) {
  std::istringstream in(text);
  std::string out, line, here;
  count = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') here = line.substr(1, line.find(']') - 1);
    if (here == section && line.rfind(key + " = ", 0) == 0) {
      ++count;
      continue;
    }
    out += line + "\n";
  }
  return out;
}

void write_file(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST(SaveTable, TheFileHoldsEveryKeyOfTheListAndNoOther) {
  test::Played p;
  ASSERT_TRUE(p.t.run_until([&] { return p.t.world().exists<cx>(); }, 600)) << "a call on the floor";
  ASSERT_TRUE(savegame(p.t.game()));
  const std::vector<std::string> in_file = test::keys_in_order(test::slurp(p.file()));

  std::vector<std::string> listed;
  std::set<std::string> seen;
  int floor_keys = 0;
  save::for_each_key(p.t.game(), [&](const save::Key& k) {
    const std::string name = std::string(k.section) + "/" + std::string(k.key);
    if (k.presence == save::Presence::on_the_floor) ++floor_keys;
    if (seen.insert(name).second) listed.push_back(name);
  });
  EXPECT_GT(floor_keys, 0);

  const std::set<std::string> file_keys(in_file.begin(), in_file.end());
  for (const std::string& k : in_file) EXPECT_TRUE(seen.count(k)) << k << " is written but not in the list";
  for (const std::string& k : listed)
    EXPECT_TRUE(file_keys.count(k)) << k << " is in the list but not written";
  EXPECT_EQ(in_file, listed) << "the same keys in the same order";
}

// Every key the table says a save always writes is asked of a whole file; a key added later, one
// written with the clock, or one of the floor's snapshot is not. Each field's first and last key.
TEST(SaveTable, AWholeFileIsAskedForTheKeysAlwaysWrittenAndNoOthers) {
  test::Played p;
  ASSERT_TRUE(savegame(p.t.game()));
  const std::string text = test::slurp(p.file());
  ASSERT_FALSE(why_not_loadable(p.t.game()));
  struct Dropped {
    std::string section, key;
    bool required;
  };
  std::vector<Dropped> cases;
  for (const Listed& l : every_field()) {
    const Field& f = *l.field;
    // Every game has its clock, so the clock's keys are asked for too; a key the load never reads
    // (the desks, the staff count) is not.
    const bool required =
        (f.presence == save::Presence::always || f.presence == save::Presence::with_the_clock) &&
        f.on_load != save::OnLoad::not_read;
    for (const auto& [row, column] : {std::pair{0, f.place.first}, std::pair{l.rows - 1, f.place.last}})
      cases.push_back({f.section, spelled_key(f, row, column), required});
  }
  cases.push_back({"obj_worker", "Worker Count", false});
  cases.push_back({"obj_worker", "workerX0", false});
  for (const Dropped& d : cases) {
    int count = 0;
    write_file(p.file(), without_key(text, d.section, d.key, count));
    ASSERT_EQ(count, 1) << d.section << " " << d.key;
    const std::optional<std::string> why = why_not_loadable(p.t.game());
    EXPECT_EQ(why.has_value(), d.required) << d.section << " " << d.key << ": " << why.value_or("");
    if (d.required && why) {
      EXPECT_EQ(*why, "the saved game is damaged: " + d.key + " is missing");
    }
  }
}

TEST(SaveTable, ChecksHoldAtTheEdgesOfTheirRanges) {
  struct Case {
    const Field* field;
    const char* value;  // as the file holds it
    bool passes;
  };
  const std::string long_name(save::kMaxText + 1, 'n');
  const std::string quoted_long = "\"" + long_name + "\"";
  const std::vector<Case> cases{
      {&save::kHired, "0", true},
      {&save::kHired, "2", true},
      {&save::kHired, "3", false},
      {&save::kHired, "-1", false},
      {&save::kHired, "1.5", false},
      {&save::kHired, "lots", false},
      // A skill: the cast's weakest to more than any career of training reaches; whole.
      {&save::kSkills, "2", true},
      {&save::kSkills, "1", false},
      {&save::kSkills, "-5", false},
      {&save::kSkills, "1000000", true},
      {&save::kSkills, "1000001", false},
      {&save::kSkills, "3e9", false},
      {&save::kSkills, "1e300", false},
      {&save::kSkills, "-1e300", false},
      {&save::kSkills, "1e309", false},
      {&save::kSkills, "20.25", false},
      {&save::kSkills, "nan", false},
      {&save::kSkills, "inf", false},
      // Energy: -1 for the frame a call takes the last of it, up to the largest maximum.
      {&save::kRosterEnergy, "-1", true},
      {&save::kRosterEnergy, "-2", false},
      {&save::kRosterEnergy, "30", true},
      {&save::kRosterEnergy, "31", false},
      {&save::kStaffEnergy, "-1", true},
      {&save::kStaffEnergy, "-2", false},
      {&save::kStaffEnergy, "31", false},
      // A slot's record: an agent's value or a vacant slot's -1.
      {&save::kStaffSkills, "-1", true},
      {&save::kStaffSkills, "0", false},
      {&save::kStaffSkills, "-5", false},
      {&save::kStaffSkills, "3e9", false},
      {&save::kStaffDelays, "30", true},
      {&save::kStaffDelays, "-1", true},
      {&save::kStaffDelays, "0", false},
      {&save::kStaffDelays, "29", false},
      {&save::kStaffDelays, "3e9", false},
      {&save::kStaffDelays, "-1e300", false},
      {&save::kStaffMoodMax, "10", true},
      {&save::kStaffMoodMax, "0", false},
      {&save::kStaffMood, "10", true},
      {&save::kStaffMood, "11", false},
      {&save::kStaffMood, "-2", false},
      {&save::kStaffSpeech, "0.7", true},
      {&save::kStaffSpeech, "1.2", true},
      {&save::kStaffSpeech, "0.5", false},
      {&save::kStaffSpeech, "1e300", false},
      {&save::kStaffFee, "4710", true},
      {&save::kStaffFee, "4711", false},
      {&save::kStaffLevel, "3", true},
      {&save::kStaffLevel, "4", false},
      {&save::kStaffWalking, "2147483647", true},
      {&save::kStaffWalking, "2147483648", false},
      {&save::kStaffUnread, "0", true},
      {&save::kStaffUnread, "1", false},
      // What a vacant slot keeps of its last agent: -1, 0 or the agent's value.
      {&save::kStaffDoubled, "0", true},
      {&save::kStaffDoubled, "-1", true},
      {&save::kStaffDoubled, "160", true},
      {&save::kStaffDoubled, "3", false},
      {&save::kStaffEnergyMax, "0", true},
      {&save::kStaffEnergyMax, "5", false},
      {&save::kStaffEnergyMax, "31", false},
      {&save::kStaffNothing, "0", true},
      {&save::kStaffNothing, "-1", false},
      {&save::kCampCounter, "0", true},
      {&save::kCampCounter, "1", false},
      {&save::kMoney, "-9007199254740992", true},
      {&save::kMoney, "9007199254740992", true},
      {&save::kMoney, "1e16", false},
      {&save::kMoney, "-1e16", false},
      {&save::kMoney, "1e308", false},
      {&save::kMoney, "-1e308", false},
      {&save::kMoney, "1234.5", true},
      {&save::kReputation, "-5", true},
      {&save::kReputation, "0.5", false},
      {&save::kReputation, "1e300", false},
      {&save::kStaffRosterRow, "-4", true},
      {&save::kStaffRosterRow, "-5", false},
      {&save::kStaffRosterRow, "-3", false},
      {&save::kStaffRosterRow, "-2", false},
      {&save::kStaffRosterRow, "-1", true},
      {&save::kStaffRosterRow, "0", true},
      {&save::kStaffRosterRow, "31", true},
      {&save::kStaffRosterRow, "32", false},
      {&save::kStaffRosterRow, "2.5", false},
      {&save::kCampAvailable, "0", true},
      {&save::kCampAvailable, "1", true},
      {&save::kCampAvailable, "2", false},
      {&save::kCampAvailable, "0.5", false},
      {&save::kCampAvailable, "-1", false},
      {&save::kPlayerOffice, "0", true},
      {&save::kPlayerOffice, "3", true},
      {&save::kPlayerOffice, "4", false},
      {&save::kPlayerOffice, "-1", false},
      {&save::kYearFigures, "-7", false},
      {&save::kYearFigures, "9007199254740992", true},
      {&save::kYearFigures, "1e300", false},
      {&save::kAvailableAgain, "0", true},
      {&save::kAvailableAgain, "12.5", false},
      {&save::kAvailableAgain, "-0.5", false},
      {&save::kAvailableAgain, "1e12", true},
      {&save::kAvailableAgain, "1e300", false},
      {&save::kFails, "0", true},
      {&save::kFails, "-1", false},
      {&save::kFails, "1.5", false},
      {&save::kCritSuccesses, "1e300", false},
      {&save::kCampTimer, "0", true},
      {&save::kCampTimer, "15000", true},
      {&save::kCampTimer, "15001", false},
      {&save::kCampTimer, "-1", false},
      {&save::kCampTimerDivide, "0", true},
      {&save::kCampTimerDivide, "15001", false},
      {&save::kCampTimerDivide, "-1e300", false},
      {&save::kStage, "0", true},
      {&save::kStage, "8", true},
      {&save::kStage, "9", true},
      {&save::kStage, "10", false},
      {&save::kStage, "-1", false},
      {&save::kMaxStaff, "1", true},
      {&save::kMaxStaff, "0", false},
      {&save::kMaxStaff, "8", true},
      {&save::kMaxStaff, "9", false},
      {&save::kCamp, "0", true},
      {&save::kCamp, "33", true},
      {&save::kCamp, "34", false},
      {&save::kDay, "1", true},
      {&save::kDay, "0", false},
      {&save::kDay, "298", true},
      {&save::kDay, "299", true},
      {&save::kDay, "300", false},
      {&save::kWeek, "4", true},
      {&save::kWeek, "5", false},
      {&save::kMonth, "13", true},
      {&save::kMonth, "14", false},
      {&save::kMonth, "0", false},
      {&save::kYear, "1", false},
      {&save::kYear, "1998", false},
      {&save::kYear, "1999", true},
      {&save::kYear, "1000000", true},
      {&save::kYear, "1000001", true},
      {&save::kYear, "9007199254740992", true},
      {&save::kYear, "9.1e15", false},
      {&save::kCampFigures, "0", true},
      {&save::kCampFigures, "-0.001", false},
      {&save::kCampFigures, "1e300", false},
      {&save::kCampTarget, "55", true},
      {&save::kCampTarget, "56", false},
      {&save::kCampLimit, "5", true},
      {&save::kCampLimit, "6", false},
      {&save::kReportTimer, "-1", true},
      {&save::kReportTimer, "-2", false},
      {&save::kReportTimer, "12", true},
      {&save::kReportTimer, "13", false},
      {&save::kCampRunning, "1", true},
      {&save::kCampRunning, "2", false},
      {&save::kDaysPassed, "0", true},
      {&save::kDaysPassed, "-1", false},
      {&save::kDaysPassed, "0.5", false},
      {&save::kDaysPassed, "1e12", true},
      {&save::kDaysPassed, "9007199254740992", true},
      {&save::kDaysPassed, "1e16", false},
      {&save::kMusic, "1", true},
      {&save::kMusic, "0.5", false},
      {&save::kClockState, "\"PAUSED\"", true},
      {&save::kClockState, "\"NOT PAUSED\"", true},
      {&save::kClockState, "\"paused\"", false},
      {&save::kClockState, "\"\"", false},
      {&save::kRoomName, "\"rm_00\"", true},
      {&save::kRoomName, "\"rm_03\"", true},
      {&save::kRoomName, "\"rm_04\"", false},
      {&save::kRoomName, "\"rm_title_screen\"", false},
      {&save::kStaffName, "\"\"", true},
      {&save::kStaffName, quoted_long.c_str(), true},
  };
  test::FloorGame t;
  // Each case under a key of its own in its field's section: the check does not look at the key.
  const auto key = [&](const Field& f, std::string_view value) {
    for (std::size_t i = 0; i < cases.size(); ++i)
      if (cases[i].field == &f && cases[i].value == value) return "case" + std::to_string(i);
    ADD_FAILURE() << "no case " << f.stem << " = " << value;
    return std::string();
  };
  std::map<std::string, std::string> sections;
  for (const Case& c : cases) sections[c.field->section] += key(*c.field, c.value) + " = " + c.value + "\n";
  std::string text;
  for (const auto& [name, lines] : sections) text += "[" + name + "]\n" + lines;
  write_file(t.dir() / "cases.ini", text);
  IniStorage ini(t.dir());
  ASSERT_TRUE(ini.open("cases.ini"));
  const Globals& g = t.game().g;
  for (const Case& c : cases) {
    const auto v = save::checked(ini, *c.field, key(*c.field, c.value), g);
    EXPECT_EQ(v.has_value(), c.passes) << c.field->stem << " = " << c.value;
    if (v && !c.field->check.is_text()) {
      EXPECT_EQ(v->num(), std::stod(c.value)) << c.field->stem;
    }
  }
  const auto name = save::checked(ini, save::kStaffName, key(save::kStaffName, quoted_long), g);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text(), long_name.substr(0, save::kMaxText)) << "a longer text is cut";

  // A bound that follows a global follows it.
  Globals fewer = g;
  fewer.G_MAX_STAGES = 8;
  fewer.g_daysInAMonth = 299;
  EXPECT_FALSE(save::checked(ini, save::kStage, key(save::kStage, "9"), fewer));
  EXPECT_FALSE(save::checked(ini, save::kDay, key(save::kDay, "299"), fewer));
  EXPECT_TRUE(save::checked(ini, save::kStage, key(save::kStage, "8"), fewer));
  EXPECT_TRUE(save::checked(ini, save::kDay, key(save::kDay, "298"), fewer));
}

// For every field a load reads, at its last row and column: a value at the top of its range is
// taken; one above it, or a missing key, leaves what is held, or 0 for a field loaded from zero,
// or the built value for the roster's.
// A field the load works out afresh never takes the file's value.
TEST(SaveTable, AValueThatPassesIsTakenOneThatDoesNotLeavesWhatIsHeld) {
  for (const Listed& l : every_field()) {
    const Field& f = *l.field;
    // The file's version is its own, never the game's: a later one refuses the whole file (below).
    if (&f == &save::kVersion) continue;
    const int row = l.rows - 1, column = f.place.last;
    test::FloorGame t;
    Game& g = t.game();
    const Table built_roster = g.ga_worker;
    const bool room = f.check.kind == save::Kind::room;
    Cell held, pass;
    std::optional<Cell> fail;
    if (room) {
      held = "rm_00";
      pass = "rm_02";
      fail = Cell("rm_title_screen");
    } else if (f.check.kind == save::Kind::clock_state) {
      held = kStateNotPaused;
      pass = kStatePaused;
      fail = Cell("SLEEPING");
    } else if (f.check.is_text()) {
      held = "held";
      pass = "Ann";
    } else {
      held = f.check.lo.of(g.g);
      pass = f.check.hi.of(g.g);
      // A listed applicant loads free (no interview outlives a load): the highest status kept as it
      // is, hired, passes.
      if (&f == &save::kHired) pass = roster::status_hired;
      // Above a range without end is a number the file cannot hold (it reads as infinity).
      fail = Cell(pass.num() >= save::kMostWhole ? pass.num() * 2 : pass.num() + 1);
    }
    const auto load = [&](const std::optional<Cell>& v) {
      save::put(g, f, row, column, held);  // the room: at the end of the frame below
      std::string text = "[" + std::string(f.section) + "]\n";
      if (v)
        text += spelled_key(f, row, column) + " = " +
                (v->is_text() ? IniStorage::quote(v->text()) : IniStorage::format_real(v->num())) + "\n";
      write_file(t.dir() / kSaveFile, text);
      EXPECT_TRUE(loadgame(g));
      if (room) t.run(1);
      return save::held(g, f, row, column);
    };
    const std::string what = std::string(f.section) + " " + spelled_key(f, row, column);
    if (f.on_load == save::OnLoad::not_read) {
      EXPECT_NE(load(pass), pass) << what;
      continue;
    }
    // What a file does not give: 0 for the keys added later; a new game's value for the roster
    // (its unsaved columns start from the built roster too); else what the game held.
    const bool roster = f.place.table == &Game::ga_worker;
    const Cell left = f.on_load == save::OnLoad::from_zero ? Cell(0.0)
                      : roster                             ? built_roster.at(row, column)
                                                           : held;
    EXPECT_EQ(load(pass), pass) << what;
    if (fail) {
      EXPECT_EQ(load(fail), left) << what << " = " << (fail->is_text() ? fail->text() : "a number above");
    }
    EXPECT_EQ(load(std::nullopt), left) << what << " missing";
  }
}

// The reader takes whatever the writer writes: a game driven to the largest value each number can
// grow to (the money of a long rich game, the year after many years, an agent trained for ever)
// is saved by the game, loads whole and reads back the same, field by field; and it plays on (the
// sanitizers' build sees every sum and cast the rules make of them).
TEST(SaveTable, WhatTheWriterWritesAtItsExtremesReadsBack) {
  test::Played p;
  Game& g = p.t.game();
  for (const Listed& l : every_field()) {
    const Field& f = *l.field;
    if (f.check.is_text() || f.on_load == save::OnLoad::not_read) continue;
    const double top = f.check.hi.of(g.g);
    if (top < training::kMostTrainedSkill) continue;  // a range the game's own rules keep to (a row, a flag)
    const std::string what = std::string(f.section) + " " + f.stem;
    // Only an agent's slot holds an agent's values.
    const auto rows = [&](int r) { return f.place.table != &Game::ga_staff || slot_filled(g.ga_staff, r); };
    const double low = f.check.lo.of(g.g);
    for (const double v : {top, low}) {
      for (int r = 0; r < l.rows; ++r)
        if (rows(r))
          for (int c = f.place.first; c <= f.place.last; ++c) save::put(g, f, r, c, Cell(v));
      ASSERT_TRUE(savegame(g)) << what;
      const std::optional<std::string> why = why_not_loadable(g);
      EXPECT_FALSE(why) << what << " = " << v << ": " << why.value_or("");
      IniStorage& ini = g.world.storage();
      ASSERT_TRUE(ini.open(kSaveFile));
      const save::ParsedSave file = save::parse(ini, g);
      ini.close();
      for (int r = 0; r < l.rows; ++r) {
        if (!rows(r)) continue;
        for (int c = f.place.first; c <= f.place.last; ++c)
          EXPECT_EQ(file.value(f, r, c), std::optional<Cell>(Cell(v)))
              << what << " row " << r << " column " << c;
      }
      ASSERT_TRUE(loadgame(g)) << what;
      p.t.run(3);
    }
  }
}

// Every key the load reads comes back from the file under its own row and column: each cell of
// the table gets a value of its own before the save.
TEST(SaveTable, AParsedSaveGivesEachKeyItsOwnValue) {
  test::FloorGame t;
  Game& g = t.game();
  int n = 0;
  for (const Listed& l : every_field()) {
    const Field& f = *l.field;
    const save::Check& c = f.check;
    for (int r = 0; r < l.rows; ++r)
      for (int col = f.place.first; col <= f.place.last; ++col, ++n) {
        const double lo = c.lo.of(g.g), hi = c.hi.of(g.g);
        if (c.kind == save::Kind::text)
          save::put(g, f, r, col, "text " + std::to_string(n));
        else if (c.kind == save::Kind::clock_state)
          save::put(g, f, r, col, kStatePaused);
        else if (c.kind == save::Kind::slot_source)
          save::put(g, f, r, col, n % roster::kRows);
        else if (c.kind == save::Kind::number)
          save::put(g, f, r, col, lo + (hi - lo) * (n % 1000) / 1000.0);
        else if (!c.is_text())
          save::put(g, f, r, col, lo + std::fmod(n, hi - lo + 1));
      }
  }
  ASSERT_TRUE(savegame(g));
  IniStorage ini(t.dir());
  ASSERT_TRUE(ini.open(kSaveFile));
  const save::ParsedSave file = save::parse(ini, g);
  for (const Listed& l : every_field()) {
    const Field& f = *l.field;
    for (int r = 0; r < l.rows; ++r)
      for (int col = f.place.first; col <= f.place.last; ++col) {
        const std::optional<Cell>& v = file.value(f, r, col);
        if (f.on_load == save::OnLoad::not_read) {
          EXPECT_FALSE(v) << f.stem;
          continue;
        }
        ASSERT_TRUE(v) << spelled_key(f, r, col);
        EXPECT_EQ(*v, save::held(g, f, r, col)) << spelled_key(f, r, col);
      }
    EXPECT_FALSE(file.value(f, l.rows, f.place.first)) << "a row beyond the block";
    EXPECT_FALSE(file.value(f, 0, f.place.last + 1)) << "a column beyond the field";
  }
}

// The file's version: a file without it, or of this build's, loads; a later one is refused in the
// player's words, whole, and never loaded; a value that is no version is a damaged file's.
TEST(SaveFormat, AFileOfALaterVersionIsNeverLoaded) {
  struct Case {
    const char* version;  // the key's line, or nothing
    std::optional<std::string> refused;
  };
  const std::string damaged = "the saved game is damaged: version is not a value the game writes";
  const std::vector<Case> cases{
      {nullptr, std::nullopt},
      {"version = 1", std::nullopt},
      {"version = 2", std::string(kNewerSave)},
      {"version = 2147483647", std::string(kNewerSave)},
      {"version = 0", damaged},
      {"version = 1.5", damaged},
      {"version = -1", damaged},
      {"version = \"one\"", damaged},
      {"version = 1e300", damaged},
  };
  test::Played p;
  Game& g = p.t.game();
  ASSERT_TRUE(savegame(g));
  int lines = 0;
  const std::string text = without_key(test::slurp(p.file()), "Office", "version", lines);
  ASSERT_EQ(lines, 1) << "every save says its version";
  for (const Case& c : cases) {
    const std::string what = c.version ? c.version : "no version";
    std::string file = text;
    if (c.version) file.insert(file.find('\n', file.find("roomname")) + 1, std::string(c.version) + "\n");
    write_file(p.file(), file);
    EXPECT_EQ(why_not_loadable(g), c.refused) << what;
    // Whatever is in the running game stays when the file is refused.
    g.ga_player.set(player::money, 12345);
    g.ga_training.set(0, training::unlocked, 1);
    EXPECT_EQ(loadgame(g), !c.refused) << what;
    EXPECT_EQ(g.money() == 12345, c.refused.has_value()) << what;
    EXPECT_EQ(g.ga_training.num(0, training::unlocked), c.refused ? 1 : 0) << what;
    EXPECT_EQ(test::slurp(p.file()), file) << what << ": the file is left as it is";
  }
}

// Every table's builder gives what a new game starts with: a row a file lacks is a new game's row.
TEST(SaveFormat, TheBuiltRowsAreANewGamesRows) {
  test::FloorGame t;
  const Game& g = t.game();
  for (const save::Block& b : save::kTable) {
    if (b.rows <= 1) continue;
    ASSERT_TRUE(b.built) << b.fields.front()->stem << ": a table names its builder";
    const Table built = b.built(g);
    for (const Field* f : b.fields) {
      if (f->on_load == save::OnLoad::not_read) continue;
      for (int r = 0; r < b.rows; ++r)
        for (int c = f->place.first; c <= f->place.last; ++c)
          EXPECT_EQ(built.at(r, c), save::held(g, *f, r, c)) << spelled_key(*f, r, c);
    }
  }
}

// A table grown by a row: ten training plans from version 2 of the file on, where every earlier
// file holds nine. A file of version 1 (one this build writes, one of a build before the version
// key) loads with the tenth plan as the grown table builds it and the nine as saved; a file of
// version 2 must hold the tenth; this build's own format refuses version 2.
TEST(SaveFormat, ATableGrownByARowLoadsEarlierFilesWithThatRowAsBuilt) {
  constexpr int kTenPlans = training::kPlans + 1, kTenth = training::kPlans;
  // Built open, so that a row read from nowhere (a zero) cannot pass for the built row.
  const auto ten_plans = [](const Game&) {
    Table t = make_training_table();
    t.resize(kTenPlans, t.cols());
    t.set(kTenth, training::name, std::string("Mentoring"));
    t.set(kTenth, training::price, 5000);
    t.set(kTenth, training::unlocked, 1);
    return t;
  };
  static constexpr save::RowsUpTo kNinePlans[] = {{1, training::kPlans}};
  std::vector<save::Block> blocks(std::begin(save::kTable), std::end(save::kTable));
  for (save::Block& b : blocks)
    if (b.fields.data() == save::kPlansBlock) {
      b.rows = kTenPlans;
      b.earlier = kNinePlans;
      b.built = ten_plans;
    }
  const save::Format grown{2, blocks};
  ASSERT_TRUE(save::growth_is_whole(grown));

  test::FloorGame t;
  Game& g = t.game();
  IniStorage& ini = g.world.storage();
  g.ga_training = ten_plans(g);
  // The running game as a load finds it: every plan but the tenth open.
  const auto run_along = [&] {
    for (int r = 0; r < kTenPlans; ++r) g.ga_training.set(r, training::unlocked, r == kTenth ? 0 : 1);
  };
  const auto load = [&](const std::string& what, int open) {
    SCOPED_TRACE(what);
    EXPECT_EQ(why_not_loadable(g, ini, kSaveFile, grown), std::nullopt);
    run_along();
    ASSERT_TRUE(loadgame(g, ini, kSaveFile, grown));
    for (int r = 0; r < training::kPlans; ++r)
      EXPECT_EQ(g.ga_training.num(r, training::unlocked), r < open ? 1 : 0) << "as saved: plan " << r;
    EXPECT_EQ(g.ga_training.num(kTenth, training::unlocked), 1) << "as built";
    EXPECT_EQ(g.ga_training.text(kTenth, training::name), "Mentoring");
  };

  // A file of a build before the version key: every plan locked.
  fs::copy_file(CALLFLOOR_FIXTURES "/save_from_an_earlier_build.ini", t.dir() / kSaveFile,
                fs::copy_options::overwrite_existing);
  load("a file without the version", 0);
  // One this build writes, with nine plans, three of them open; a stray tenth is not its version's.
  for (int r = 0; r < kTenPlans; ++r) g.ga_training.set(r, training::unlocked, r < 3 ? 1 : 0);
  ASSERT_TRUE(savegame(g));
  const std::string nine = test::slurp(t.dir() / kSaveFile);
  EXPECT_EQ(nine.find("training9"), std::string::npos);
  load("a file of version 1", 3);
  std::string stray = nine;
  stray.insert(stray.find("training8 = "), "training9 = 0\n");
  write_file(t.dir() / kSaveFile, stray);
  load("a file of version 1 with a tenth plan", 3);

  // The grown game's own file holds the tenth plan and reads it back; without it, it is damaged.
  g.ga_training.set(0, training::unlocked, 1);
  g.ga_training.set(kTenth, training::unlocked, 0);
  {
    ini.open_new(kSaveFile);
    save::write(g, ini, {}, grown);
    ASSERT_TRUE(ini.close());
  }
  const std::string ten = test::slurp(t.dir() / kSaveFile);
  EXPECT_NE(ten.find("version = 2"), std::string::npos);
  EXPECT_EQ(why_not_loadable(g, ini, kSaveFile, grown), std::nullopt);
  g.ga_training.set(kTenth, training::unlocked, 1);
  ASSERT_TRUE(loadgame(g, ini, kSaveFile, grown));
  EXPECT_EQ(g.ga_training.num(kTenth, training::unlocked), 0) << "as saved";
  EXPECT_EQ(why_not_loadable(g), std::string(kNewerSave)) << "the nine plans' build";
  EXPECT_FALSE(loadgame(g));
  int lines = 0;
  write_file(t.dir() / kSaveFile, without_key(ten, "Arrays", "training9", lines));
  ASSERT_EQ(lines, 1);
  EXPECT_EQ(why_not_loadable(g, ini, kSaveFile, grown), "the saved game is damaged: training9 is missing");
}

}  // namespace
}  // namespace cf

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <sstream>
#include <tuple>

#include "calendar/outcome_screens.h"
#include "calendar/yearly_report.h"
#include "floor/bubble.h"
#include "floor/floor_queries.h"
#include "floor/loader.h"
#include "floor/popups.h"
#include "frontend/title_hooks.h"
#include "game/new_game.h"
#include "game/quit.h"
#include "menus/company_actions.h"
#include "menus/fire_confirm.h"
#include "menus/hiring.h"
#include "menus/train_event.h"
#include "model/company.h"
#include "model/training_plans.h"
#include "persist/save_file.h"
#include "persist/saved_game.h"
#include "support/floor_fixture.h"
#include "ui/widgets.h"

namespace cf {
namespace {

namespace fs = std::filesystem;
using test::keys_in_order;
using test::Played;
using test::slurp;

// The new files a save writes beside the old one before it takes its place.
std::vector<fs::path> new_files(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string n = e.path().filename().string();
    // The leading dot and the .tmp ending keep Save.ini itself out of the result. One test deletes
    // these files to make a replace fail, another counts them after a killed save.
    if (n.starts_with(".Save.ini.") && n.ends_with(".tmp")) out.push_back(e.path());
  }
  return out;
}

std::size_t index_of(const std::vector<std::string>& v, const std::string& s) {
  // A string that is not found gives v.size(), one past the last real index, since find then
  // returns end().
  return static_cast<std::size_t>(std::find(v.begin(), v.end(), s) - v.begin());
}

TEST(Save, EveryKeyInItsOrder) {
  Played p;
  ASSERT_TRUE(savegame(p.t.game()));
  const auto keys = keys_in_order(slurp(p.file()));
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), "Office/roomname");
  // Arrays: each roster row's status, then its five skills; the staff cells slot by slot.
  std::vector<std::string> expect{"Office/version"};
  for (int r = 0; r < 32; ++r) {
    expect.push_back("Arrays/hired" + std::to_string(r));
    for (int c = 2; c <= 6; ++c) expect.push_back("Arrays/ga_worker" + std::to_string(r) + std::to_string(c));
  }
  for (int s = 0; s < 8; ++s)
    for (int c = 0; c < 100; ++c) expect.push_back("Arrays/staff" + std::to_string(s) + std::to_string(c));
  for (int r = 0; r < 34; ++r) {
    expect.push_back("Arrays/camp11" + std::to_string(r));
    expect.push_back("Arrays/camp15" + std::to_string(r));
  }
  for (int r = 0; r < 9; ++r) expect.push_back("Arrays/training" + std::to_string(r));
  for (int r = 0; r < 4; ++r) expect.push_back("Arrays/office" + std::to_string(r));
  for (int i = 0; i < 4; ++i) expect.push_back("Arrays/player" + std::to_string(i));
  // Added later, at the end of the section: the year's figures, the side campaigns' waits.
  for (int i = 0; i < 5; ++i) expect.push_back("Arrays/yr_report" + std::to_string(i));
  for (int r = 0; r < 34; ++r) expect.push_back("Arrays/camp26_" + std::to_string(r));
  // Then each roster row's record of its calls.
  for (int r = 0; r < 32; ++r)
    for (int c = 37; c <= 40; ++c)
      expect.push_back("Arrays/ga_worker" + std::to_string(r) + std::to_string(c));
  for (const char* k : {"g_fail", "g_critFail", "g_success", "g_critSuccess"})
    expect.push_back(std::string("Global Vars/") + k);
  for (const char* k : {"g_pause", "g_stage", "global.maxStaff"})
    expect.push_back(std::string("obj_control/") + k);
  for (const char* k :
       {"camp", "campTimer", "campTimerDivide", "day", "week", "month", "year", "state", "a_temp0", "a_temp1",
        "a_temp2", "a_temp3", "reportTimer", "campRunning", "total_days_passed"})
    expect.push_back(std::string("obj_campaign/") + k);
  ASSERT_GE(keys.size(), 1 + expect.size());
  EXPECT_EQ(std::vector<std::string>(keys.begin() + 1, keys.begin() + 1 + static_cast<long>(expect.size())),
            expect);
  // The floor's snapshot: "Worker Count", then each agent's keys by slot; then the calls.
  const std::size_t wc = index_of(keys, "obj_worker/Worker Count");
  EXPECT_EQ(wc, 1 + expect.size());
  EXPECT_LT(wc, index_of(keys, "obj_worker/workerX0"));
  EXPECT_LT(index_of(keys, "obj_worker/workerX0"), index_of(keys, "obj_worker/workera32"));
  EXPECT_EQ(keys.back(), "Settings/Music");
  EXPECT_EQ(keys[keys.size() - 2], "Settings/Tutorial");
  IniStorage ini(p.t.dir());
  ASSERT_TRUE(ini.open(kSaveFile));
  EXPECT_EQ(ini.read_real("obj_worker", "Worker Count", 0), 3);
  EXPECT_TRUE(ini.has_key("obj_worker", "workerstate2"));
  EXPECT_EQ(ini.read_string("Office", "roomname", ""), "rm_01");
  EXPECT_EQ(ini.read_string("Arrays", "staff10", ""), p.t.game().ga_staff.text(1, 0));
  if (p.t.world().exists<cx>()) {
    EXPECT_TRUE(ini.has_key("obj_worker", "Cx Count"));
    const int id = p.t.world().first<cx>()->id;
    EXPECT_TRUE(ini.has_key("obj_cx", "callCXMOOD" + std::to_string(id)));
  }
}

// The second save must not keep keys of the first. With the agent of slot 2 gone the count falls
// from 3 to 2 and workerX2 disappears, while workerX1 stays.
TEST(Save, ALaterSaveHoldsOnlyItsOwnAgents) {
  Played p;
  ASSERT_TRUE(savegame(p.t.game()));
  p.t.world().destroy(*p.t.agent(2));
  ASSERT_TRUE(savegame(p.t.game()));
  IniStorage ini(p.t.dir());
  ASSERT_TRUE(ini.open(kSaveFile));
  EXPECT_EQ(ini.read_real("obj_worker", "Worker Count", 0), 2);
  EXPECT_TRUE(ini.has_key("obj_worker", "workerX1"));
  EXPECT_FALSE(ini.has_key("obj_worker", "workerX2"));
}

TEST(Save, RoundTripGivesBackEverySavedCell) {
  Played p;
  Game& a = p.t.game();
  a.ga_player.set(player::money, 12345.5);
  a.ga_worker.set(5, staff::pitch, 77);
  a.ga_camp.set(20, camp::available, 0);
  a.ga_training.set(3, training::unlocked, 1);
  a.ga_office.set(1, office::available, 0);
  a.g.g_stage = 4;
  a.g.g_fail = 9;
  a.g.g_setting_music = 0;
  a.ga_staff.set(1, staff::bio, "Quote \"me\", slash \\ and #hash; = sign");
  const PendingSales pending = pending_sales(a);  // the sales still counting go in as counted
  ASSERT_TRUE(savegame(a));

  test::TestGame b;
  b.run(2);
  std::filesystem::copy_file(p.file(), b.dir() / kSaveFile);
  bool loaded = false;
  // The calendar and the campaign as the load left them, before the frame's own tick.
  Calendar kb_calendar;
  RunningCampaign kb;
  b.run_in_step([&] {
    loaded = loadgame(b.game());
    kb_calendar = b.game().calendar;
    kb = b.game().running;
  });
  ASSERT_TRUE(loaded);
  const Game& g = b.game();
  for (int r = 0; r < 32; ++r) {
    EXPECT_EQ(g.ga_worker.num(r, staff::status), a.ga_worker.num(r, staff::status));
    for (int c = 2; c <= 6; ++c) EXPECT_EQ(g.ga_worker.num(r, c), a.ga_worker.num(r, c));
  }
  for (int s = 0; s < 8; ++s)
    for (int c = 0; c < 99; ++c) EXPECT_EQ(g.ga_staff.at(s, c), a.ga_staff.at(s, c)) << s << "," << c;
  for (int r = 0; r < 34; ++r)
    EXPECT_EQ(g.ga_camp.num(r, camp::available), a.ga_camp.num(r, camp::available));
  for (int r = 0; r < 9; ++r) EXPECT_EQ(g.ga_training.num(r, 8), a.ga_training.num(r, 8));
  for (int r = 0; r < 4; ++r) EXPECT_EQ(g.ga_office.num(r, 7), a.ga_office.num(r, 7));
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(g.ga_player.num(i), a.ga_player.num(i) + (i == player::money ? pending.money : 0));
  EXPECT_EQ(g.g.g_stage, 4);
  EXPECT_EQ(g.g.g_fail, 9);
  EXPECT_EQ(g.g.g_setting_music, 0);
  EXPECT_EQ(kb.camp, a.running.camp);
  EXPECT_EQ(kb.campRunning, 1);
  EXPECT_EQ(kb.campTimer, a.running.campTimer);
  EXPECT_EQ(kb_calendar.day, a.calendar.day);
  EXPECT_EQ(kb.state, a.running.state);
  EXPECT_EQ(kb.a_tempCamp[0], a.running.a_tempCamp[0] + pending.sales);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(kb.a_tempCamp[i], a.running.a_tempCamp[i]);
  // The agents walk in anew.
  b.run(300);
  EXPECT_EQ(b.world().count<worker>(), 3);
}

// Quitting mid-month keeps the game to the day: the sales still counting are settled as a change
// of room settles them, and a load gives back the calendar, the money and the tables as they
// stood when the player quit.
// The clock's figures a save holds, copied out of the running campaign.
struct ClockFigures {
  // Each number carries its label so that a failed comparison names the figure. Two sets are
  // compared by position, which works because clock_figures builds both in the same order.
  std::vector<std::pair<const char*, double>> numbers;
  std::string state;
  std::array<double, 4> figures{};
};
ClockFigures clock_figures(const Game& g) {
  const Calendar& c = g.calendar;
  const RunningCampaign& k = g.running;
  return {{{"day", c.day},
           {"week", c.week},
           {"month", c.month},
           {"year", c.year},
           {"deadline", k.campTimer},
           {"camp", k.camp},
           {"days passed", c.total_days_passed},
           {"report", c.reportTimer}},
          k.state,
          k.a_tempCamp};
}

TEST(Save, QuittingMidMonthSavesTheDayAndALoadGivesItBack) {
  Played p;
  Game& a = p.t.game();
  p.t.run(137);
  ASSERT_EQ(save_on_quit(a), QuitSave::saved);
  EXPECT_FALSE(sale_popup_on_floor(a)) << "the pop-ups are settled";
  const ClockFigures ka = clock_figures(a);
  ASSERT_GT(a.calendar.day, 1) << "a day within the month";

  test::TestGame b;
  b.run(2);
  std::filesystem::copy_file(p.file(), b.dir() / kSaveFile);
  ClockFigures kb;
  b.run_in_step([&] {  // the clock as the load left it, before the frame's own tick
    ASSERT_TRUE(loadgame(b.game()));
    kb = clock_figures(b.game());
  });
  const Game& g = b.game();
  for (std::size_t i = 0; i < ka.numbers.size(); ++i)
    EXPECT_EQ(kb.numbers[i].second, ka.numbers[i].second) << ka.numbers[i].first;
  EXPECT_EQ(kb.state, ka.state);
  EXPECT_EQ(kb.figures, ka.figures);
  for (const Table Game::*t :
       {&Game::ga_player, &Game::ga_camp, &Game::ga_yr_report, &Game::ga_training, &Game::ga_office})
    for (int r = 0; r < (a.*t).rows(); ++r)
      for (int c = 0; c < (a.*t).cols(); ++c)
        EXPECT_EQ((g.*t).at(r, c), (a.*t).at(r, c)) << (a.*t).name() << " " << r << "," << c;
  EXPECT_EQ(g.g.g_success, a.g.g_success);
  EXPECT_EQ(g.g.g_fail, a.g.g_fail);
}

// A training's gains land a frame after it opens; a quit before then puts them into the save, once.
TEST(Save, QuittingAsATrainingOpensSavesItsGains) {
  Played p;
  Game& g = p.t.game();
  const int plan = 0;
  std::array<double, 5> before{}, gains{};
  for (int s = 0; s < 5; ++s) {
    // Adding s to the first column relies on the five skills lying side by side in the staff table
    // and their gains lying side by side, in the same order, in the training table.
    before[s] = g.ga_staff.num(0, staff::work_rate + s);
    gains[s] = g.ga_training.num(plan, training::gain_wor + s);
  }
  // If every gain were 0, before plus gains would equal before and the test would pass without a
  // training having done anything.
  ASSERT_GT(*std::max_element(gains.begin(), gains.end()), 0);
  p.t.run_in_step([&] { open_train_event(g, kRoomCentreX, kRoomCentreY, plan, 0, 0); });
  // The event has just been opened and its alarm has not yet run, so the gains can only reach the
  // file if save_on_quit applies them itself.
  ASSERT_EQ(save_on_quit(g), QuitSave::saved);
  p.t.run(3);  // the event's own alarm adds nothing more
  test::TestGame b;
  b.run(2);
  std::filesystem::copy_file(p.file(), b.dir() / kSaveFile);
  b.run_in_step([&] { ASSERT_TRUE(loadgame(b.game())); });
  for (int s = 0; s < 5; ++s) {
    // Checked after three more frames, so a gain added by both the quit and the alarm would show:
    // a skill of 40 with a gain of 5 must read 45, not 50. The line after checks the same sum in
    // the game loaded from the file.
    EXPECT_EQ(g.ga_staff.num(0, staff::work_rate + s), before[s] + gains[s]) << s;
    EXPECT_EQ(b.game().ga_staff.num(0, staff::work_rate + s), before[s] + gains[s]) << s;
  }
}

// A quit during an interview keeps its applicants free: its list goes with the session. A file an
// earlier build wrote so, with applicants on a list, loads with them free.
TEST(Save, AQuitDuringAnInterviewKeepsItsApplicantsFreeAndALoadFreesListedOnes) {
  Played p;
  Game& g = p.t.game();
  g.ga_player.set(player::money, 5000);
  open_interviews(g, 7);  // Job Site: six attempts over every level
  p.t.run(2);
  std::vector<int> listed;
  for (int row = 0; row < roster::kRows; ++row)
    if (g.ga_worker.num(row, staff::status) == roster::status_listed) listed.push_back(row);
  ASSERT_FALSE(listed.empty()) << "the interview listed applicants";
  ASSERT_EQ(save_on_quit(g), QuitSave::saved);
  const std::string text = slurp(p.file());
  for (int row : listed)
    EXPECT_NE(text.find("hired" + std::to_string(row) + " = 0"), std::string::npos) << "row " << row;

  // The same file as an earlier build wrote it: the applicants on the list.
  std::string earlier = text;
  for (int row : listed) {
    const std::string key = "hired" + std::to_string(row) + " = ";
    const auto at = earlier.find(key + "0");
    ASSERT_NE(at, std::string::npos);
    earlier.replace(at, key.size() + 1, key + "2");
  }
  test::TestGame b;
  b.run(2);
  std::ofstream(b.dir() / kSaveFile, std::ios::binary) << earlier;
  b.run_in_step([&] { ASSERT_TRUE(loadgame(b.game())); });
  for (int row : listed) EXPECT_EQ(b.game().ga_worker.num(row, staff::status), roster::status_free) << row;
}

// Over a title screen with no company in play under it (the start-up's), a campaign's outcome or
// the yearly report there is nothing to keep: the last save stands.
TEST(Save, QuittingOverTheTitleAnOutcomeOrTheReportKeepsTheLastSave) {
  // The lambdas capture nothing, which lets them convert to plain function pointers and share one
  // list. Every case gets a fresh game, so a screen opened in one does not affect the next.
  for (const auto& [what, open] : std::vector<std::pair<const char*, void (*)(Game&)>>{
           {"the title screen", [](Game& g) { open_title_screen(g); }},
           {"a failed campaign", [](Game& g) { open_failure_screen(g, "too slow"); }},
           {"the yearly report", [](Game& g) { open_yearly_report(g); }},
       }) {
    SCOPED_TRACE(what);
    Played p;
    ASSERT_TRUE(savegame(p.t.game()));
    const std::string kept = slurp(p.file());
    // These frames move the clock on from the moment of the save. A save written at the quit would
    // then differ from the kept text, and the comparison of the files would notice.
    p.t.run(3);
    open(p.t.game());
    p.t.run(2);
    EXPECT_EQ(save_on_quit(p.t.game()), QuitSave::not_now);
    EXPECT_EQ(slurp(p.file()), kept);
  }
}

// A file LOAD refuses (a damaged one, a later build's) is never replaced by a save: it is first
// kept beside it under a name of its own, byte for byte; one that loads is replaced as before.
TEST(Save, AFileLoadRefusesIsKeptAsideBeforeASaveReplacesIt) {
  enum class There { damaged, later_build, loads };
  for (const There what : {There::damaged, There::later_build, There::loads}) {
    const bool loads = what == There::loads;
    SCOPED_TRACE(loads                    ? "a file that loads"
                 : what == There::damaged ? "a damaged file"
                                          : "a later build's file");
    test::TestGame earlier;
    earlier.run(2);
    ASSERT_TRUE(savegame(earlier.game()));
    std::string there = slurp(earlier.dir() / kSaveFile);
    if (what == There::damaged) there = "[Office]\nroomname = \"rm_09\"\n";
    if (what == There::later_build) there.replace(there.find("version = 1\n"), 11, "version = 2");
    Played p;  // a game in play (started with --load, say) over that file
    std::ofstream(p.file(), std::ios::binary) << there;
    ASSERT_TRUE(savegame(p.t.game()));
    std::vector<std::string> aside;
    for (const auto& e : fs::directory_iterator(p.t.dir()))
      if (e.path().filename().string().rfind(kRefusedSaveStem, 0) == 0) aside.push_back(e.path().string());
    EXPECT_EQ(aside.size(), loads ? 0u : 1u);
    if (!aside.empty()) {
      EXPECT_EQ(slurp(aside[0]), there);
    }
    EXPECT_EQ(why_not_loadable(p.t.game()), std::nullopt) << "the game's own save is in its place";
  }
}

TEST(Save, AVacantSlotComesBackVacant) {
  Played p;
  empty_slot(p.t.game().ga_staff, p.t.game().ga_worker, 2);
  ASSERT_TRUE(savegame(p.t.game()));
  IniStorage ini(p.t.dir());
  ASSERT_TRUE(ini.open(kSaveFile));
  // staff20 is slot 2, column 0 and staff225 is slot 2, column 25. The default "x" would come back
  // if a key were absent, so a vacant slot's cells must still be written.
  EXPECT_EQ(ini.read_string("Arrays", "staff20", "x"), "");
  EXPECT_EQ(ini.read_string("Arrays", "staff225", "x"), "");
  test::TestGame b;
  b.run(2);
  std::filesystem::copy_file(p.file(), b.dir() / kSaveFile);
  bool loaded = false;
  b.run_in_step([&] { loaded = loadgame(b.game()); });
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(slot_filled(b.game().ga_staff, 2));
  EXPECT_EQ(b.game().ga_player.num(player::staff_count), 2);
}

TEST(Save, TheTurnOfTheYearSavesMonth13AndTheOldYear) {
  test::FloorGame t;
  Calendar& k = t.game().calendar;
  k.month = 12;
  k.week = 4;
  k.day = 299;
  t.run(1);
  ASSERT_EQ(k.month, 1);
  ASSERT_EQ(k.year, 2000);
  IniStorage ini(t.dir());
  ASSERT_TRUE(ini.open(kSaveFile));
  EXPECT_EQ(ini.read_real("obj_campaign", "month", 0), 13);
  EXPECT_EQ(ini.read_real("obj_campaign", "year", 0), 1999);
  ini.close();
  test::FloorGame b;
  std::filesystem::copy_file(t.dir() / kSaveFile, b.dir() / kSaveFile);
  double month_loaded = 0;
  b.run_in_step([&] {
    ASSERT_TRUE(loadgame(b.game()));
    month_loaded = b.game().calendar.month;
  });
  EXPECT_EQ(month_loaded, 13);
  EXPECT_EQ(b.game().calendar.month, 1) << "turned into January at its first running frame";
  EXPECT_EQ(b.game().calendar.year, 2000);
}

TEST(Save, AMonthChangeSavesTheGame) {
  test::FloorGame t;
  // No save is asked for anywhere in this test. Finding none at the start means the one found
  // after the run came from the clock's own month change.
  EXPECT_FALSE(save_exists(t.game()));
  t.run(1196);
  EXPECT_TRUE(save_exists(t.game()));
}

TEST(Save, AFailedWriteKeepsTheOldSave) {
  Played p;
  ASSERT_TRUE(savegame(p.t.game()));
  const std::string before = slurp(p.file());
  // The new file vanishes before it can take the save's place: the replace fails.
  p.t.world().storage().set_before_replace([&] {
    for (const fs::path& f : new_files(p.t.dir())) fs::remove(f);
  });
  // The money is changed so that a failed save that did reach Save.ini would leave a text
  // different from before.
  p.t.game().ga_player.set(player::money, 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(savegame(p.t.game()));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("could not be saved"), std::string::npos);
  EXPECT_EQ(slurp(p.file()), before);
  // An empty hook takes the deletion away again. The save that follows shows that a failed write
  // leaves the storage usable.
  p.t.world().storage().set_before_replace({});
  EXPECT_TRUE(savegame(p.t.game()));
}

TEST(Save, ASaveCutOffBeforeItsReplaceLeavesTheOldOneLoadable) {
  Played p;
  // The pending sales are included because the file holds them as counted; the loaded money is
  // compared with this sum, not with the running game's own figure.
  const double saved_money = p.t.game().money() + pending_sales(p.t.game()).money;
  ASSERT_TRUE(savegame(p.t.game()));
  const std::string before = slurp(p.file());
  // The child gets its own copy of the game but shares the directory, so it can die in the middle
  // of a real save while the parent goes on to look at the disk. SIGKILL cannot be caught, which
  // means no destructor or cleanup runs in the child.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    p.t.game().ga_player.set(player::money, 999999);
    p.t.world().storage().set_before_replace([] { ::raise(SIGKILL); });
    // Not expected to return, as the hook kills the process. If it did, the _exit after it would
    // end the child normally, without running the rest of the test twice, and WIFSIGNALED in the
    // parent would be false.
    savegame(p.t.game());
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(slurp(p.file()), before);
  EXPECT_EQ(new_files(p.t.dir()).size(), 1u) << "cut off after the new file was written";
  test::TestGame b;
  b.run(2);
  std::filesystem::copy_file(p.file(), b.dir() / kSaveFile);
  bool loaded = false;
  b.run_in_step([&] { loaded = loadgame(b.game()); });
  ASSERT_TRUE(loaded);
  EXPECT_EQ(b.game().money(), saved_money) << "the save that stood, not the one cut off";
  EXPECT_TRUE(savegame(p.t.game())) << "the next save goes through";
}

// What the file does not hold starts as a new game has it, not as the running game left it: the
// catalogue's stages (a story campaign won since the save) and the roster's unsaved columns (a
// fired agent's mood).
TEST(Load, WhatTheFileDoesNotHoldStartsAsANewGameHasIt) {
  test::FloorGame t;
  Game& g = t.game();
  ASSERT_TRUE(savegame(g));  // a fresh company, at stage 0
  // Copies, taken before the changes below, so they keep the values of a new game for the
  // comparison.
  const Table built_camp = g.ga_camp, built_roster = g.ga_worker;
  g.ga_camp.set(0, camp::stage, -1);  // the first two story campaigns won since
  g.ga_camp.set(1, camp::stage, -1);
  g.g.g_stage = 2;
  g.ga_worker.set(3, staff::mood, 0);  // an agent fired at mood 0
  bool loaded = false;
  t.run_in_step([&] { loaded = loadgame(g); });
  ASSERT_TRUE(loaded);
  EXPECT_EQ(g.g.g_stage, 0);
  for (int r = 0; r < camp::kRows; ++r)
    EXPECT_EQ(g.ga_camp.num(r, camp::stage), built_camp.num(r, camp::stage)) << r;
  // All 37 columns can be compared, saved ones included, because the roster was still as built
  // when the file was written.
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 37; ++c) EXPECT_EQ(g.ga_worker.at(r, c), built_roster.at(r, c)) << r << "," << c;
}

// The file holds no pop-ups: a save made while sales still count goes in as though they had been
// counted, and the running game is left as it was.
TEST(Save, SalesStillCountingGoInAsThoughCounted) {
  test::FloorGame t;
  Game& g = t.game();
  t.take(10);
  make_sale_popup(g, 100, 200, -200, 2, 30);  // both made for the running campaign
  t.run(1);
  make_sale_popup(g, 120, 200, -200, 1, 40);
  t.game().running.serial += 1;  // as though another campaign had been taken since: their money only
  const double money = g.money(), sales = t.game().running.a_tempCamp[0];
  ASSERT_TRUE(savegame(g));
  EXPECT_EQ(g.money(), money) << "the running game is untouched";
  EXPECT_EQ(t.world().count<fun_sale>(), 2);
  IniStorage ini(t.dir());
  ASSERT_TRUE(ini.open(kSaveFile));
  EXPECT_EQ(ini.read_real("Arrays", "player0", -1), money + 2 * 30 + 40);
  EXPECT_EQ(ini.read_real("obj_campaign", "a_temp0", -1), sales);
  t.game().running.serial -= 1;
  ASSERT_TRUE(savegame(g));
  ASSERT_TRUE(ini.open(kSaveFile));
  EXPECT_EQ(ini.read_real("obj_campaign", "a_temp0", -1), sales + 2 + 1);
}

// Values each in their range but impossible together are refused whole, by the title's load and
// --check-save alike (both ask why_not_loadable), and the file is left as it is.
TEST(Load, ValuesImpossibleTogetherRefuseTheWholeFile) {
  Played p;  // three agents in the office of four desks
  ASSERT_TRUE(savegame(p.t.game()));
  const std::string whole = slurp(p.file());
  const Table& staff = p.t.game().ga_staff;
  const auto cell = [&](int slot, int column) {
    return std::to_string(static_cast<int>(staff.num(slot, column)));
  };
  const std::string row0 = cell(0, staff::roster_row), row1 = cell(1, staff::roster_row);
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> lines;  // a key's line, and what it becomes
    std::string says;
  };
  const std::vector<Case> cases{
      {"three agents where two may work",
       {{"roomname = \"rm_01\"", "roomname = \"rm_00\""},
        {"player3 = 1", "player3 = 0"},
        {"global.maxStaff = 4", "global.maxStaff = 2"}},
       "global.maxStaff is fewer than its agents"},
      {"more agents allowed than desks",
       {{"global.maxStaff = 4", "global.maxStaff = 6"}},
       "global.maxStaff is more than its office's desks"},
      {"one agent in two slots",
       {{"staff198 = " + row1, "staff198 = " + row0}},
       "staff198 names the agent of another slot"},
      {"an agent not marked hired",
       {{"hired" + row0 + " = 1", "hired" + row0 + " = 0"}},
       "hired" + row0 + " is not hired, yet staff098 names it"},
      {"a roster row marked hired in no slot",
       {{"hired0 = 0", "hired0 = 1"}},
       "hired0 is hired but in no staff slot"},
      {"energy above its maximum",
       {{"staff06 = " + cell(0, staff::energy),
         "staff06 = " + std::to_string(static_cast<int>(staff.num(0, staff::energy_max)) + 1)}},
       "staff06 is above its maximum"},
      {"a roster row's energy above its own maximum",
       {{"ga_worker26 = 6", "ga_worker26 = 7"}},
       "ga_worker26 is above its maximum"},
      {"mood below 0",
       {{"staff017 = " + cell(0, staff::mood), "staff017 = -1"}},
       "staff017 is empty in a filled slot"},
      {"a filled slot's delay as a vacant slot's",
       {{"staff221 = 30", "staff221 = -1"}},
       "staff221 is empty in a filled slot"},
      {"a vacant slot with an agent's skill",
       {{"staff33 = -1", "staff33 = 20"}},
       "staff33 is set in an empty slot"},
      {"a vacant slot naming a roster row",
       {{"staff398 = -1", "staff398 = 5"}},
       "staff398 names an agent in an empty slot"},
      {"a running campaign's deadline of 0",
       {{"campTimerDivide = " + std::to_string(static_cast<int>(p.t.game().running.campTimerDivide)),
         "campTimerDivide = 0"}},
       "campTimerDivide is 0 while a campaign runs"},
      {"more frames left than the deadline",
       {{"campTimer = " + std::to_string(static_cast<int>(p.t.game().running.campTimer)),
         "campTimer = " + std::to_string(static_cast<int>(p.t.game().running.campTimerDivide) + 1)}},
       "campTimer is above campTimerDivide"},
      {"the station's room at the office's rent",
       {{"roomname = \"rm_01\"", "roomname = \"rm_03\""}},
       "roomname is not the office in player3"},
  };
  for (const Case& c : cases) {
    std::string text = whole;
    for (const auto& [from, to] : c.lines) {
      const std::size_t at = text.find("\n" + from + "\n");
      ASSERT_NE(at, std::string::npos) << c.what << ": " << from;
      text.replace(at + 1, from.size(), to);
    }
    { std::ofstream(p.file(), std::ios::binary | std::ios::trunc) << text; }
    const std::optional<std::string> why = why_not_loadable(p.t.game());
    ASSERT_TRUE(why) << c.what;
    EXPECT_EQ(*why, "the saved game is damaged: " + c.says) << c.what;
    EXPECT_EQ(slurp(p.file()), text) << c.what;
  }
  { std::ofstream(p.file(), std::ios::binary | std::ios::trunc) << whole; }
  EXPECT_FALSE(why_not_loadable(p.t.game())) << "the game's own file loads";
}

// The values a damaged file holds where the game writes only its own: each refused, the file
// named by its key, from the work rate and the steps' delays to the money and the deadline.
TEST(Load, AValueNoGameWritesIsRefusedByItsKey) {
  Played p;  // three agents in slots 0 to 2, a campaign under way
  ASSERT_TRUE(savegame(p.t.game()));
  const std::string whole = slurp(p.file());
  const auto line_of = [&](const std::string& key) {
    const std::size_t at = whole.find("\n" + key + " = ");
    EXPECT_NE(at, std::string::npos) << key;
    return std::pair{at + 1, whole.find('\n', at + 1) - (at + 1)};
  };
  struct Case {
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"staff02", "-5"},     {"staff02", "3000000000"}, {"staff02", "1e300"},
      {"staff02", "-1e300"}, {"staff03", "0.5"},        {"staff05", "-3"},
      {"staff021", "0"},     {"staff022", "-5"},        {"staff023", "3e9"},
      {"staff123", "1e300"}, {"staff06", "-2"},         {"staff17", "11"},
      {"staff036", "31"},    {"staff019", "1e300"},     {"staff050", "7"},
      {"ga_worker06", "-2"}, {"ga_worker02", "-5"},     {"ga_worker313", "1e300"},
      {"player0", "1e308"},  {"player0", "-1e308"},     {"player2", "1e300"},
      {"yr_report0", "-1"},  {"camp110", "1"},          {"g_success", "-1"},
      {"g_fail", "1e300"},   {"campTimer", "-1"},       {"campTimerDivide", "1e300"},
      {"a_temp0", "-3"},     {"a_temp2", "1e9"},        {"year", "1"},
  };
  for (const Case& c : cases) {
    const auto [at, length] = line_of(c.key);
    std::string text = whole;
    text.replace(at, length, std::string(c.key) + " = " + c.value);
    { std::ofstream(p.file(), std::ios::binary | std::ios::trunc) << text; }
    const std::optional<std::string> why = why_not_loadable(p.t.game());
    EXPECT_EQ(why.value_or("loads"),
              "the saved game is damaged: " + std::string(c.key) + " is not a value the game writes")
        << c.key << " = " << c.value;
  }
}

// Three months of history and the month in play, as a game would have them after its first three
// month changes.
History three_months() {
  History h;
  double money = 500;
  for (int m = 0; m < 3; ++m) {
    MonthRow row;
    row.year = 1999;
    row.month = 4 + m;
    row.figures = {.income = 250.5 * m, .rent = 100, .misc = 40, .sales = 5.0 * m, .complaints = 1, .won = 1};
    money += row.figures.income - 140;
    row.money = money;
    row.agents = 2;
    h.close_month(row);
  }
  h.now = {.income = 75, .sales = 3, .lost = 1};
  h.below_zero_since = GameWeek{1999, 6, 2};
  return h;
}

TEST(Save, TheHistoryRoundTripsAndAnEarlierFileHasNone) {
  Played p;
  Game& g = p.t.game();
  g.history = three_months();
  g.ga_player.set(player::money, -100000);
  ASSERT_TRUE(savegame(g));
  const std::string saved = slurp(p.file());
  EXPECT_NE(saved.find("\n[History]\nnow = \"75,0,0,0,3,0,0,1\"\nbelow_zero = \"1999,6,2\"\nm0 = "
                       "\"1999,4,360,0,100,0,40,0,1,1,0,2,0\"\n"),
            std::string::npos)
      << saved;
  g.history.clear();
  bool loaded = false;
  p.t.run_in_step([&] { loaded = loadgame(g); });
  ASSERT_TRUE(loaded);
  const History want = three_months();
  ASSERT_EQ(g.history.months.size(), want.months.size());
  for (std::size_t i = 0; i < want.months.size(); ++i)
    EXPECT_EQ(values_of(g.history.months[i]), values_of(want.months[i])) << i;
  EXPECT_EQ(values_of(g.history.now), values_of(want.now));
  ASSERT_TRUE(g.history.below_zero_since);
  EXPECT_EQ(g.history.below_zero_since->month, 6);
  EXPECT_EQ(g.history.below_zero_since->week, 2);

  // A file of an earlier build has no history: the game's is not kept over it.
  std::filesystem::copy_file(CALLFLOOR_FIXTURES "/save_from_an_earlier_build.ini", p.file(),
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_FALSE(why_not_loadable(g));
  p.t.run_in_step([&] { loaded = loadgame(g); });
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(g.history.months.empty());
  EXPECT_EQ(values_of(g.history.now), values_of(MonthRunning{}));
}

// The log keeps the newest 200 events through a save, a name with commas and quotes whole; an
// earlier build's file has none; a damaged entry refuses the file by its key.
TEST(Save, TheLogKeepsItsNewest200AndRoundTrips) {
  Played p;
  Game& g = p.t.game();
  g.event_log.clear();
  for (int i = 0; i < 205; ++i)
    g.event_log.add(log_entry(GameWeek{1999.0 + i / 48, 1.0 + i % 12, 1.0 + i % 4},
                              static_cast<Event>(i % kEventKinds), "Agent " + std::to_string(i),
                              i * 10.5 - 300));
  g.event_log.add(log_entry(GameWeek{2003, 5, 2}, Event::campaign_taken, "Smith, \"Jones\" & Co", 0));
  ASSERT_EQ(g.event_log.size(), EventLog::kKept);
  EXPECT_EQ(g.event_log.at(0).name_view(), "Agent 6") << "the oldest make way";
  ASSERT_TRUE(savegame(g));
  const std::string whole = slurp(p.file());
  const EventLog saved = g.event_log;
  g.event_log.clear();
  bool loaded = false;
  p.t.run_in_step([&] { loaded = loadgame(g); });
  ASSERT_TRUE(loaded);
  ASSERT_EQ(g.event_log.size(), saved.size());
  for (std::size_t i = 0; i < saved.size(); ++i) {
    const LogEntry &a = g.event_log.at(i), &b = saved.at(i);
    EXPECT_EQ(std::string(log_line(g, a).view()), std::string(log_line(g, b).view())) << i;
    EXPECT_EQ(a.amount, b.amount) << i;
  }
  EXPECT_EQ(g.event_log.newest()->name_view(), "Smith, \"Jones\" & Co");

  struct Case {
    const char* value;
  };
  const Case cases[] = {{"1999,13,1,0,0,Bob"},
                        {"1999,1,5,0,0,Bob"},
                        {"1999,1,1,12,0,Bob"},
                        {"1999,1,1,0.5,0,Bob"},
                        {"1999,1,1,0,1e300,Bob"},
                        {"1999,1,1,0"},
                        {"1999,1,1,0,0,A name far longer than any the game gives"}};
  for (const Case& c : cases) {
    const std::size_t at = whole.find("\ne3 = ");
    ASSERT_NE(at, std::string::npos);
    std::string text = whole;
    text.replace(at + 1, whole.find('\n', at + 1) - at - 1, std::string("e3 = \"") + c.value + "\"");
    { std::ofstream(p.file(), std::ios::binary | std::ios::trunc) << text; }
    EXPECT_EQ(why_not_loadable(g).value_or("loads"),
              "the saved game is damaged: e3 is not a value the game writes")
        << c.value;
  }
  std::filesystem::copy_file(CALLFLOOR_FIXTURES "/save_from_an_earlier_build.ini", p.file(),
                             std::filesystem::copy_options::overwrite_existing);
  p.t.run_in_step([&] { loaded = loadgame(g); });
  ASSERT_TRUE(loaded);
  EXPECT_EQ(g.event_log.size(), 0u);
}

TEST(Load, ADamagedMonthOfTheHistoryRefusesTheFileByItsKey) {
  Played p;
  Game& g = p.t.game();
  g.history = three_months();
  g.ga_player.set(player::money, -100000);
  ASSERT_TRUE(savegame(g));
  const std::string whole = slurp(p.file());
  struct Case {
    const char* key;
    const char* value;
    const char* why;
  };
  constexpr const char* kNotOurs = "is not a value the game writes";
  const Case cases[] = {
      {"m1", "1999,5,860.5", kNotOurs},                               // too few values
      {"m1", "1999,5,860.5,250.5,100,0,40,5,1,1,0,2,0,0", kNotOurs},  // too many
      {"m1", "1999,13,860.5,250.5,100,0,40,5,1,1,0,2,0", kNotOurs},   // no such month
      {"m1", "1998,5,860.5,250.5,100,0,40,5,1,1,0,2,0", kNotOurs},    // before the company began
      {"m1", "1999,5,1e300,250.5,100,0,40,5,1,1,0,2,0", kNotOurs},
      {"m1", "1999,5,860.5,-1,100,0,40,5,1,1,0,2,0", kNotOurs},       // income below 0
      {"m1", "1999,5,860.5,250.5,100,0,40,5.5,1,1,0,2,0", kNotOurs},  // half a sale
      {"m1", "1999,5,860.5,250.5,100,0,40,5,1,1,0,9,0", kNotOurs},    // more agents than slots
      {"m1", "1999,5,860.5,250.5,100,0,40,5,1,1,0,2,4", kNotOurs},    // no such office
      {"m1", "1999,5,860.5,nan,100,0,40,5,1,1,0,2,0", kNotOurs},
      {"m1", "1999,5,,250.5,100,0,40,5,1,1,0,2,0", kNotOurs},
      {"m1", "a text", kNotOurs},
      {"m2", "1999,7,860.5,250.5,100,0,40,5,1,1,0,2,0", "does not follow the month before it"},
      {"now", "75,0,0,0,-3,0,0,1", kNotOurs},
      {"below_zero", "1999,6,5", kNotOurs},
      {"below_zero", "1999,6", kNotOurs},
  };
  for (const Case& c : cases) {
    const std::size_t at = whole.find("\n" + std::string(c.key) + " = ");
    ASSERT_NE(at, std::string::npos) << c.key;
    const std::size_t end = whole.find('\n', at + 1);
    std::string text = whole;
    text.replace(at + 1, end - at - 1, std::string(c.key) + " = \"" + c.value + "\"");
    { std::ofstream(p.file(), std::ios::binary | std::ios::trunc) << text; }
    EXPECT_EQ(why_not_loadable(g).value_or("loads"),
              "the saved game is damaged: " + std::string(c.key) + " " + c.why)
        << c.key << " = " << c.value;
  }
}

// The loader's fuzzing starts from saves the game wrote, which load, and from the same saves each
// with one value no game writes, which are refused.
TEST(Load, TheFuzzSeedsAreTheGamesSavesAndDamagedOnes) {
  const fs::path corpus = fs::path(CALLFLOOR_FIXTURES) / ".." / ".." / "fuzz" / "corpus" / "save_loader";
  int refused = 0, loaded = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(corpus)) {
    test::FloorGame t;
    fs::copy_file(e.path(), t.dir() / kSaveFile);
    const std::optional<std::string> why = why_not_loadable(t.game());
    const bool damaged = e.path().filename().string().starts_with("refused-");
    EXPECT_EQ(why.has_value(), damaged) << e.path().filename() << ": " << why.value_or("loads");
    if (why) {
      EXPECT_TRUE(why->starts_with("the saved game is damaged: ")) << *why;
    }
    ++(damaged ? refused : loaded);
  }
  EXPECT_GE(refused, 10);
  EXPECT_GE(loaded, 3);
}

// An agent whose last energy goes as its call ends holds -1 for that frame, and keeps it in its
// roster row when the player fires it then (the game held by the player, so it never went home):
// the game writes both, so both load.
TEST(Load, TheEnergyACallTakesLastLoads) {
  Played p;
  Game& g = p.t.game();
  ASSERT_TRUE(p.t.run_until(
      [&] { return p.t.agent(0) && g.world.exists(static_cast<int>(p.t.agent(0)->agentCall)); }, 600));
  p.t.set_staff(0, staff::energy, 0);  // as a training that cost the last of it leaves it
  p.t.run(1);                          // off home, and the call ends as it goes
  ASSERT_EQ(p.t.staff(0, staff::energy), -1);
  ASSERT_TRUE(savegame(g));
  EXPECT_FALSE(why_not_loadable(g)) << why_not_loadable(g).value_or("");

  ASSERT_TRUE(p.t.run_until(
      [&] { return p.t.agent(1) && g.world.exists(static_cast<int>(p.t.agent(1)->agentCall)); }, 600));
  hold_for_the_player(g, true);
  p.t.run(1);
  p.t.set_staff(1, staff::energy, 0);
  const int row = static_cast<int>(p.t.staff(1, staff::roster_row));
  p.t.run_in_step([&] { EXPECT_EQ(fire(g, 1), Refusal::none); });
  ASSERT_EQ(g.ga_worker.num(row, staff::energy), -1);
  ASSERT_TRUE(savegame(g));
  EXPECT_FALSE(why_not_loadable(g)) << why_not_loadable(g).value_or("");
}

TEST(Load, WithoutASaveNothingChanges) {
  test::FloorGame t;
  t.game().ga_player.set(player::money, 777);
  EXPECT_FALSE(loadgame(t.game()));
  EXPECT_EQ(t.game().money(), 777);
  // Together with the money this shows that a load without a file leaves no trace: the desk alarm
  // still stands at -1.
  EXPECT_EQ(t.world().first<control>()->alarm[control::kDeskAlarm], -1);
}

TEST(Load, HostileFilesNeverCrashOrWriteOutOfRange) {
  struct Case {
    const char* what;
    std::string content;
  };
  const std::string huge(1 << 20, 'A');
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) % 256);
  const std::vector<Case> cases{
      {"empty", ""},
      {"binary junk", junk},
      {"missing keys", "[Arrays]\nplayer0=1234\n"},
      {"text for a number", "[Arrays]\nplayer0=lots\nplayer3=\"two\"\n[obj_campaign]\nday=abc\n"},
      {"not finite", "[Arrays]\nplayer0=nan\nplayer2=inf\n[obj_campaign]\ncampTimer=-inf\n"},
      {"huge", "[Arrays]\nplayer0=1e308\nstaff02=1e308\n[obj_campaign]\nyear=1e308\n"},
      {"bad indices",
       "[Office]\nroomname=\"../../"
       "etc\"\n[Arrays]\nplayer3=99\nplayer1=-5\nhired0=99\nhired1=-5\nstaff098=99\n"
       "staff198=-5\nstaff099=100002\n[obj_control]\ng_stage=99\nglobal.maxStaff=99\n[obj_campaign]\ncamp=-"
       "5\n"
       "week=99\nmonth=-5\nday=0\nstate=\"SLEEPING\"\nreportTimer=99\n[Settings]\nMusic=5\nTutorial=-1\n"},
      {"a long name", "[Arrays]\nstaff00=\"" + huge + "\"\nstaff025=" + huge + "\n"},
      {"a line without equals and odd sections", "[\n]]]\n===\nplayer0\n[Arrays\nplayer0=3\n"},
  };
  for (const Case& c : cases) {
    test::FloorGame t;
    { std::ofstream(t.dir() / kSaveFile, std::ios::binary) << c.content; }
    const double money = t.game().money();
    loadgame(t.game());
    t.run(400);
    const Game& g = t.game();
    EXPECT_TRUE(std::isfinite(g.money())) << c.what;
    EXPECT_GE(g.ga_player.num(player::office), 0) << c.what;
    EXPECT_LE(g.ga_player.num(player::office), 3) << c.what;
    EXPECT_LE(g.g.g_stage, 9) << c.what;
    EXPECT_LE(g.calendar.week, 4) << c.what;
    EXPECT_GE(g.calendar.month, 1) << c.what;
    EXPECT_LE(g.running.camp, 33) << c.what;
    EXPECT_TRUE(g.running.state == "PAUSED" || g.running.state == "NOT PAUSED") << c.what;
    EXPECT_LE(g.ga_staff.text(0, 0).size(), 64u) << c.what;
    EXPECT_TRUE(g.g.g_setting_music == 0 || g.g.g_setting_music == 1) << c.what;
    for (int r = 0; r < 32; ++r) EXPECT_LE(g.ga_worker.num(r, staff::status), 2) << c.what;
    EXPECT_EQ(t.world().room_name().substr(0, 3), "rm_") << c.what;
    if (std::string(c.what) == "missing keys") {
      EXPECT_EQ(g.money(), 1234);
    }
    if (std::string(c.what) == "text for a number" || std::string(c.what) == "not finite") {
      EXPECT_EQ(g.money(), money) << c.what;
    }
  }
}

TEST(Load, ADirectoryNamedSaveIniIsNoSave) {
  test::FloorGame t;
  // The name exists on disk but is not a file: save_exists and loadgame both say no, savegame
  // fails, and the directory is still there afterwards.
  fs::create_directory(t.dir() / kSaveFile);
  EXPECT_FALSE(save_exists(t.game()));
  EXPECT_FALSE(loadgame(t.game()));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(savegame(t.game()));
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::is_directory(t.dir() / kSaveFile));
}

TEST(Load, AFilledSlotWithoutADeskHereStaysOffTheFloor) {
  Played p;
  Game& a = p.t.game();
  fill_slot(a.ga_staff, a.ga_worker, 20);  // slot 3
  a.ga_player.set(player::staff_count, 4);
  ASSERT_TRUE(savegame(a));
  {
    // The same company, saved in the shed with its two desks.
    IniStorage ini(p.t.dir());
    // Changes one key in the finished file and leaves the rest, staff table included, as saved.
    // The load below goes straight to loadgame and not through why_not_loadable, which is where
    // values are judged against each other.
    ASSERT_TRUE(ini.open(kSaveFile));
    ini.write_string("Office", "roomname", "rm_00");
    ASSERT_TRUE(ini.close());
  }
  test::TestGame b;
  b.run(2);
  std::filesystem::copy_file(p.file(), b.dir() / kSaveFile);
  bool loaded = false;
  b.run_in_step([&] { loaded = loadgame(b.game()); });
  ASSERT_TRUE(loaded);
  b.run(400);
  // Two of the four agents have a desk in this room and walk in. The other two stay on the
  // company's books, so the staff count remains 4.
  EXPECT_EQ(b.world().count<worker>(), 2);
  EXPECT_EQ(b.game().ga_player.num(player::staff_count), 4);
}

// The year's figures and the side campaigns' waiting times travel with the save: a year saved at
// the turn into March and loaded into a game that had figures of its own gives the same report at
// April as the year played through.
TEST(Save, AYearSavedAndLoadedGivesTheSameReportAsTheYearPlayedThrough) {
  test::FloorGame a(3);
  Game& ga = a.game();
  a.hire({4, 20});
  ga.ga_yr_report.set(yr_report::income, 1234);
  ga.ga_yr_report.set(yr_report::rent, 1000);
  ga.ga_yr_report.set(yr_report::training, 50);
  ga.ga_yr_report.set(yr_report::misc, 75);
  ga.ga_camp.set(14, camp::available, 0);
  Calendar& ka = ga.calendar;
  ka.total_days_passed = 12000;
  ga.ga_camp.set(14, camp::available_again, 12100);
  ka.month = 2;
  ka.week = 4;
  ka.day = 290;
  ka.reportTimer = 2;  // the turn into March, then the report at April
  ASSERT_TRUE(a.run_until([&] { return ka.month == 3; }, 20));

  test::FloorGame b(9);
  Game& gb = b.game();
  b.hire({7});
  gb.ga_yr_report.set(yr_report::income, 5);
  gb.ga_yr_report.set(yr_report::misc, 999);
  gb.calendar.total_days_passed = 77;
  std::filesystem::copy_file(a.dir() / kSaveFile, b.dir() / kSaveFile);
  bool loaded = false;
  b.run_in_step([&] { loaded = loadgame(gb); });
  ASSERT_TRUE(loaded);
  b.run(1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gb.ga_yr_report.num(i), ga.ga_yr_report.num(i)) << i;
  EXPECT_EQ(gb.calendar.total_days_passed, ka.total_days_passed + 2) << "saved, then the two frames since";
  EXPECT_EQ(gb.ga_camp.num(14, camp::available_again), 12100);

  const auto report = [](test::FloorGame& t) {
    EXPECT_TRUE(t.run_until([&] { return t.world().exists<yearly_report>(); }, 2000));
    const yearly_report* r = t.world().first<yearly_report>();
    const Table& y = t.game().ga_yr_report;
    return std::vector<double>{y.num(0), y.num(1), y.num(2), y.num(3), y.num(4), r ? r->totalEnd : -1};
  };
  const std::vector<double> through = report(a);
  EXPECT_EQ(report(b), through);
  EXPECT_EQ(through[0], 1234);
  EXPECT_EQ(through[1], 1000 + 2 * 100) << "the shed's rent at March and at April";
  EXPECT_EQ(gb.ga_camp.num(14, camp::available), 1)
      << "offered again at April, as in the year played through";
  EXPECT_EQ(ga.ga_camp.num(14, camp::available), 1);
}

// A file an earlier build wrote, without the year's figures or the waiting times: it loads as it
// always did, with those at 0, never with the figures of the game that was running.
TEST(Save, AFileOfAnEarlierBuildLoadsWithTheYearAtZero) {
  test::FloorGame b(9);
  Game& g = b.game();
  g.ga_yr_report.set(yr_report::income, 4444);
  g.ga_yr_report.set(yr_report::rent, 300);
  g.calendar.total_days_passed = 9999;
  g.ga_camp.set(20, camp::available_again, 10299);
  g.ga_worker.set(7, staff::sales, 12);  // a record of this game's: the file has none
  g.ga_worker.set(7, staff::calls, 30);
  std::filesystem::copy_file(CALLFLOOR_FIXTURES "/save_from_an_earlier_build.ini", b.dir() / kSaveFile);
  bool loaded = false;
  b.run_in_step([&] { loaded = loadgame(g); });
  ASSERT_TRUE(loaded);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.ga_yr_report.num(i), 0) << i;
  EXPECT_EQ(g.ga_camp.num(20, camp::available_again), 0);
  for (int r = 0; r < roster::kRows; ++r)
    for (int c = staff::sales; c <= staff::calls; ++c) EXPECT_EQ(g.ga_worker.num(r, c), 0) << r << ", " << c;
  for (int s = 0; s < staff::kSlots; ++s)
    if (slot_filled(g.ga_staff, s)) {
      EXPECT_EQ(g.ga_staff.num(s, staff::calls), 0) << s;
    }
  EXPECT_EQ(g.calendar.total_days_passed, 1) << "from 0, and the load's own frame";
  EXPECT_EQ(g.money(), 347);
  EXPECT_EQ(g.ga_player.num(player::staff_count), 1);
  EXPECT_EQ(g.calendar.month, 5);
  EXPECT_EQ(g.running.campTimer, 6314 - 1);
  EXPECT_TRUE(g.running.active());
  EXPECT_FALSE(why_not_loadable(g)) << why_not_loadable(g).value_or("");
}

TEST(NewGame, AfterALongGameEverythingIsAsAtStartButTheSettings) {
  Played p;
  Game& g = p.t.game();
  g.ga_player.set(player::money, 99999);
  g.g.g_stage = 5;
  g.ga_training.set(2, training::unlocked, 1);
  g.g.g_setting_music = 0;
  g.g.g_setting_tutorial = 0;
  g.g.g_success = 50;
  ASSERT_TRUE(savegame(g));
  const std::string saved = slurp(p.file());
  p.t.world().destroy_all<cx>();
  p.t.world().destroy_all<worker>();
  p.t.world().destroy_all<text>();
  new_game_reset(g);
  p.t.world().goto_room("rm_00");
  p.t.run(1);
  EXPECT_EQ(g.money(), 500);
  EXPECT_EQ(g.ga_player.num(player::staff_count), 0);
  EXPECT_EQ(filled_slot_count(g.ga_staff), 0);
  for (int r = 0; r < 32; ++r) EXPECT_EQ(g.ga_worker.num(r, staff::status), 0);
  for (int r = 0; r < 9; ++r) EXPECT_EQ(g.ga_training.num(r, 8), 0);
  EXPECT_EQ(g.ga_office.num(0, 7), 0);
  EXPECT_EQ(g.ga_office.num(3, 7), 1);
  EXPECT_EQ(g.calendar.week, 1);
  EXPECT_EQ(g.calendar.month, 4);
  EXPECT_EQ(g.calendar.year, 1999);
  EXPECT_FALSE(g.running.active());
  EXPECT_EQ(g.g.g_stage, 0);
  EXPECT_EQ(g.g.g_success, 0);
  EXPECT_EQ(g.g.g_setting_music, 0) << "settings stay";
  EXPECT_EQ(g.g.g_setting_tutorial, 0);
  EXPECT_EQ(slurp(p.file()), saved) << "the save is neither read nor written";
}

}  // namespace
}  // namespace cf

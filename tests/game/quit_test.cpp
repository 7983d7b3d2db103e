// Every way out of the game keeps the company in play to the day; at start-up it keeps nothing, and
// a way out whose save failed stays once and says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calendar/campaign.h"
#include "frontend/front_fixture.h"
#include "frontend/new_company.h"
#include "frontend/title_hooks.h"
#include "game/quit.h"
#include "model/keys.h"
#include "persist/save_file.h"
#include "platform/ini_storage.h"

namespace cf {
namespace {

using test::FrontGame;

std::string file_of(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

enum class Way { escape, backspace, quit_slot, window };  // window: Ctrl+Q or the window's close
enum class Where { start_up, title_over_play, title_settings_over_play, play };

constexpr const char* kWayNames[] = {"Escape", "Backspace", "QUIT", "Ctrl+Q or the window's close"};
constexpr const char* kWhereNames[] = {"at start-up", "on the title over play",
                                       "in the title's settings over play", "in play"};
const char* name_of(Way w) { return kWayNames[static_cast<int>(w)]; }
const char* name_of(Where w) { return kWhereNames[static_cast<int>(w)]; }

// The way out as the player takes it.
void take(FrontGame& t, Way way) {
  switch (way) {
    case Way::escape:
      t.key(kKeyEscape);
      t.run(1);
      return;
    case Way::backspace:
      t.key(kKeyBackspace);
      t.run(1);
      return;
    case Way::quit_slot:
      t.click_slot(title_slot::quit);
      return;
    case Way::window:
      leave_the_game(t.game());  // what the window's quit hook runs
      return;
  }
}

// A company played a while and saved at its month change, then played on: money and days the
// file does not hold yet.
struct Played {
  double money = 0, day = 0;
};
Played play_past_the_save(FrontGame& t) {
  Game& g = t.game();
  // NEW GAME, and YES over the file on disk, then the guide's page closed.
  t.click_slot(title_slot::new_game);
  t.world().each<new_company_yesno>([&](new_company_yesno& b) {
    if (b.yes()) t.press(b.x, b.y);
  });
  t.run(3);
  if (t.cross()) t.click(*t.cross());
  EXPECT_FALSE(title_screen_open(g));
  g.running.take(g.ga_camp, 0);
  t.run(40);
  EXPECT_EQ(g.g.g_pause, 0);
  EXPECT_TRUE(savegame(g));
  t.run(50);
  g.ga_player.set(player::money, 4321);
  return Played{4321, g.calendar.day};
}

TEST(Quit, EveryWayOutKeepsTheCompanyInPlayToTheDayAndNothingAtStartUp) {
  // The player's file of an earlier session, on disk before this one starts.
  std::string earlier;
  {
    FrontGame first;
    first.play_new_game();
    first.game().ga_player.set(player::money, 777);
    ASSERT_TRUE(savegame(first.game()));
    earlier = file_of(first.dir() / kSaveFile);
  }
  for (const Where where :
       {Where::start_up, Where::title_over_play, Where::title_settings_over_play, Where::play})
    for (const Way way : {Way::escape, Way::backspace, Way::quit_slot, Way::window}) {
      // In play the keys open the title and QUIT is not there; in the settings Escape is nobody's,
      // Backspace goes back to the title menu and QUIT is not there.
      const bool a_way_out =
          where == Where::play || where == Where::title_settings_over_play ? way == Way::window : true;
      if (!a_way_out) continue;
      SCOPED_TRACE(std::string(name_of(way)) + " " + name_of(where));
      FrontGame t;
      Game& g = t.game();
      std::ofstream(t.dir() / kSaveFile, std::ios::binary) << earlier;
      Played played;
      if (where != Where::start_up) {
        played = play_past_the_save(t);
        if (where != Where::play) {
          t.key(kKeyEscape);
          t.run(1);
          ASSERT_TRUE(title_screen_open(g));
        }
        if (where == Where::title_settings_over_play) t.click_slot(title_slot::settings);
      }
      const std::string before = file_of(t.dir() / kSaveFile);
      take(t, way);
      EXPECT_TRUE(t.world().ended());
      if (where == Where::start_up) {
        EXPECT_TRUE(file_of(t.dir() / kSaveFile) == earlier) << "the file on disk is the player's";
        continue;
      }
      ASSERT_TRUE(file_of(t.dir() / kSaveFile) != before) << "the days since the month's save are kept";
      IniStorage ini(t.dir());
      ASSERT_TRUE(ini.open(kSaveFile));
      EXPECT_EQ(ini.read_real("Arrays", "player0", -1), played.money);
      EXPECT_EQ(ini.read_real("obj_campaign", "day", -1), played.day);
      ini.close();
      EXPECT_EQ(why_not_loadable(g), std::nullopt);
    }
}

// A way out whose save fails leaves the game as it was, says so once, and the next way out leaves
// without the save.
TEST(Quit, AWayOutWhoseSaveFailsStaysOnceAndSaysSo) {
  for (const Way way : {Way::escape, Way::quit_slot, Way::window}) {
    SCOPED_TRACE(name_of(way));
    FrontGame t;
    Game& g = t.game();
    play_past_the_save(t);
    const std::string kept = file_of(t.dir() / kSaveFile);
    // Another game holds the folder: this one may not save there.
    IniStorage other(t.dir());
    ASSERT_TRUE(other.claim_folder());
    ASSERT_FALSE(g.world.storage().claim_folder());
    int told = 0;
    g.set_on_quit_unsaved([&] { ++told; });
    if (way != Way::window) {
      t.key(kKeyEscape);
      t.run(1);
    }
    take(t, way);
    EXPECT_FALSE(t.world().ended()) << "the game stays";
    EXPECT_EQ(told, 1);
    EXPECT_EQ(g.money(), 4321);
    take(t, way);
    EXPECT_TRUE(t.world().ended()) << "quit again: it leaves without the save";
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(file_of(t.dir() / kSaveFile) == kept);
  }
}

}  // namespace
}  // namespace cf

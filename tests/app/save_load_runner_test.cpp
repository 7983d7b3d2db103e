// A game saved by the clock at its first month change, loaded by a second run through the title
// screen's load slot.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ini_storage.h"

namespace cf {
namespace {

namespace fs = std::filesystem;

int run_game(const fs::path& dir, const std::string& args) {
  const std::string cmd = "cd '" + dir.string() + "' && '" CALLFLOOR_BINARY "' " + args + " > out.txt 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json dump_of(const fs::path& file) {
  std::ifstream f(file);
  std::stringstream s;
  s << f.rdbuf();
  return nlohmann::json::parse(s.str());
}

const nlohmann::json& clock_of(const nlohmann::json& d) {
  for (const auto& i : d["instances"])
    if (i["object"] == "campaign") return i["fields"];
  static const nlohmann::json kNone;
  return kNone;
}

TEST(SaveLoadRunner, ASecondRunLoadsTheSaveFromTheTitleScreen) {
  const fs::path dir =
      fs::temp_directory_path() / ("callfloor-save-load-runner-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The first run: a new company, one agent, a campaign, past the first month change.
  ASSERT_EQ(run_game(dir, "--headless --frames 1300 --seed 5 --script '" CALLFLOOR_FIXTURES
                          "/campaign_loop.txt' --dump first.json"),
            0);
  ASSERT_TRUE(fs::exists(dir / "Save.ini"));
  IniStorage ini(dir);
  ASSERT_TRUE(ini.open("Save.ini"));
  const std::string hired_name = ini.read_string("Arrays", "staff00", "");
  const double money = ini.read_real("Arrays", "player0", 0);
  const double camp = ini.read_real("obj_campaign", "camp", -1);
  ini.close();
  ASSERT_FALSE(hired_name.empty());

  // The second run: press the load slot, the third on the title screen.
  // The tutorial is on in the save, so its page opens over the game; close it to play on.
  { std::ofstream(dir / "load.txt") << "2 click 112 248\n8 click 231 35\n"; }
  ASSERT_EQ(run_game(dir, "--headless --frames 3 --seed 9 --script load.txt --dump loaded.json"), 0);
  const auto d = dump_of(dir / "loaded.json");
  EXPECT_EQ(d["tables"]["ga_staff"][0][0], hired_name);
  EXPECT_EQ(d["tables"]["ga_player"][0][0], money);
  EXPECT_EQ(d["tables"]["ga_player"][0][1], 1);
  EXPECT_EQ(clock_of(d)["camp"], camp);
  EXPECT_EQ(clock_of(d)["month"], 5);
  EXPECT_EQ(clock_of(d)["year"], 1999);
  for (const auto& i : d["instances"]) EXPECT_NE(i["object"], "title_screen");

  // And the agent walks in anew.
  ASSERT_EQ(run_game(dir, "--headless --frames 200 --seed 9 --script load.txt --dump later.json"), 0);
  int agents = 0;
  const auto later = dump_of(dir / "later.json");
  for (const auto& i : later["instances"]) agents += i["object"] == "worker";
  EXPECT_EQ(agents, 1);

  // --load plays on from a file the same way, before the game's first frame: the same agent walks
  // in to a desk of the saved office.
  fs::copy_file(dir / "Save.ini", dir / "other.ini");
  { std::ofstream(dir / "close_page.txt") << "8 click 231 35\n"; }
  ASSERT_EQ(run_game(dir,
                     "--headless --frames 199 --seed 9 --script close_page.txt --load other.ini "
                     "--dump via_load.json"),
            0);
  const auto via_load = dump_of(dir / "via_load.json");
  EXPECT_EQ(via_load["room"], later["room"]);
  std::vector<std::string> walked_in, walked_in_by_load;
  for (const auto& i : later["instances"])
    if (i["object"] == "worker") walked_in.push_back(i["fields"]["state"].get<std::string>());
  for (const auto& i : via_load["instances"])
    if (i["object"] == "worker") walked_in_by_load.push_back(i["fields"]["state"].get<std::string>());
  EXPECT_EQ(walked_in_by_load, walked_in);
  EXPECT_NE(via_load["tables"]["ga_staff"][0][99], -1) << "the agent has a desk";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace cf

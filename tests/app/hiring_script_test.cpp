// The real runner worked through the management screens by a script: a new game, one agent
// hired by Friends, a campaign taken, and the agent at work on the floor.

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

#include "support/shell.h"

namespace cf {
namespace {

namespace fs = std::filesystem;

constexpr int kFriendsPrice = 50;
constexpr double kStartMoney = 500;

TEST(HiringScript, HiresAnAgentTakesACampaignAndTheAgentWalksIn) {
  // The process id keeps test processes running side by side apart, and clearing the folder first
  // means a leftover d.json can't pass for this run's dump.
  const fs::path dir = fs::temp_directory_path() / ("callfloor-hiring-script-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const test::Outcome run =
      test::shell("cd '" + dir.string() +
                  "' && '" CALLFLOOR_BINARY "' --headless --frames 150 --seed 5 --script '" CALLFLOOR_FIXTURES
                  "/hire_and_take.txt' --dump d.json");
  // Fatal, because a run that failed may have left no dump to parse; its output is shown instead.
  ASSERT_EQ(run.code, 0) << run.output;
  const auto d = nlohmann::json::parse(test::slurp(dir / "d.json"));
  // The dump is in memory by now, so a failed check further down leaves no folder behind.
  fs::remove_all(dir);

  EXPECT_EQ(d["room"], "rm_00");
  EXPECT_EQ(d["globals"]["g_pause"], 0);

  // One agent, in slot 0, hired from a level-0 row; every other row is free again.
  const auto& staff = d["tables"]["ga_staff"];
  const auto& roster = d["tables"]["ga_worker"];
  ASSERT_NE(staff[0][0], "");
  for (int slot = 1; slot < 8; ++slot) EXPECT_EQ(staff[slot][0], "") << slot;
  // Column 98 of a staff slot holds the roster row the agent came from. Its range is asserted
  // before it is used as an index into the roster.
  const int row = staff[0][98];
  ASSERT_GE(row, 0);
  ASSERT_LT(row, 8);
  EXPECT_EQ(staff[0][0], roster[row][0]);
  for (int r = 0; r < 32; ++r) EXPECT_EQ(roster[r][14], r == row ? 1 : 0) << r;

  const double fee = roster[row][8];
  const auto& company = d["tables"]["ga_player"][0];
  // With a fee of 20, say, the company keeps 500 - 50 - 20 = 430, and the year's report must show
  // the same 70 as spent.
  EXPECT_EQ(company[0], kStartMoney - kFriendsPrice - fee);
  EXPECT_EQ(company[1], 1);
  EXPECT_EQ(d["tables"]["ga_yr_report"][0][4], kFriendsPrice + fee);

  int workers = 0, clocks = 0;
  for (const auto& i : d["instances"]) {
    const std::string object = i["object"];
    EXPECT_TRUE(object != "hiring" && object != "hiring_pre" && object != "choose_campaign") << object;
    if (object == "worker") {
      ++workers;
      EXPECT_EQ(i["fields"]["num"], 0);
    }
    if (object == "campaign") {
      ++clocks;
      EXPECT_EQ(i["fields"]["campRunning"], 1);
      EXPECT_EQ(i["fields"]["state"], "NOT PAUSED");
      const int taken = i["fields"]["camp"];
      EXPECT_TRUE(taken == 0 || taken == 9 || taken == 10 || taken == 11) << taken;
      EXPECT_EQ(d["tables"]["ga_camp"][taken][15], 0);
    }
  }
  // The checks inside the loop pass when no such instance exists, so the counts prove that one
  // agent and one campaign were there.
  EXPECT_EQ(workers, 1);
  EXPECT_EQ(clocks, 1);

  int stamps = 0;
  for (const auto& played : d["sounds"]["played"]) stamps += played["sound"] == "snd_stamp";
  EXPECT_EQ(stamps, 1);
}

}  // namespace
}  // namespace cf

// The real runner played through the management screens by a script: hiring, a story campaign
// won, a training plan bought and watched, an agent fired and another hired into its slot, and
// the move into the second office.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "support/shell.h"

namespace cf {
namespace {

namespace fs = std::filesystem;

constexpr int kSlots = 8, kRosterRows = 32;
constexpr int kName = 0, kIntro = 3, kFee = 8, kStatus = 14, kRosterRow = 98, kDesk = 99;
constexpr double kFriendsPrice = 50, kTalkingPrice = 50, kTalkingGain = 3, kOfficeDeposit = 2500;

nlohmann::json run_headless(const fs::path& dir, const std::string& args) {
  const test::Outcome r =
      test::shell("cd '" + dir.string() + "' && '" CALLFLOOR_BINARY "' --headless " + args);
  EXPECT_EQ(r.code, 0) << r.output;
  return nlohmann::json::parse(test::slurp(dir / "d.json"), nullptr, false);
}

TEST(ManagementScript, TrainsFiresHiresAgainAndMovesIntoTheSecondOffice) {
  const fs::path dir =
      fs::temp_directory_path() / ("callfloor-management-script-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The roster as built, and the state after the playthrough (the script is made for seed 1).
  const auto fresh = run_headless(dir, "--frames 1 --dump d.json");
  const auto d = run_headless(
      dir, "--frames 9700 --seed 1 --script '" CALLFLOOR_FIXTURES "/management.txt' --dump d.json");
  fs::remove_all(dir);
  ASSERT_FALSE(fresh.is_discarded() || d.is_discarded());

  // The log holds what the playthrough did, in order, each with its week.
  const std::vector<std::string> log = d["log"];
  const std::vector<std::string> want = {
      "Wk 1 Apr 1999 Hired: Bryony $89",
      "Wk 1 Apr 1999 Hired: Shaz $80",
      "Wk 1 Apr 1999 Campaign taken: Pete's Pizza",
      "Wk 1 May 1999 Rent paid: GARDEN SHED $100",
      "Wk 4 May 1999 Campaign won: Pete's Pizza $250",
      "Wk 4 May 1999 Plan bought: Talking $50",
      "Wk 4 May 1999 Fired: Bryony",
      "Wk 4 May 1999 Hired: Marnie $56",
      "Wk 4 May 1999 Campaign taken: PawPal Vets",
      "Wk 1 Jun 1999 Rent paid: GARDEN SHED $100",
      "Wk 1 Jul 1999 Rent paid: GARDEN SHED $100",
      "Wk 3 Jul 1999 Gone home tired: Marnie",
      "Wk 1 Aug 1999 Rent paid: GARDEN SHED $100",
      "Wk 2 Aug 1999 Gone home tired: Shaz",
      "Wk 2 Aug 1999 Campaign won: PawPal Vets $475",
      "Wk 2 Aug 1999 Campaign taken: Bob's Windows",
      "Wk 1 Sep 1999 Rent paid: GARDEN SHED $100",
      "Wk 4 Sep 1999 Campaign won: Bob's Windows $75",
      "Wk 4 Sep 1999 Campaign taken: Brightside Gyms",
      "Wk 1 Oct 1999 Rent paid: GARDEN SHED $100",
      "Wk 4 Oct 1999 Gone home tired: Marnie",
      "Wk 1 Nov 1999 Rent paid: GARDEN SHED $100",
      "Wk 2 Nov 1999 Campaign won: Brightside Gyms $650",
      "Wk 2 Nov 1999 Moved to: OFFICE $2500",
  };
  EXPECT_EQ(log, want);

  EXPECT_EQ(d["room"], "rm_01");
  EXPECT_EQ(d["globals"]["g_pause"], 0);
  EXPECT_EQ(d["globals"]["maxStaff"], 4);
  EXPECT_GE(d["globals"]["g_stage"], 1) << "the first story campaign was won";
  const auto& company = d["tables"]["ga_player"][0];
  EXPECT_EQ(company[1], 2);
  EXPECT_EQ(company[3], 1);
  std::vector<double> offered;
  for (const auto& row : d["tables"]["ga_office"]) offered.push_back(row[7]);
  EXPECT_EQ(offered, (std::vector<double>{0, 0, 1, 1}));

  // Two agents in slots 0 and 1; the one trained and fired is free again with its training kept.
  const auto& staff = d["tables"]["ga_staff"];
  const auto& roster = d["tables"]["ga_worker"];
  const auto& built = fresh["tables"]["ga_worker"];
  std::set<int> employed;
  for (int slot = 0; slot < kSlots; ++slot) {
    EXPECT_EQ(staff[slot][kName] != "", slot < 2) << slot;
    if (slot < 2) employed.insert(static_cast<int>(staff[slot][kRosterRow]));
  }
  int trained = -1;
  for (int r = 0; r < kRosterRows; ++r) {
    EXPECT_EQ(roster[r][kStatus], employed.count(r) ? 1 : 0) << r;
    if (roster[r][kIntro] != built[r][kIntro]) {
      EXPECT_EQ(trained, -1) << "one agent was trained";
      trained = r;
    }
  }
  ASSERT_GE(trained, 0);
  EXPECT_EQ(employed.count(trained), 0u) << "the trained agent was fired";
  EXPECT_EQ(static_cast<double>(roster[trained][kIntro]),
            static_cast<double>(built[trained][kIntro]) + kTalkingGain);

  // What was paid: two methods and three fees, the plan, and the new office's deposit.
  double fees = roster[trained][kFee];
  for (int r : employed) fees += static_cast<double>(roster[r][kFee]);
  const auto& year = d["tables"]["ga_yr_report"][0];
  EXPECT_EQ(year[3], kTalkingPrice);
  EXPECT_EQ(static_cast<double>(year[4]), 2 * kFriendsPrice + fees + kOfficeDeposit);

  // Both agents stand on the new floor, each bound to one of its desks.
  std::set<double> desks;
  std::set<double> nums;
  for (const auto& i : d["instances"]) {
    const std::string object = i["object"];
    EXPECT_TRUE(object.find("train") == std::string::npos && object.find("office") == std::string::npos &&
                object != "staff_train" && object != "fire_confirm" && object != "hiring")
        << object << " is still open";
    if (object == "desk") desks.insert(static_cast<double>(i["id"]));
  }
  EXPECT_EQ(desks.size(), 4u);
  for (const auto& i : d["instances"]) {
    if (i["object"] != "worker") continue;
    const int slot = i["fields"]["num"];
    nums.insert(slot);
    EXPECT_EQ(i["fields"]["desk"], staff[slot][kDesk]);
    EXPECT_EQ(desks.count(i["fields"]["desk"]), 1u) << "a desk of the new office";
  }
  EXPECT_EQ(nums, (std::set<double>{0, 1}));

  int stamps = 0, trainings = 0;
  for (const auto& played : d["sounds"]["played"]) {
    stamps += played["sound"] == "snd_stamp";
    trainings += played["sound"] == "snd_training_progress";
  }
  EXPECT_EQ(stamps, 3);
  EXPECT_EQ(trainings, 1);
}

}  // namespace
}  // namespace cf

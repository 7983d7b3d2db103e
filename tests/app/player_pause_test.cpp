// The player's pause played by the real runner from a script: the game's time stands (the clock,
// the deadline, the agents) while the interface answers, and runs on at the resume.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/shell.h"

namespace cf {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A new game with a campaign under way; at frame 200 the player pauses and hires an agent by
// Friends through MENU, closes the interview, opens the title over the game and goes back to it,
// and opens and dismisses the menu; at 600 the player resumes.
constexpr const char* kSession = R"(2 click 112 216   # New Game
8 click 231 35    # the tutorial page's cross
10 click 20 57    # MENU
12 click 70 70    # Jobs
14 click 128 292  # Take
200 pause
210 click 20 57   # MENU
212 click 70 56   # Hire
214 click 116 148 # Friends
217 click 128 260 # HIRE
219 click 233 129 # the interview screen's cross
300 key 27        # Escape: the title over the game
310 click 112 194 # Continue
320 click 20 57   # MENU
330 click 200 300 # a press beside the entries closes the menu
600 resume
)";

class PlayerPause : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("callfloor-player-pause-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "session.txt") << kSession;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The state after `frames` frames of the session, the invariants checked after every one.
  json state_after(int frames) {
    const fs::path save = dir_ / "Save.ini";
    fs::remove(save);
    const test::Outcome run = test::shell("cd '" + dir_.string() +
                                          "' && '" CALLFLOOR_BINARY
                                          "' --headless --seed 5 --check-invariants --script session.txt"
                                          " --frames " +
                                          std::to_string(frames) + " --dump d.json");
    EXPECT_EQ(run.code, 0) << run.output;
    return json::parse(test::slurp(dir_ / "d.json"));
  }

  static json clock(const json& d) {
    for (const json& i : d["instances"])
      if (i["object"] == "campaign") {
        const json& f = i["fields"];
        return json{f["day"], f["week"], f["month"], f["total_days_passed"], f["campTimer"]};
      }
    return json();
  }
  static int count(const json& d, const std::string& object) {
    int n = 0;
    for (const json& i : d["instances"]) n += i["object"] == object ? 1 : 0;
    return n;
  }

  fs::path dir_;
};

TEST_F(PlayerPause, HoldsTheClockAndTheDeadlineWhileAHireGoesThroughAndRunsOnAtTheResume) {
  const json before = state_after(199);
  const json paused = state_after(599);
  const json resumed = state_after(900);

  ASSERT_FALSE(clock(before).is_null());
  EXPECT_EQ(before["globals"]["g_pause"], 0);
  EXPECT_FALSE(before.contains("player_pause"));
  EXPECT_EQ(before["tables"]["ga_player"][0][1], 0) << "no agent yet";

  // Paused: the week, the day and the deadline where they were; the hire made, its fee paid; no
  // screen up, and the game still held; the new agent waits to come in.
  EXPECT_EQ(clock(paused), clock(before));
  EXPECT_EQ(paused["player_pause"], 1);
  EXPECT_EQ(paused["globals"]["g_pause"], 1);
  EXPECT_EQ(paused["tables"]["ga_player"][0][1], 1) << "the hire went through";
  EXPECT_LT(paused["tables"]["ga_player"][0][0], before["tables"]["ga_player"][0][0]);
  EXPECT_EQ(count(paused, "title_screen"), 0) << "Continue went back to the game";
  EXPECT_EQ(count(paused, "option"), 0) << "the menu was dismissed";
  EXPECT_EQ(count(paused, "worker"), 0);

  // Resumed: the clock and the deadline run on, and the agent comes in.
  EXPECT_FALSE(resumed.contains("player_pause"));
  EXPECT_EQ(resumed["globals"]["g_pause"], 0);
  EXPECT_GT(resumed["tables"]["ga_player"][0][1], 0);
  EXPECT_GT(clock(resumed)[3], clock(paused)[3]) << "days passed";
  EXPECT_LT(clock(resumed)[4], clock(paused)[4]) << "the deadline came nearer";
  EXPECT_EQ(count(resumed, "worker"), 1);
}

// A saved company of a month with money, a training plan and the guide off; loaded, paused at once,
// an office move or a training goes through, and the clock stands until the resume.
TEST_F(PlayerPause, AMoveOrATrainingUnderItKeepsTheClockTillTheResume) {
  ASSERT_EQ(
      test::shell("cd '" + dir_.string() +
                  "' && '" CALLFLOOR_BINARY
                  "' --headless --frames 1300 --seed 6 --script '" CALLFLOOR_FIXTURES "/hire_and_take.txt'")
          .code,
      0);
  std::string save = test::slurp(dir_ / "Save.ini");
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"player0", "8000"},
                                   {"training0", "1"},
                                   {"g_stage", "1"},
                                   {"Tutorial", "0"}}) {
    const std::size_t at = save.find("\n" + key + " = ");
    ASSERT_NE(at, std::string::npos) << key;
    const std::size_t from = at + key.size() + 4;
    save.replace(from, save.find('\n', from) - from, value);
  }
  const std::string loaded_and_paused = "3 click 112 239\n10 pause\n20 click 20 57\n";  // LOAD, Space, MENU
  struct Case {
    const char* what;
    std::string steps;
  };
  for (const Case& c :
       {Case{"a move to the office",
             "30 click 70 98\n50 click 172 320\n60 click 128 320\n"
             "70 click 88 220\n"},  // Office, the next, MOVE, YES
        Case{"a training",
             "30 click 70 84\n50 click 128 259\n70 click 128 260\n80 click 128 260\n"
             "300 click 128 192\n320 click 237 129\n"}}) {  // Train, TRAIN, the plan twice, READY, the cross
    SCOPED_TRACE(c.what);
    std::ofstream(dir_ / "session.txt") << loaded_and_paused << c.steps << "500 resume\n";
    auto after = [&](int frames) {
      std::ofstream(dir_ / "Save.ini", std::ios::binary) << save;
      const test::Outcome run =
          test::shell("cd '" + dir_.string() +
                      "' && '" CALLFLOOR_BINARY
                      "' --headless --seed 5 --check-invariants --script session.txt --frames " +
                      std::to_string(frames) + " --dump d.json");
      EXPECT_EQ(run.code, 0) << run.output;
      return json::parse(test::slurp(dir_ / "d.json"));
    };
    const json loaded = after(9), paused = after(499), resumed = after(800);
    EXPECT_EQ(clock(paused), clock(loaded));
    EXPECT_EQ(paused["globals"]["g_pause"], 1);
    EXPECT_EQ(count(paused, "train_event") + count(paused, "office_confirmation"), 0) << "all closed";
    EXPECT_LT(paused["tables"]["ga_player"][0][0], 8000) << "paid for";
    if (std::string(c.what) == "a training")
      EXPECT_GT(paused["tables"]["ga_staff"][0][3], loaded["tables"]["ga_staff"][0][3]) << "INT raised";
    else
      EXPECT_EQ(paused["room"], "rm_01");
    EXPECT_EQ(count(paused, "worker"), 0) << "the agent waits to come in";
    EXPECT_GT(clock(resumed)[3], clock(paused)[3]);
    EXPECT_EQ(count(resumed, "worker"), 1);
  }
}

}  // namespace
}  // namespace cf

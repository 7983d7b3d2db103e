// The monkey through the real binary: the input it plays, written as a script, gives the same run
// again; a save the game never writes stays unloaded however it plays; a breach is reported with
// the command that plays it again.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/monkey.h"
#include "app/script.h"

namespace cf {
namespace {

namespace fs = std::filesystem;

fs::path fresh_dir(const std::string& name) {
  // The process id keeps apart the runs of other checkouts on the same machine.
  const fs::path dir =
      fs::temp_directory_path() / ("callfloor-monkey-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Runs the game in `dir`; its standard error goes to err.txt there.
int run_game(const fs::path& dir, const std::string& args) {
  const std::string cmd =
      "cd '" + dir.string() + "' && '" CALLFLOOR_BINARY "' " + args + " > out.txt 2> err.txt";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_file(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(Monkey, ItsScriptPlaysTheSameRunAgainByteForByte) {
  const fs::path a = fresh_dir("a"), b = fresh_dir("b");
  ASSERT_EQ(
      run_game(a, "--headless --monkey --frames 30000 --seed 3 --monkey-script played.txt --dump d.json"), 0)
      << read_file(a / "err.txt");
  const std::string script = read_file(a / "played.txt");
  // It pressed things and keys, at more than one rhythm.
  EXPECT_NE(script.find(" click "), std::string::npos);
  EXPECT_NE(script.find(" key "), std::string::npos);
  std::stringstream in(script);
  const ScriptResult parsed = parse_script(in);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_GT(parsed.events.size(), 100u);
  EXPECT_NE(read_file(a / "out.txt").find("monkey: seed 3, 30000 frames"), std::string::npos);

  fs::copy_file(a / "played.txt", b / "played.txt");
  ASSERT_EQ(
      run_game(b, "--headless --seed 3 --script played.txt --frames 30000 --check-invariants --dump d.json"),
      0)
      << read_file(b / "err.txt");
  EXPECT_EQ(read_file(a / "d.json"), read_file(b / "d.json"));
  // And the same seed gives the same monkey, in a folder without a save as the first had (over a
  // save NEW GAME asks first, and the monkey meets other things to press).
  fs::remove(b / "Save.ini");
  ASSERT_EQ(run_game(b, "--headless --monkey --frames 30000 --seed 3 --monkey-script again.txt"), 0);
  EXPECT_EQ(read_file(b / "again.txt"), script);
  fs::remove_all(a);
  fs::remove_all(b);
}

// A save that seats three agents in the shed, which allows two, is one the game never writes: the
// title's load refuses it, so however the monkey plays it never loads and nothing breaks.
TEST(Monkey, ASaveTheGameNeverWritesIsRefusedAndBreaksNothing) {
  const fs::path a = fresh_dir("broken");
  ASSERT_EQ(
      run_game(a, "--headless --frames 1300 --seed 5 --script '" CALLFLOOR_FIXTURES "/campaign_loop.txt'"),
      0);
  std::string save = read_file(a / "Save.ini");
  for (const char* key : {"staff10 = \"\"", "staff20 = \"\""}) {
    const std::size_t at = save.find(key);
    ASSERT_NE(at, std::string::npos) << key;
    save.replace(at, std::string(key).size(), std::string(key).substr(0, 10) + "\"Extra\"");
  }
  for (int seed = 1; seed <= 5; ++seed) {
    { std::ofstream(a / "Save.ini", std::ios::binary) << save; }
    EXPECT_EQ(run_game(a, "--headless --monkey --frames 20000 --seed " + std::to_string(seed) +
                              " --monkey-script m.txt"),
              0)
        << read_file(a / "err.txt");
  }
  fs::remove_all(a);
}

// A breach is told with its frame, the invariant, what was seen and the command that plays the same
// run again, from the save the run started with when there was one.
TEST(Monkey, ABreachIsReportedWithTheCommandThatPlaysItAgain) {
  FailureReport r{1234, 7, "staff never above maxStaff", "3 slots filled, maxStaff 2", "m.txt", true};
  const std::string report = describe_failure(r);
  EXPECT_NE(report.find("invariant broken in frame 1234: staff never above maxStaff"), std::string::npos)
      << report;
  EXPECT_NE(report.find("3 slots filled, maxStaff 2"), std::string::npos) << report;
  EXPECT_NE(report.find("a copy of m.txt.Save.ini"), std::string::npos) << report;
  EXPECT_NE(report.find("callfloor --headless --seed 7 --script m.txt --frames 1234 --check-invariants"),
            std::string::npos)
      << report;
  r.started_with_save = false;
  EXPECT_NE(describe_failure(r).find("in a folder without a Save.ini"), std::string::npos);
  r.script_path.clear();
  EXPECT_EQ(describe_failure(r).find("the input"), std::string::npos) << "a script's run writes no script";
}

}  // namespace
}  // namespace cf

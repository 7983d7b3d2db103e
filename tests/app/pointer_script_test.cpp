// The real runner with a pointer moved by the script: a tooltip over the sales count and one over a
// training plan, and everything but the drawing as it is without them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/shell.h"

namespace cf {
namespace {

namespace fs = std::filesystem;

// The management playthrough up to a frame, and the moves after it.
std::string script_until(long long last_frame, const std::string& moves) {
  std::ifstream in(CALLFLOOR_FIXTURES "/management.txt");
  std::string out, line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    long long frame = 0;
    if (words >> frame && frame <= last_frame) out += line + "\n";
  }
  return out + moves;
}

// Each run from a folder without a save, as the playthrough was made: over the save of the run
// before, its NEW GAME would ask first.
nlohmann::json dump_of(const fs::path& dir, const std::string& name, const std::string& script, int frames) {
  fs::remove(dir / "Save.ini");
  std::ofstream(dir / (name + ".txt")) << script;
  const test::Outcome run =
      test::shell("cd '" + dir.string() + "' && '" CALLFLOOR_BINARY "' --headless --seed 1 --frames " +
                  std::to_string(frames) + " --script " + name + ".txt --dump " + name + ".json");
  EXPECT_EQ(run.code, 0) << run.output;
  return nlohmann::json::parse(test::slurp(dir / (name + ".json")));
}

bool draws_text_starting(const nlohmann::json& d, const std::string& start) {
  for (const auto& c : d["draw"])
    if (c.contains("text") && c["text"].get<std::string>().starts_with(start)) return true;
  return false;
}

TEST(PointerScript, ATooltipChangesTheDrawingAndNothingElse) {
  struct Case {
    long long last_input;
    std::string moves;
    int frames;
    std::string tip;
  };
  // The sales count of the running campaign; the first training plan, selected.
  for (const Case& c : {Case{67, "90 move 10 300\n100 move 195 28\n", 140, "Sales: "},
                        Case{2246, "2247 move 127 259\n", 2290, "Raises INT +3"}}) {
    const fs::path dir = fs::temp_directory_path() / ("callfloor-pointer-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    nlohmann::json still = dump_of(dir, "still", script_until(c.last_input, ""), c.frames);
    nlohmann::json moved = dump_of(dir, "moved", script_until(c.last_input, c.moves), c.frames);
    fs::remove_all(dir);
    EXPECT_FALSE(draws_text_starting(still, c.tip)) << c.tip;
    EXPECT_TRUE(draws_text_starting(moved, c.tip)) << c.tip;
    still.erase("draw");
    moved.erase("draw");
    EXPECT_EQ(still, moved) << "the pointer changed more than the drawing (" << c.tip << ")";
  }
}

}  // namespace
}  // namespace cf

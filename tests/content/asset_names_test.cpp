// Every picture and sound the game's code names is registered: a name in the code with nothing
// behind it would draw nothing or play silence without a word.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/assets.h"

namespace cf {
namespace {

namespace fs = std::filesystem;

// Every whole string literal "spr_..." or "snd_..." in the sources (not the start of a name the
// code builds, "spr_bird_0" + kind).
std::set<std::string> names_in_sources(const std::string& prefix) {
  const fs::path src = fs::path(CALLFLOOR_FIXTURES) / ".." / ".." / "src";
  const std::regex literal("\"(" + prefix + "[A-Za-z0-9_]*[A-Za-z0-9])\"(?!\\s*\\+)");
  std::set<std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream f(entry.path());
    std::stringstream s;
    s << f.rdbuf();
    const std::string text = s.str();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator();
         ++it)
      out.insert((*it)[1].str());
  }
  return out;
}

TEST(AssetNames, EverySpriteTheCodeNamesIsRegistered) {
  const auto names = names_in_sources("spr_");
  EXPECT_GT(names.size(), 60u);
  for (const std::string& n : names) EXPECT_GE(shared_assets().sprites.find(n), 0) << n;
}

TEST(AssetNames, EverySoundTheCodeNamesIsRegistered) {
  const auto names = names_in_sources("snd_");
  EXPECT_GT(names.size(), 15u);
  for (const std::string& n : names) EXPECT_GE(shared_assets().sounds.find(n), 0) << n;
}

}  // namespace
}  // namespace cf

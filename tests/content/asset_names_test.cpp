// Every picture and sound the game's code names is registered: a name in the code with nothing
// behind it would draw nothing or play silence without a word.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/assets.h"

namespace cf {
namespace {

namespace fs = std::filesystem;

bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Every whole string literal "spr_..." or "snd_..." in the sources (not the start of a name the
// code builds, "spr_bird_0" + kind).
std::set<std::string> names_in_sources(const std::string& prefix) {
  const fs::path src = fs::path(CALLFLOOR_FIXTURES) / ".." / ".." / "src";
  std::set<std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream f(entry.path());
    std::stringstream s;
    s << f.rdbuf();
    const std::string text = s.str();
    const std::string open = "\"" + prefix;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
      std::size_t end = at + 1;
      while (end < text.size() && name_char(text[end])) ++end;
      if (end >= text.size() || text[end] != '"' || text[end - 1] == '_') continue;
      std::size_t after = end + 1;
      while (after < text.size() && text[after] == ' ') ++after;
      if (after < text.size() && text[after] == '+') continue;
      out.insert(text.substr(at + 1, end - at - 1));
    }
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

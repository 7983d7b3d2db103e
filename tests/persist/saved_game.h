#pragma once
// What the save tests share: a saved file's text and keys, and a game in play to save.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "persist/save_file.h"
#include "support/floor_fixture.h"

namespace cf::test {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The keys of a saved file in the order they stand, as "section/key".
inline std::vector<std::string> keys_in_order(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line, section;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string k = line.substr(0, eq);
    while (!k.empty() && k.back() == ' ') k.pop_back();
    out.push_back(section + "/" + k);
  }
  return out;
}

// A game in play: three agents at work on a campaign, in the office with four desks.
struct Played {
  FloorGame t{1, "rm_01"};
  Played() {
    t.game().ga_player.set(player::office, 1);  // the company rents the office it stands in
    t.hire({3, 9, 17});
    t.take(12);
    EXPECT_TRUE(t.seat_everyone());
    t.run(200);
  }
  fs::path file() const { return t.dir() / kSaveFile; }
};

}  // namespace cf::test

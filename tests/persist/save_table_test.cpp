#include "persist/save_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "floor/call.h"
#include "persist/save_file.h"
#include "persist/saved_game.h"
#include "support/floor_fixture.h"

namespace cf {
namespace {

namespace fs = std::filesystem;
using save::Field;

// Every field of the table with the rows of its block.
struct Listed {
  const Field* field;
  int rows;
};
std::vector<Listed> every_field() {
  std::vector<Listed> out;
  for (const save::Block& b : save::kTable)
    for (const Field* f : b.fields) out.push_back({f, b.rows});
  return out;
}

// A key as the file spells it, made here on its own rather than by the table's code.
std::string key_of(const Field& f, int row, int column) {
  std::string k = f.stem;
  if (f.key == save::KeyForm::stem_row || f.key == save::KeyForm::stem_row_column) k += std::to_string(row);
  if (f.key == save::KeyForm::stem_column || f.key == save::KeyForm::stem_row_column)
    k += std::to_string(column);
  return k;
}

// The file's text without the line of one key; count says how many lines went.
std::string without_key(const std::string& text, const std::string& section, const std::string& key,
                        int& count) {
  std::istringstream in(text);
  std::string out, line, here;
  count = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') here = line.substr(1, line.find(']') - 1);
    if (here == section && line.rfind(key + " = ", 0) == 0) {
      ++count;
      continue;
    }
    out += line + "\n";
  }
  return out;
}

void write_file(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST(SaveTable, TheFileHoldsEveryKeyOfTheListAndNoOther) {
  test::Played p;
  ASSERT_TRUE(p.t.run_until([&] { return p.t.world().exists<cx>(); }, 600)) << "a call on the floor";
  ASSERT_TRUE(savegame(p.t.game()));
  const std::vector<std::string> in_file = test::keys_in_order(test::slurp(p.file()));

  std::vector<std::string> listed;
  std::set<std::string> seen;
  int floor_keys = 0;
  save::for_each_key(p.t.game(), [&](const save::Key& k) {
    const std::string name = std::string(k.section) + "/" + std::string(k.key);
    if (k.presence == save::Presence::on_the_floor) ++floor_keys;
    if (seen.insert(name).second) listed.push_back(name);
  });
  EXPECT_GT(floor_keys, 0);

  const std::set<std::string> file_keys(in_file.begin(), in_file.end());
  for (const std::string& k : in_file) EXPECT_TRUE(seen.count(k)) << k << " is written but not in the list";
  for (const std::string& k : listed)
    EXPECT_TRUE(file_keys.count(k)) << k << " is in the list but not written";
  EXPECT_EQ(in_file, listed) << "the same keys in the same order";
}

// Every key the table says a save always writes is asked of a whole file; a key added later, one
// written with the clock, or one of the floor's snapshot is not. Each field's first and last key.
TEST(SaveTable, AWholeFileIsAskedForTheKeysAlwaysWrittenAndNoOthers) {
  test::Played p;
  ASSERT_TRUE(savegame(p.t.game()));
  const std::string text = test::slurp(p.file());
  std::string why;
  ASSERT_TRUE(save_is_whole(p.t.game(), why)) << why;
  struct Dropped {
    std::string section, key;
    bool required;
  };
  std::vector<Dropped> cases;
  for (const Listed& l : every_field()) {
    const Field& f = *l.field;
    for (const auto& [row, column] : {std::pair{0, f.place.first}, std::pair{l.rows - 1, f.place.last}})
      cases.push_back({f.section, key_of(f, row, column), f.presence == save::Presence::always});
  }
  cases.push_back({"obj_worker", "Worker Count", false});
  cases.push_back({"obj_worker", "workerX0", false});
  for (const Dropped& d : cases) {
    int count = 0;
    write_file(p.file(), without_key(text, d.section, d.key, count));
    ASSERT_EQ(count, 1) << d.section << " " << d.key;
    EXPECT_EQ(save_is_whole(p.t.game(), why), !d.required) << d.section << " " << d.key;
    if (d.required) {
      EXPECT_EQ(why, "the saved game has no " + d.section + " " + d.key);
    }
  }
}

}  // namespace
}  // namespace cf

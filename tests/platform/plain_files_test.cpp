// The files written beside the saves replace what stands at their names, never writing through it;
// the files read are plain files, and nothing else is waited on.

#include "platform/plain_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cf {
namespace {

namespace fs = std::filesystem;

// Reads through a plain stream rather than read_plain_file, so the check on the link's target
// doesn't lean on the code under test.
std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(PlainFiles, AWriteReplacesALinkOrAFifoAtItsNameAndReadsRefuseThem) {
  // The process id keeps runs at the same time apart; remove_all clears what an earlier run with
  // the same id left.
  const fs::path d = fs::temp_directory_path() / ("callfloor-plain-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  { std::ofstream(d / "player's.txt") << "the player's"; }
  fs::create_symlink(d / "player's.txt", d / "rec.Save.ini");
  ASSERT_EQ(::mkfifo((d / "fifo.Save.ini").c_str(), 0644), 0);
  // An ordinary blocking open of a fifo with no writer would hang the test here.
  EXPECT_FALSE(read_plain_file(d / "fifo.Save.ini", 1000).bytes) << "refused, not waited on";
  EXPECT_NE(read_plain_file(d / "fifo.Save.ini", 1000).error.find("not a plain file"), std::string::npos);
  EXPECT_TRUE(read_plain_file(d / "none", 1000).missing);
  // The file holds 12 bytes against a limit of 5: the read gives no bytes at all, not the first 5.
  EXPECT_FALSE(read_plain_file(d / "player's.txt", 5).bytes) << "larger than asked";
  for (const char* name : {"rec.Save.ini", "fifo.Save.ini"}) {
    std::string error;
    ASSERT_TRUE(write_file_whole(d / name, "a save", error)) << error;
    // symlink_status looks at the name itself; status would follow a link still standing there and
    // pass on its target.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / name))) << name;
    EXPECT_EQ(*read_plain_file(d / name, 1000).bytes, "a save");
  }
  EXPECT_EQ(slurp(d / "player's.txt"), "the player's") << "the link was not followed";
  std::size_t files = 0;
  // Each comparison adds 1 for a .tmp name and 0 otherwise.
  for (const auto& e : fs::directory_iterator(d)) files += e.path().extension() == ".tmp";
  EXPECT_EQ(files, 0u) << "no new file is left beside them";
  fs::remove_all(d);
}

}  // namespace
}  // namespace cf

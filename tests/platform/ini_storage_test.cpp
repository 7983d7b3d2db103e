// How a file is replaced on disk: never torn by a second writer, never through something that
// was already in the way.

#include "platform/ini_storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace cf {
namespace {

namespace fs = std::filesystem;

fs::path fresh_dir(const std::string& what) {
  const fs::path d = fs::temp_directory_path() / ("callfloor-ini-" + what + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Files beside the save other than the save: what a writer left behind.
std::vector<std::string> leftovers(const fs::path& d) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(d))
    if (e.path().filename() != "Save.ini") out.push_back(e.path().filename().string());
  return out;
}

constexpr int kKeys = 400;

void write_whole(IniStorage& s, char mark) {
  s.open_new("Save.ini");
  for (int k = 0; k < kKeys; ++k) s.write_string("Arrays", "key" + std::to_string(k), std::string(20, mark));
  s.write_real("End", "last", 1);
  ASSERT_TRUE(s.close()) << s.last_error();
}

// One writer's whole file: every key there, all of one writer.
bool whole(const std::string& text) {
  const std::string a(20, 'a'), b(20, 'b');
  const bool of_a = text.find(a) != std::string::npos, of_b = text.find(b) != std::string::npos;
  return of_a != of_b && text.find("[End]") != std::string::npos &&
         text.find("last = 1") != std::string::npos;
}

// A file started afresh lays out as one opened from the disk does, whatever the order and the
// case of the sections and keys written: a section written again, under another case, after
// another one, takes its keys where it first stood.
TEST(IniStorage, AFreshFileLaysOutAsTheIniLibraryDoes) {
  const fs::path d = fresh_dir("fresh-layout");
  auto write_all = [](IniStorage& s) {
    s.write_real("Arrays", "a1", 1);
    s.write_real("Arrays", "a2", 2);
    s.write_real("Global Vars", "g1", 3);
    s.write_real("arrays", "A1", 4);  // the same key of the same section
    s.write_real("ARRAYS", "a3", 5);
    s.write_string("Global Vars", "g2", "x");
    s.write_real("Arrays", "a4", 6);
    s.write_real("Global vars", "G1", 7);
  };
  IniStorage fresh(d);
  fresh.open_new("Fresh.ini");
  write_all(fresh);
  ASSERT_TRUE(fresh.close()) << fresh.last_error();
  IniStorage library(d);
  ASSERT_TRUE(library.open("Library.ini"));  // not there yet: the library's own empty file
  write_all(library);
  ASSERT_TRUE(library.close()) << library.last_error();
  const std::string text = slurp(d / "Fresh.ini");
  EXPECT_EQ(text, slurp(d / "Library.ini"));
  EXPECT_NE(text.find("a1 = 4"), std::string::npos) << text;
  EXPECT_NE(text.find("g1 = 7"), std::string::npos) << text;
  fs::remove_all(d);
}

TEST(IniStorage, TwoWritersOfOneFileNeverLeaveItEmptyOrTorn) {
  const fs::path d = fresh_dir("two-writers");
  std::atomic<bool> done{false};
  std::atomic<int> torn{0}, read{0};
  std::thread reader([&] {
    while (!done) {
      if (!fs::exists(d / "Save.ini")) continue;
      ++read;
      if (!whole(slurp(d / "Save.ini"))) ++torn;
    }
  });
  std::vector<std::thread> writers;
  for (char mark : {'a', 'b'})
    writers.emplace_back([&, mark] {
      IniStorage s(d);
      s.set_skip_fsync(true);
      for (int i = 0; i < 150; ++i) write_whole(s, mark);
    });
  for (auto& w : writers) w.join();
  done = true;
  reader.join();
  EXPECT_GT(read, 0);
  EXPECT_EQ(torn, 0) << "of " << read << " reads";
  EXPECT_TRUE(whole(slurp(d / "Save.ini")));
  EXPECT_TRUE(leftovers(d).empty()) << leftovers(d).front();
  fs::remove_all(d);
}

TEST(IniStorage, ALinkOrAFolderInTheWayIsNeitherFollowedNorRemoved) {
  const fs::path d = fresh_dir("in-the-way");
  const fs::path elsewhere = d / "elsewhere.txt";
  { std::ofstream(elsewhere) << "not a save"; }
  // The name a save's new file once had, as a link to a file of the player's.
  fs::create_symlink(elsewhere, d / "Save.ini.tmp");
  IniStorage s(d);
  write_whole(s, 'a');
  EXPECT_EQ(slurp(elsewhere), "not a save") << "the link was not followed";
  EXPECT_TRUE(fs::is_symlink(d / "Save.ini.tmp"));
  EXPECT_TRUE(whole(slurp(d / "Save.ini")));

  // A save that fails (its place is taken by a folder) removes only the file it made.
  const fs::path e = fresh_dir("in-the-way-2");
  fs::create_directories(e / "Save.ini" / "inside");
  fs::create_directories(e / "Save.ini.tmp" / "kept");
  IniStorage t(e);
  t.open_new("Save.ini");
  t.write_real("A", "b", 1);
  EXPECT_FALSE(t.close());
  EXPECT_NE(t.last_error().find("cannot replace"), std::string::npos) << t.last_error();
  EXPECT_TRUE(fs::is_directory(e / "Save.ini.tmp" / "kept"));
  EXPECT_TRUE(fs::is_directory(e / "Save.ini" / "inside"));
  std::vector<std::string> left;
  for (const auto& x : fs::directory_iterator(e)) left.push_back(x.path().filename().string());
  EXPECT_EQ(left.size(), 2u) << "nothing new is left behind";
  fs::remove_all(d);
  fs::remove_all(e);
}

// Before a save replaces the file, the old one is kept in backups/ beside it under its game date;
// the twelve latest by the dates in their names stay, a month saved again is replaced, and a link
// in the folder's place is not followed (the save goes through without a backup). Nothing else in
// the folder is the game's to prune: not the player's own copies, not a file of another name, not
// backups whose times lie in the future.
TEST(IniStorage, TheReplacedFileIsKeptAndTheLatestTwelveByDateStay) {
  const fs::path d = fresh_dir("backups");
  fs::create_directories(d / "backups");
  const std::vector<std::string> foreign = {"my copy.ini",      "Save-1999-05 (2).ini", "Save-99-05.ini",
                                            "Save-1999-13.ini", "Other-1999-05.ini",    "notes.txt"};
  for (const std::string& f : foreign) std::ofstream(d / "backups" / f) << "the player's";
  // Backups of an earlier year whose times say they were made far in the future.
  for (int m = 1; m <= 12; ++m) {
    const fs::path p = d / "backups" / IniStorage::backup_name("Save.ini", 1990, m);
    std::ofstream(p) << "old";
    fs::last_write_time(p, fs::file_time_type::clock::now() + std::chrono::hours(24 * 365 * 20));
  }
  IniStorage s(d);
  const auto save = [&](int n, std::optional<int> month) {
    s.open_new("Save.ini");
    s.write_real("A", "n", n);
    if (month) s.back_up_as(2000 + (*month - 1) / 12, (*month - 1) % 12 + 1);
    ASSERT_TRUE(s.close()) << s.last_error();
  };
  save(0, 1);  // nothing to keep yet
  EXPECT_FALSE(fs::exists(d / "backups" / "Save-2000-01.ini"));
  for (int n = 1; n <= 14; ++n) save(n, n);  // January 2000 to February 2001
  std::vector<std::string> kept;
  for (const auto& e : fs::directory_iterator(d / "backups")) kept.push_back(e.path().filename().string());
  std::vector<std::string> expected = foreign;
  for (int n = 3; n <= 14; ++n)
    expected.push_back(IniStorage::backup_name("Save.ini", 2000 + (n - 1) / 12, (n - 1) % 12 + 1));
  std::sort(kept.begin(), kept.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(kept, expected);
  EXPECT_NE(slurp(d / "backups" / "Save-2000-03.ini").find("n = 2"), std::string::npos)
      << "a backup holds the save it replaced";
  save(15, 14);  // the same month saved again: its backup is the newer one
  EXPECT_NE(slurp(d / "backups" / "Save-2001-02.ini").find("n = 14"), std::string::npos);
  EXPECT_NE(slurp(d / "Save.ini").find("n = 15"), std::string::npos);
  // A month long past played again (from an old backup): its backup stays, the earliest other goes.
  save(16, 1);
  EXPECT_TRUE(fs::exists(d / "backups" / "Save-2000-01.ini"));
  EXPECT_FALSE(fs::exists(d / "backups" / "Save-2000-03.ini"));
  for (const std::string& f : foreign) EXPECT_TRUE(fs::exists(d / "backups" / f)) << f;

  const fs::path e = fresh_dir("backups-link");
  const fs::path elsewhere = fresh_dir("backups-elsewhere");
  fs::create_directory_symlink(elsewhere, e / "backups");
  IniStorage t(e);
  for (int n = 0; n < 2; ++n) {
    t.open_new("Save.ini");
    t.write_real("A", "n", n);
    t.back_up_as(1999, 5);
    ASSERT_TRUE(t.close()) << t.last_error();
  }
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "the link was not followed";
  EXPECT_NE(slurp(e / "Save.ini").find("n = 1"), std::string::npos);
  for (const fs::path& p : {d, e, elsewhere}) fs::remove_all(p);
}

TEST(IniStorage, ABackupIsKnownByItsNameAndDateAlone) {
  const struct {
    const char* name;
    std::optional<long long> date;
  } cases[] = {
      {"Save-1999-05.ini", 1999 * 12 + 4}, {"Save-12345-12.ini", 12345LL * 12 + 11},
      {"Save-1999-00.ini", std::nullopt},  {"Save-1999-13.ini", std::nullopt},
      {"Save-199-05.ini", std::nullopt},   {"Save-1999-5.ini", std::nullopt},
      {"Save-1999-05.txt", std::nullopt},  {"save-1999-05.ini", std::nullopt},
      {"Save--999-05.ini", std::nullopt},  {"Save-+999-05.ini", std::nullopt},
      {"Save-1999_05.ini", std::nullopt},  {"Save-1999-05.ini.tmp", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(IniStorage::backup_date("Save.ini", c.name), c.date) << c.name;
  EXPECT_EQ(IniStorage::backup_name("Save.ini", 1999, 5), "Save-1999-05.ini");
}

// One game at a time writes into a folder: a second one plays on without saving there, and says
// why; once the first has gone, the folder can be claimed again.
TEST(IniStorage, ASecondGameInTheFolderWritesNothing) {
  const fs::path d = fresh_dir("claim");
  {
    IniStorage first(d);
    ASSERT_TRUE(first.claim_folder());
    write_whole(first, 'a');
    IniStorage second(d);
    EXPECT_FALSE(second.claim_folder());
    EXPECT_TRUE(second.refused());
    second.open_new("Save.ini");
    second.write_real("A", "b", 1);
    EXPECT_FALSE(second.close());
    EXPECT_NE(second.last_error().find("another game"), std::string::npos) << second.last_error();
    EXPECT_TRUE(whole(slurp(d / "Save.ini"))) << "the first game's save stands";
    ASSERT_TRUE(second.open("Save.ini"));
    EXPECT_EQ(second.read_real("End", "last", 0), 1) << "it still reads";
    second.close();
  }
  IniStorage later(d);
  EXPECT_TRUE(later.claim_folder());
  EXPECT_FALSE(later.refused());
  fs::remove_all(d);
}

// A lock that cannot be taken is no lock: a game that played on without it could not tell another
// game from itself, and two would take turns writing one save. So it does not save there, and says
// why; nothing at the lock's name is followed, waited on or removed.
TEST(IniStorage, ALockThatCannotBeTakenMeansNoSave) {
  const fs::path elsewhere = fresh_dir("lock-elsewhere");
  { std::ofstream(elsewhere / "a file") << "the player's"; }
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* says;
    bool as_root_only;
  } cases[] = {
      {"a folder", [](const fs::path& l) { fs::create_directory(l); }, "is a folder", false},
      {"a link to a file", [&](const fs::path& l) { fs::create_symlink(elsewhere / "a file", l); },
       "is a link", false},
      {"a link to nothing", [&](const fs::path& l) { fs::create_symlink(elsewhere / "nothing", l); },
       "is a link", false},
      {"a FIFO", [](const fs::path& l) { ASSERT_EQ(::mkfifo(l.c_str(), 0644), 0); }, "is not a plain file",
       false},
      {"another user's file",
       [](const fs::path& l) {
         std::ofstream(l) << "";
         ASSERT_EQ(::chown(l.c_str(), 65534, 65534), 0);
         fs::permissions(l, fs::perms::all);  // even one anybody may write
       },
       "belongs to another user", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.as_root_only && ::geteuid() != 0) {
      std::cout << "skipped: " << c.what << " (only root can give a file away)\n";
      continue;
    }
    const fs::path d = fresh_dir("lock-case");
    const fs::path lock = d / IniStorage::kLockFile;
    c.make(lock);
    const auto status = fs::symlink_status(lock).type();
    IniStorage s(d);
    EXPECT_FALSE(s.claim_folder());
    EXPECT_FALSE(s.claimed());
    EXPECT_TRUE(s.refused());
    EXPECT_NE(s.refusal().find(c.says), std::string::npos) << s.refusal();
    EXPECT_NE(s.refusal().find("does not save"), std::string::npos) << s.refusal();
    s.open_new("Save.ini");
    s.write_real("A", "b", 1);
    EXPECT_FALSE(s.close());
    EXPECT_EQ(s.last_error(), s.refusal());
    EXPECT_FALSE(fs::exists(d / "Save.ini")) << "nothing is written";
    EXPECT_EQ(fs::symlink_status(lock).type(), status) << "left as it was";
    fs::remove_all(d);
  }
  EXPECT_EQ(slurp(elsewhere / "a file"), "the player's");
  EXPECT_FALSE(fs::exists(elsewhere / "nothing")) << "no lock made through the link";
  fs::remove_all(elsewhere);
}

// The lock file a game made goes with the game (a run that saved nothing leaves nothing); one that
// was there before stays.
TEST(IniStorage, TheClaimLeavesTheFolderAsItFoundIt) {
  const fs::path d = fresh_dir("lock-made");
  {
    IniStorage s(d);
    ASSERT_TRUE(s.claim_folder());
    EXPECT_TRUE(fs::is_regular_file(d / IniStorage::kLockFile));
  }
  EXPECT_TRUE(fs::is_empty(d));
  { std::ofstream(d / IniStorage::kLockFile) << ""; }
  {
    IniStorage s(d);
    ASSERT_TRUE(s.claim_folder());
  }
  EXPECT_TRUE(fs::exists(d / IniStorage::kLockFile));
  fs::remove_all(d);
}

// The new files of saves cut short by a kill are cleared by the next game to claim the folder:
// those of the game's own pattern whose process is gone. A live process's file, a link, and any
// other name stay.
TEST(IniStorage, TheClaimClearsWhatSavesCutShortLeft) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child), live = std::to_string(::getpid());
  const fs::path d = fresh_dir("leftovers");
  const std::vector<std::string> gone = {".Save.ini." + dead + "-0123456789abcdef-3.tmp",
                                         ".Save.ini." + dead + "-copy.tmp", ".Save.ini.copy-" + dead + ".tmp",
                                         ".callfloor.ini." + dead + "-w1a2b3c4d.tmp"};
  const std::vector<std::string> stay = {".Save.ini." + live + "-0123456789abcdef-0.tmp",
                                         ".Save.ini.1-0123456789abcdef-0.tmp",
                                         ".Save.ini." + dead + ".tmp",
                                         ".Save.ini." + dead + "-UPPER.tmp",
                                         "Save.ini." + dead + "-0123456789abcdef-0.tmp",
                                         "notes.tmp",
                                         "Save.ini"};
  for (const auto& f : gone) std::ofstream(d / f) << "cut short";
  for (const auto& f : stay) std::ofstream(d / f) << "kept";
  const std::string link = ".Save.ini." + dead + "-0123456789abcdef-9.tmp";
  fs::create_symlink(d / "Save.ini", d / link);
  {
    IniStorage refused(d);
    const int held = ::open((d / IniStorage::kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(refused.claim_folder());
    ::close(held);
    for (const auto& f : gone) EXPECT_TRUE(fs::exists(d / f)) << "a game without the claim clears nothing";
    fs::remove(d / IniStorage::kLockFile);
  }
  IniStorage s(d);
  ASSERT_TRUE(s.claim_folder()) << s.refusal();
  for (const auto& f : gone) EXPECT_FALSE(fs::exists(d / f)) << f;
  for (const auto& f : stay) EXPECT_EQ(slurp(d / f), "kept") << f;
  EXPECT_TRUE(fs::is_symlink(d / link));
  fs::remove_all(d);
}

}  // namespace
}  // namespace cf

namespace cf {
namespace {

// The page writes its folder through to the browser's storage from this hook: it must see the
// new file already in place, run once per file written, and never for a save that failed or
// wrote nothing.
TEST(IniStorage, TheAfterReplaceHookSeesEachWrittenFileInPlaceAndNoFailedOne) {
  const fs::path d = fresh_dir("after-replace");
  IniStorage s(d);
  std::vector<std::string> seen;
  s.set_after_replace([&] { seen.push_back(slurp(d / "Save.ini")); });
  write_whole(s, 'a');
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(whole(seen[0]) && seen[0].find(std::string(20, 'a')) != std::string::npos);

  ASSERT_TRUE(s.open("Save.ini"));
  EXPECT_TRUE(s.close());  // nothing written: nothing to write back
  EXPECT_EQ(seen.size(), 1u);

  // The new file vanishes before its rename: the save fails and the hook stays silent.
  s.set_before_replace([&] {
    for (const std::string& f : leftovers(d)) fs::remove(d / f);
  });
  s.open_new("Save.ini");
  s.write_real("End", "last", 2);
  EXPECT_FALSE(s.close());
  EXPECT_EQ(seen.size(), 1u);
  s.set_before_replace({});
  write_whole(s, 'b');
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[1].find(std::string(20, 'b')), std::string::npos);
  fs::remove_all(d);
}

// A file kept aside takes a second name nothing has: never another file's, a link's or a folder's.
TEST(IniStorage, AFileKeptAsideTakesANameOfItsOwn) {
  const fs::path d = fresh_dir("aside");
  std::ofstream(d / "Save.ini") << "first";
  std::ofstream(d / "Kept.ini") << "someone's";
  fs::create_directory(d / "Kept-2.ini");
  fs::create_symlink(d / "nowhere", d / "Kept-3.ini");
  IniStorage ini(d);
  EXPECT_EQ(ini.keep_aside("Save.ini", "Kept", ".ini"), std::optional<std::string>("Kept-4.ini"));
  EXPECT_EQ(slurp(d / "Save.ini"), "first") << "until a save replaces it whole";
  EXPECT_EQ(slurp(d / "Kept-4.ini"), "first");
  EXPECT_EQ(ini.keep_aside("Save.ini", "Kept", ".ini"), std::optional<std::string>("Kept-5.ini"));
  fs::remove(d / "Save.ini");
  EXPECT_EQ(slurp(d / "Kept.ini"), "someone's");
  EXPECT_TRUE(fs::is_directory(d / "Kept-2.ini"));
  EXPECT_TRUE(fs::is_symlink(d / "Kept-3.ini"));
  EXPECT_EQ(ini.keep_aside("Save.ini", "Kept", ".ini"), std::nullopt) << "nothing to keep";
  EXPECT_FALSE(ini.last_error().empty());
  fs::remove_all(d);
}

}  // namespace
}  // namespace cf

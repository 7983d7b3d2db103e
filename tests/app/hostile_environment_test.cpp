// The real game where the machine is against it: a full disk, a folder it may not write, no
// sound device, no video. It plays on or ends with a clear message, and the save that was there
// before stays byte for byte as it was, and still loads.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "app/script.h"
#include "support/shell.h"

namespace cf {
namespace {

namespace fs = std::filesystem;

using test::Outcome;
using test::slurp;

Outcome sh(const std::string& cmd) { return test::shell(cmd); }

const std::string kGame = "'" CALLFLOOR_BINARY "'";

// Every folder this test process makes is one in a folder of the process's own in the temporary
// one, which goes when the process ends, whatever a case left in it (a folder made read-only
// among them). Nobody must reach into it for the cases run as nobody.
struct ScratchRoot {
  fs::path path = fs::temp_directory_path() / ("callfloor-hostile-" + std::to_string(::getpid()));
  ScratchRoot() {
    fs::remove_all(path);
    fs::create_directories(path);
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  }
  ~ScratchRoot() {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_directory(ec) && !it->is_symlink(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
  }
  ScratchRoot(const ScratchRoot&) = delete;
  ScratchRoot& operator=(const ScratchRoot&) = delete;
};

fs::path fresh_dir(const std::string& name) {
  static const ScratchRoot root;
  const fs::path d = root.path / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// The first year's script as played over a save: NEW GAME asks first, YES answers at the next
// frame, and every later event comes a frame later.
constexpr long long kNewGameFrame = 2;
constexpr double kYesX = 88, kYesY = 240;
std::string over_a_save(const std::string& script) {
  std::istringstream in(script);
  const ScriptResult plan = parse_script(in);
  std::ostringstream out;
  for (ScriptEvent e : plan.events) {
    if (e.frame > kNewGameFrame) ++e.frame;
    out << format_script_event(e) << "\n";
    if (e.frame == kNewGameFrame) {
      ScriptEvent yes;
      yes.frame = kNewGameFrame + 1;
      yes.x = kYesX;
      yes.y = kYesY;
      out << format_script_event(yes) << "\n";
    }
  }
  return out.str();
}

// A new company with an agent on a campaign, past its first month change: the clock saves there.
const std::string& past_a_month_script() {
  static const std::string path = [] {
    const fs::path d = fresh_dir("script");
    const fs::path p = d / "past_a_month.txt";
    std::ofstream(p) << over_a_save(slurp(CALLFLOOR_FIXTURES "/campaign_loop.txt"));
    fs::permissions(d, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    return p.string();
  }();
  return path;
}
const std::string kPastAMonth = "--headless --frames 1300 --seed 5 --script '" + past_a_month_script() + "'";

// A save of a game a little further on than the runs below reach, so that theirs would differ.
const std::string& a_save() {
  static const std::string bytes = [] {
    const fs::path d = fresh_dir("seed");
    const Outcome o =
        sh("cd '" + d.string() + "' && " + kGame +
           " --headless --frames 1300 --seed 6 --script '" CALLFLOOR_FIXTURES "/hire_and_take.txt'");
    std::string s = o.code == 0 ? slurp(d / "Save.ini") : "";
    fs::remove_all(d);
    return s;
  }();
  return bytes;
}

struct Case {
  const char* what;
  std::string before;   // shell commands run in the folder first (may also prefix the run)
  std::string command;  // the game and its arguments
  int code;
  const char* says;
};

// Root writes where permissions forbid, so the read-only folder is tried as nobody. Nobody may not
// reach the checkout (a clone in a private home folder), so the game and the script it plays are
// copied into a folder of the temporary one, open to all; where even that is out of nobody's
// reach, the case steps aside and says so.
struct AsNobody {
  std::string prefix;  // before the command: the user change, empty when not root
  std::string game = kGame;
  std::string past_a_month = kPastAMonth;
  bool runs = true;
  fs::path dir;  // of the copies, if any
};

AsNobody as_nobody() {
  AsNobody n;
  if (::geteuid() != 0) return n;
  n.prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups -- ";
  const fs::path d = n.dir = fresh_dir("nobody");
  std::error_code ec;
  fs::copy_file(CALLFLOOR_BINARY, d / "callfloor", ec);
  fs::copy_file(past_a_month_script(), d / "campaign_loop.txt", ec);
  fs::permissions(d, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec);
  n.game = "'" + (d / "callfloor").string() + "'";
  n.past_a_month = "--headless --frames 1300 --seed 5 --script '" + (d / "campaign_loop.txt").string() + "'";
  n.runs = sh(n.prefix + "cat '" + (d / "campaign_loop.txt").string() + "' >/dev/null && " + n.prefix +
              n.game + " --version >/dev/null")
               .code == 0;
  return n;
}

TEST(HostileEnvironment, PlaysOnOrSaysWhyAndKeepsTheSave) {
  ASSERT_FALSE(a_save().empty());
  const AsNobody nobody = as_nobody();
  const Case cases[] = {
      // A file-size limit stands in for a full disk: the save's write fails (EFBIG, as ENOSPC
      // would), with the signal that would kill the process ignored as a full disk sends none.
      // The run plays on, and its exit status says the save failed.
      {"a full disk", "trap '' XFSZ; ulimit -f 8; ", kGame + " " + kPastAMonth, 4, "could not be saved"},
      {"a read-only folder", "chmod 0555 .; " + nobody.prefix, nobody.game + " " + nobody.past_a_month, 4,
       "could not be saved"},
      {"no sound device", "SDL_AUDIODRIVER=nosuchdevice SDL_VIDEODRIVER=dummy ", kGame + " --timings", 0,
       "no sound"},
      {"no video", "SDL_VIDEODRIVER=nosuchdisplay ", kGame + " --timings", 1, "cannot start the video"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!nobody.runs && std::string(c.what) == "a read-only folder") {
      std::cout << "skipped: a read-only folder (nobody cannot reach " << fs::temp_directory_path().string()
                << " to run the game; tools/hostile_env.sh mounts one instead)\n";
      continue;
    }
    const fs::path d = fresh_dir("case");
    { std::ofstream(d / "Save.ini", std::ios::binary) << a_save(); }
    const Outcome o = sh("cd '" + d.string() + "' && " + c.before + c.command);
    EXPECT_EQ(o.code, c.code) << o.output;
    EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
    fs::permissions(d, fs::perms::owner_all);
    EXPECT_EQ(slurp(d / "Save.ini"), a_save());
    for (const auto& e : fs::directory_iterator(d)) {
      if (e.path().filename() == ".callfloor.lock") continue;  // the game's claim on the folder, kept
      EXPECT_EQ(e.path().extension(), ".ini") << e.path() << " was left behind";
    }
    const Outcome check = sh("cd '" + d.string() + "' && " + kGame + " --save-dir . --check-save");
    EXPECT_EQ(check.code, 0) << check.output;
    fs::remove_all(d);
  }
  if (!nobody.dir.empty()) fs::remove_all(nobody.dir);
}

TEST(HostileEnvironment, AWritableFolderTakesTheNewSave) {
  // The same run where nothing is against it does replace the save: the cases above test a
  // save that was really attempted.
  ASSERT_FALSE(a_save().empty());
  const fs::path d = fresh_dir("plain");
  { std::ofstream(d / "Save.ini", std::ios::binary) << a_save(); }
  const Outcome o = sh("cd '" + d.string() + "' && " + kGame + " " + kPastAMonth);
  EXPECT_EQ(o.code, 0) << o.output;
  EXPECT_NE(slurp(d / "Save.ini"), a_save());
  fs::remove_all(d);
}

TEST(CheckSave, FindsAWholeSaveAndRefusesAnyOtherWithoutTouchingIt) {
  ASSERT_FALSE(a_save().empty());
  const std::string& whole = a_save();
  struct Check {
    const char* what;
    std::string file;  // empty: no file at all
    int code;
    const char* says;
  };
  const Check checks[] = {
      {"a whole save", whole, 0, "is whole and loads"},
      {"no save", "", 1, "there is no saved game"},
      {"cut in its middle", whole.substr(0, whole.size() / 2), 1, "the saved game is damaged: staff"},
      {"cut before its settings", whole.substr(0, whole.find("[Settings]")), 1,
       "the saved game is damaged: Tutorial is missing"},
      {"its last line cut", whole.substr(0, whole.rfind("Music")), 1,
       "the saved game is damaged: Music is missing"},
      {"junk", std::string(3000, '\x7f'), 1, "the saved game is damaged: roomname is missing"},
      {"its money not a number",
       [&] {
         std::string s = whole;
         const auto at = s.find("player0 = ");
         s.insert(at + 10, "x");
         return s;
       }(),
       1, "the saved game is damaged: player0 is not a value the game writes"},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(c.what);
    const fs::path d = fresh_dir("check");
    if (!c.file.empty()) std::ofstream(d / "Save.ini", std::ios::binary) << c.file;
    const Outcome o = sh("cd '" + d.string() + "' && " + kGame + " --save-dir . --check-save");
    EXPECT_EQ(o.code, c.code) << o.output;
    EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
    if (!c.file.empty()) {
      EXPECT_EQ(slurp(d / "Save.ini"), c.file);
    }
    fs::remove_all(d);
  }
}

TEST(CheckSave, AnEmptyCompanySavedBelowTheMoneyFloorLoadsByEveryWay) {
  // The month's rent can take a company with nobody employed below the money floor, and the save
  // is made then; its first frame of play gives the floor's money, which the check must not take
  // for a load that lost the money.
  const fs::path d = fresh_dir("floor");
  { std::ofstream(d / "quit.txt") << "5 click 128 215\n60 quit\n60 end\n"; }
  ASSERT_EQ(sh("cd '" + d.string() + "' && " + kGame + " --headless --seed 1 --script quit.txt").code, 0);
  std::string s = slurp(d / "Save.ini");
  for (const auto& [key, value] : {std::pair{"player0 = ", "200"}, std::pair{"Tutorial = ", "0"}}) {
    const auto at = s.find(key);
    ASSERT_NE(at, std::string::npos) << key;
    const auto end = s.find('\n', at);
    s.replace(at + std::string(key).size(), end - at - std::string(key).size(), value);
  }
  { std::ofstream(d / "Save.ini", std::ios::binary) << s; }
  { std::ofstream(d / "Save-1999-04.ini", std::ios::binary) << s; }
  const Outcome check = sh("cd '" + d.string() + "' && " + kGame + " --save-dir . --check-save");
  EXPECT_EQ(check.code, 0) << check.output;
  const Outcome load =
      sh("cd '" + d.string() + "' && " + kGame + " --save-dir . --check-save --load Save-1999-04.ini");
  EXPECT_EQ(load.code, 0) << load.output;
  fs::remove_all(d);
}

// Every file under a folder, as paths relative to it.
std::set<std::string> files_under(const fs::path& d) {
  std::set<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(d))
    if (!e.is_directory()) out.insert(fs::relative(e.path(), d).string());
  return out;
}

// A player's game (the window's way of saving, played headless with --player-saves) started from
// a working directory that is not its own: the save and its backups go to the data folder under
// HOME, nothing anywhere else.
TEST(SaveHome, APlayersGameSavesInTheDataFolderAndNothingElsewhere) {
  const fs::path home = fresh_dir("home"), cwd = fresh_dir("cwd");
  const std::string run =
      "cd '" + cwd.string() + "' && env -u XDG_DATA_HOME HOME='" + home.string() + "' " + kGame +
      " --player-saves --headless --frames 4000 --seed 5 --script '" CALLFLOOR_FIXTURES "/campaign_loop.txt'";
  const Outcome o = sh(run);
  ASSERT_EQ(o.code, 0) << o.output;
  EXPECT_TRUE(files_under(cwd).empty()) << "the working directory is left alone";
  const std::set<std::string> kept = files_under(home);
  EXPECT_EQ(kept, (std::set<std::string>{".local/share/callfloor/Save.ini",
                                         ".local/share/callfloor/backups/Save-1999-05.ini",
                                         ".local/share/callfloor/backups/Save-1999-06.ini"}));
  EXPECT_EQ(sh(kGame + " --save-dir '" + (home / ".local/share/callfloor").string() + "' --check-save").code,
            0);
  EXPECT_EQ(fs::status(home / ".local/share/callfloor").permissions() & fs::perms::all, fs::perms::owner_all)
      << "the player's own, as SDL makes it";
  fs::remove_all(home);
  fs::remove_all(cwd);
}

// A save an earlier build left in the working directory comes along to the data folder once,
// copied: the original stays, the game says so, and a second start finds its own save there.
TEST(SaveHome, AnOldSaveInTheWorkingDirectoryIsCopiedHomeOnce) {
  ASSERT_FALSE(a_save().empty());
  const fs::path home = fresh_dir("oldhome"), cwd = fresh_dir("oldcwd");
  { std::ofstream(cwd / "Save.ini", std::ios::binary) << a_save(); }
  const fs::path data = home / "data" / "callfloor";
  const std::string run = "cd '" + cwd.string() + "' && env HOME=/nonexistent XDG_DATA_HOME='" +
                          (home / "data").string() + "' " + kGame + " --player-saves --headless --frames 5";
  Outcome o = sh(run);
  ASSERT_EQ(o.code, 0) << o.output;
  EXPECT_NE(o.output.find("the save in the working folder was copied to " + data.string()), std::string::npos)
      << o.output;
  EXPECT_EQ(slurp(data / "Save.ini"), a_save());
  EXPECT_EQ(slurp(cwd / "Save.ini"), a_save()) << "copied, not moved";
  { std::ofstream(cwd / "Save.ini", std::ios::binary) << "an older game"; }
  o = sh(run);
  EXPECT_EQ(o.output.find("copied"), std::string::npos) << "once: " << o.output;
  EXPECT_EQ(slurp(data / "Save.ini"), a_save()) << "the data folder's own save is never replaced";
  fs::remove_all(home);
  fs::remove_all(cwd);
}

// An old save that would not load, or is not the old game's plain file, is not brought along: the
// game says why, and the data folder stays without a save (NEW GAME there asks about nothing).
TEST(SaveHome, AnOldSaveThatWouldNotLoadIsNotCopiedAndTheGameSaysWhy) {
  ASSERT_FALSE(a_save().empty());
  const struct {
    const char* what;
    std::string make;  // shell commands in the working folder
    const char* says;
    bool not_as_root;
  } cases[] = {
      {"junk", "printf 'not a save' >Save.ini", "the saved game is damaged: roomname is missing", false},
      {"cut short", "head -c 2000 kept.ini >Save.ini", "the saved game is damaged: ", false},
      {"a link to a save", "ln -s kept.ini Save.ini", "it is a link", false},
      {"a FIFO", "mkfifo Save.ini", "is not a plain file", false},
      {"unreadable", "cp kept.ini Save.ini && chmod 000 Save.ini", "cannot be opened", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.not_as_root && ::geteuid() == 0) {
      std::cout << "skipped: " << c.what << " (root reads any file)\n";
      continue;
    }
    const fs::path home = fresh_dir("badold"), cwd = fresh_dir("badoldcwd");
    { std::ofstream(cwd / "kept.ini", std::ios::binary) << a_save(); }
    const Outcome o =
        sh("cd '" + cwd.string() + "' && " + c.make + " && timeout 20 env HOME=/nonexistent XDG_DATA_HOME='" +
           home.string() + "' " + kGame + " --player-saves --headless --frames 5");
    EXPECT_EQ(o.code, 0) << o.output;
    EXPECT_NE(o.output.find("was not copied to " + (home / "callfloor").string()), std::string::npos)
        << o.output;
    EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
    EXPECT_TRUE(files_under(home).empty()) << "nothing in the data folder";
    fs::remove_all(home);
    fs::remove_all(cwd);
  }
}

// Without a usable data folder the game saves in the working directory, and says why.
TEST(SaveHome, WithoutAUsableDataFolderTheWorkingDirectorySaysSo) {
  const struct {
    const char* what;
    std::string env;
    const char* says;
  } cases[] = {
      {"HOME unset", "env -u HOME -u XDG_DATA_HOME", "neither XDG_DATA_HOME nor HOME names a folder"},
      {"HOME empty", "env -u XDG_DATA_HOME HOME=", "neither XDG_DATA_HOME nor HOME names a folder"},
      {"HOME relative", "env -u XDG_DATA_HOME HOME=some/where",
       "neither XDG_DATA_HOME nor HOME names a folder"},
      {"HOME a file", "env -u XDG_DATA_HOME HOME=/dev/null",
       "the data folder /dev/null/.local/share/callfloor cannot be made"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path cwd = fresh_dir("nohome");
    const Outcome o =
        sh("cd '" + cwd.string() + "' && " + c.env + " " + kGame + " --player-saves " + kPastAMonth);
    EXPECT_EQ(o.code, 0) << o.output;
    EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("the game saves in the working folder"), std::string::npos) << o.output;
    EXPECT_TRUE(fs::exists(cwd / "Save.ini"));
    fs::remove_all(cwd);
  }
}

// A headless run whose save failed says so in its exit status and its dump; one that saved well
// dumps as it always has.
TEST(HostileEnvironment, AFailedSaveIsInTheExitStatusAndTheDump) {
  const fs::path d = fresh_dir("claimed");
  const Outcome well = sh("cd '" + d.string() + "' && " + kGame + " " + kPastAMonth + " --dump d.json");
  ASSERT_EQ(well.code, 0) << well.output;
  EXPECT_EQ(slurp(d / "d.json").find("\"save_failed\""), std::string::npos);
  // Another game holds the folder: this one plays on but may not save.
  const int held = ::open((d / ".callfloor.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  const Outcome o = sh("cd '" + d.string() + "' && " + kGame + " " + kPastAMonth + " --dump d.json");
  // The same, left from the title: the first Escape on it stays, since its save failed; the next
  // one leaves, and the exit status says the game was not kept.
  {
    std::ofstream(d / "leave.txt") << slurp(past_a_month_script())
                                   << "1290 key 27\n1291 key 27\n1292 key 27\n";
  }
  const Outcome left = sh("cd '" + d.string() + "' && " + kGame +
                          " --headless --frames 1300 --seed 5 --script leave.txt --dump left.json");
  ::close(held);
  EXPECT_EQ(o.code, 4) << o.output;
  const std::string dump = slurp(d / "d.json");
  EXPECT_NE(dump.find("\"save_failed\""), std::string::npos);
  EXPECT_NE(dump.find("another game"), std::string::npos) << "the reason is in the dump";
  EXPECT_EQ(left.code, 4) << left.output;
  EXPECT_NE(slurp(d / "left.json").find("\"frame\": 1292"), std::string::npos)
      << "it left at the second Escape";
  fs::remove_all(d);
}

// A lock the game cannot take is no lock: two games playing on without it would take turns
// writing one save. Each game started there plays on, says it does not save there, and leaves the
// save alone — two at once here, so that neither could save.
TEST(HostileEnvironment, ALockThatCannotBeTakenLetsNoGameSave) {
  ASSERT_FALSE(a_save().empty());
  const struct {
    const char* what;
    std::string make;  // shell commands in the folder
    const char* says;
    bool root_only;
  } cases[] = {
      {"a folder", "mkdir .callfloor.lock", "is a folder", false},
      {"a link", "ln -s not-a-lock .callfloor.lock", "is a link", false},
      {"another user's file",
       ": >.callfloor.lock && chmod 666 .callfloor.lock && chown 65534 .callfloor.lock",
       "belongs to another user", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.root_only && ::geteuid() != 0) {
      std::cout << "skipped: " << c.what << " (only root can give a file away)\n";
      continue;
    }
    const fs::path d = fresh_dir("lock");
    { std::ofstream(d / "Save.ini", std::ios::binary) << a_save(); }
    const std::string one = kGame + " " + kPastAMonth;
    const Outcome o =
        sh("cd '" + d.string() + "' && " + c.make + " && { " + one + " >a.out 2>&1; echo $? >a.code; } & " +
           "cd '" + d.string() + "' && { " + one + " >b.out 2>&1; echo $? >b.code; }; wait");
    ASSERT_EQ(o.code, 0) << o.output;
    for (const char* run : {"a", "b"}) {
      const std::string out = slurp(d / (std::string(run) + ".out"));
      EXPECT_EQ(slurp(d / (std::string(run) + ".code")), "4\n") << out;
      EXPECT_NE(out.find(c.says), std::string::npos) << out;
      EXPECT_NE(out.find("does not save"), std::string::npos) << out;
    }
    EXPECT_EQ(slurp(d / "Save.ini"), a_save()) << "no game saved";
    fs::remove_all(d);
  }
}

// Without a display SDL would fall back to a driver that shows nothing, and the game would run
// unseen for ever, holding its folder. It ends at once instead, before it makes or claims anything.
TEST(HostileEnvironment, AWindowWithoutADisplayEndsAtOnceMakingNothing) {
  const fs::path home = fresh_dir("nodisplay");
  const auto start = std::chrono::steady_clock::now();
  const Outcome o =
      sh("cd '" + home.string() +
         "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR -u XDG_DATA_HOME "
         "-u XDG_CONFIG_HOME HOME='" +
         home.string() + "' timeout 10 " + kGame);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(o.code, 1) << o.output;
  EXPECT_NE(o.output.find("no display"), std::string::npos) << o.output;
  EXPECT_LT(seconds, 1.0);
  EXPECT_TRUE(files_under(home).empty()) << "no folder, no lock, no settings";
  fs::remove_all(home);
}

// A Save.ini that is not a plain file (a FIFO here, which a plain open would wait on for ever) is
// refused at once, wherever the game reads it.
TEST(HostileEnvironment, ASaveThatIsAFifoIsRefusedWithoutWaiting) {
  const fs::path d = fresh_dir("fifo");
  ASSERT_EQ(::mkfifo((d / "Save.ini").c_str(), 0644), 0);
  const struct {
    const char* what;
    std::string args;
    int code;
    const char* says;
  } cases[] = {
      {"--check-save", "--save-dir . --check-save", 1, "not a plain file"},
      {"--load", "--load Save.ini --headless --frames 5", 1, "not a plain file"},
      {"the monkey", "--headless --monkey --frames 50 --seed 1", 2, "not a plain file"},
      // The title's LOAD slot is pressed over it (the monkey presses it too).
      {"a run from the title", "--headless --frames 40 --seed 1", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome o = sh("cd '" + d.string() + "' && timeout 20 " + kGame + " " + c.args);
    EXPECT_EQ(o.code, c.code) << o.output;
    EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
    EXPECT_EQ(fs::status(d / "Save.ini").type(), fs::file_type::fifo);
  }
  fs::remove_all(d);
}

// What saves cut short by a kill left (their new files, named by the process that made them) is
// cleared by the next game to take the folder; a live game's file stays. A run that saves nothing
// leaves the folder as it found it, with no claim behind.
TEST(HostileEnvironment, NoLeftoverOfADeadGameOutlivesTheNextStart) {
  const fs::path d = fresh_dir("leftovers");
  const Outcome dead = sh("sh -c 'echo $$'");
  ASSERT_EQ(dead.code, 0);
  const std::string pid = dead.output.substr(0, dead.output.find('\n'));
  const std::string left = ".Save.ini." + pid + "-0123456789abcdef-0.tmp";
  const std::string mine = ".Save.ini." + std::to_string(::getpid()) + "-0123456789abcdef-0.tmp";
  { std::ofstream(d / left) << "cut short"; }
  { std::ofstream(d / mine) << "a live game's"; }
  const Outcome o = sh("cd '" + d.string() + "' && " + kGame + " --headless --frames 5");
  EXPECT_EQ(o.code, 0) << o.output;
  EXPECT_EQ(files_under(d), std::set<std::string>{mine});
  fs::remove_all(d);
}

}  // namespace
}  // namespace cf

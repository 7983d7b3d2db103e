// The command line and the headless runner, run as the real binary.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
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

// Runs the binary inside the given folder, so relative file names, and the save when no other
// folder is named, land there. The arguments are pasted into a shell line as they are: quotes,
// $PWD and $(...) work, and a caller must quote what the shell would split. The outcome's text
// holds standard error as well as standard output.
Outcome run(const std::string& args, const fs::path& cwd) {
  return test::shell("cd '" + cwd.string() + "' && '" CALLFLOOR_BINARY "' " + args);
}

// Gives each test an empty folder of its own, named after the test and the process so that tests
// run in parallel do not meet. It is cleared on the way in as well as on the way out, since a run
// that was killed never reaches TearDown.
class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("callfloor-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
            "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The stream is a temporary, so the file is closed at the end of the statement and is complete
  // before the binary reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  fs::path dir_;
};

TEST_F(Cli, DumpHoldsTheStartState) {
  Outcome r = run("--headless --frames 10 --dump d.json", dir_);
  ASSERT_EQ(r.code, 0) << r.output;
  const auto d = nlohmann::json::parse(slurp(dir_ / "d.json"));
  EXPECT_EQ(d["frame"], 10);
  EXPECT_EQ(d["room"], "rm_00");
  for (const char* g :
       {"g_pause", "maxStaff", "g_daysInAMonth", "g_stage", "G_MAX_STAGES", "g_continue",
        "g_setting_tutorial", "g_setting_music", "g_fail", "g_critFail", "g_success", "g_critSuccess"})
    EXPECT_TRUE(d["globals"].contains(g)) << g;
  EXPECT_EQ(d["globals"]["maxStaff"], 2);
  EXPECT_EQ(d["globals"]["g_daysInAMonth"], 300);
  EXPECT_EQ(d["globals"]["G_MAX_STAGES"], 9);
  // Counts by adding the comparisons, so that a second control or main instance fails the test
  // just as a missing one does.
  int controls = 0, menus = 0;
  for (const auto& i : d["instances"]) {
    controls += i["object"] == "control";
    menus += i["object"] == "main";
    EXPECT_EQ(i["alarms"].size(), 12u);
    EXPECT_EQ(i["bbox"].size(), 4u);
  }
  EXPECT_EQ(controls, 1);
  EXPECT_EQ(menus, 1);
  const auto& staff = d["tables"]["ga_staff"];
  ASSERT_EQ(staff.size(), 8u);
  EXPECT_EQ(staff[0].size(), 100u);
  // Nobody is hired at the start, so row 3 shows what an unfilled row looks like: empty text in
  // columns 0 and 25, -1 in column 2 and 0 in column 40. The types matter too, because an empty
  // text and a zero are different values in JSON.
  EXPECT_EQ(staff[3][0], "");
  EXPECT_EQ(staff[3][25], "");
  EXPECT_EQ(staff[3][2], -1);
  EXPECT_EQ(staff[3][40], 0);
  const auto& cx = d["tables"]["ga_cx"];
  ASSERT_EQ(cx.size(), 38u);
  EXPECT_EQ(cx[37][5], 150);
  EXPECT_EQ(cx[33][6], 30);
  EXPECT_TRUE(d["assets"]["sprites"].contains("spr_button"));
  EXPECT_TRUE(d["assets"]["sprites"]["spr_button"].contains("id"));
  EXPECT_EQ(d["assets"]["fonts"].size(), 5u);
  EXPECT_FALSE(d["assets"]["sounds"].empty());
  EXPECT_TRUE(d["sounds"]["playing"].is_array());
  EXPECT_TRUE(d["draw"].is_array());
}

TEST_F(Cli, SameSeedAndScriptGiveTheSameDumpByteForByte) {
  // Mixes clicks, keys, comments, a blank line and two events on one frame, so the comparison
  // covers the script's reading and its order as well as the seed.
  write("s.txt",
        "# a comment\n2 click 128 217  # new game\n3 click 20 57\n5 key 49   # trailing comment\n"
        "5 key 27\n\n8 click 100 200\n");
  Outcome a = run("--headless --frames 40 --seed 7 --script s.txt --dump a.json", dir_);
  Outcome b = run("--headless --frames 40 --seed 7 --script s.txt --dump b.json", dir_);
  ASSERT_EQ(a.code, 0) << a.output;
  ASSERT_EQ(b.code, 0) << b.output;
  EXPECT_EQ(slurp(dir_ / "a.json"), slurp(dir_ / "b.json"));
  const auto d = nlohmann::json::parse(slurp(dir_ / "a.json"));
  // Two runs that both ignored the script would also give equal dumps, so one effect of it is
  // checked by itself.
  EXPECT_EQ(d["globals"]["g_continue"], 1) << "the Escape on frame 5 was applied";
}

TEST_F(Cli, EveryUsageErrorExitsTwoWithOneLineAndNothingElseHappens) {
  write("bad.txt", "1 key 27\n2 jump 3 4\n");
  write("badframe.txt", "0 key 27\n");
  write("farframe.txt", "1000000001 key 27\n1000000001 end\n");
  write("ok.txt", "1 key 27\n");
  struct Case {
    std::string args;
    std::string message;
  };
  // Each message is a part of the line that must appear. Where it is just an option's name, the
  // case checks that the right option is blamed and leaves the wording free. The cases share one
  // folder, so a file that one of them wrongly makes also fails those after it.
  for (const Case& c : {
           // What the parser itself refuses, where CLI11's own codes (105, 109, 114) used to leak.
           Case{"--bogus", "unknown option or argument: --bogus"},
           Case{"stray", "unknown option or argument: stray"},
           Case{"--scale 99", "--scale: \"99\" is not a whole number from 1 to 16"},
           Case{"--scale 0", "--scale"},
           Case{"--scale 1.5", "--scale"},
           Case{"--scale", "--scale needs a value: N"},
           Case{"--dump d.json --headless --frames", "--frames needs a value: N"},
           Case{"--headless --frames -3 --dump d.json",
                "--frames: \"-3\" is not a whole number from 0 to 1000000000"},
           Case{"--headless --frames 1000000001 --dump d.json", "--frames: \"1000000001\""},
           Case{"--headless --frames 1e3 --dump d.json", "--frames"},
           Case{"--headless --frames 2.5 --dump d.json", "--frames"},
           Case{"--headless --frames 1 --seed 1.5 --dump d.json", "--seed: \"1.5\""},
           Case{"--headless --frames 1 --seed 99999999999999999999999 --dump d.json", "--seed"},
           Case{"--headless --frames many --dump d.json", "--frames"},
           Case{"--headless --frames 1 --frames 2 --dump d.json", "--frames is given more than once"},
           Case{"--headless --frames 1 --seed -1 --dump d.json", "--seed: \"-1\""},
           Case{"--headless --frames 1 --seed 18446744073709551616 --dump d.json", "--seed"},
           Case{"--ad-id", "--ad-id needs a value: ID"},
           Case{"--autoplay 0", "--autoplay"},
           Case{"--autoplay 1 --jobs 0", "--jobs"},
           // An argument's newline cannot make a second line.
           Case{"\"$(printf 'two\\nlines')\"", "two?lines"},
           // Options that do not go together.
           Case{"--autoplay 3 --strategy bold", "unknown strategy \"bold\""},
           Case{"--games 4", "need --autoplay YEARS"},
           // An empty name for any file or folder.
           Case{"--save-dir ''", "--save-dir: needs a folder, not an empty name"},
           Case{"--headless --frames 5 --save-dir '' --dump d.json", "--save-dir: needs a folder"},
           Case{"--headless --frames 5 --script '' --dump d.json", "--script: needs a file"},
           Case{"--headless --frames 5 --dump ''", "--dump: needs a file"},
           Case{"--headless --frames 5 --screenshot '' --dump d.json", "--screenshot: needs a file"},
           Case{"--load '' --headless --frames 5 --dump d.json", "--load: needs a file"},
           Case{"--record ''", "--record: needs a file"},
           Case{"--headless --monkey --frames 5 --monkey-script '' --dump d.json",
                "--monkey-script: needs a file"},
           Case{"--autoplay 1 --out ''", "--out: needs a folder"},
           Case{"--export-assets ''", "--export-assets: needs a folder"},
           Case{"--load s.ini --autoplay 1", "--autoplay runs on its own"},
           Case{"--player-saves", "need --headless"},
           Case{"--headless --frames 5 --record r.txt --dump d.json", "for a window session"},
           Case{"--headless --dump d.json", "--frames"},
           Case{"--frames 4 --dump d.json", "--headless"},
           Case{"--headless --monkey --frames 5 --script bad.txt --dump d.json", "cannot take a --script"},
           Case{"--headless --monkey --frames 5 --load s.ini --dump d.json", "cannot take --load"},
           Case{"--monkey --dump d.json", "--headless"},
           Case{"--check-invariants --dump d.json", "--headless"},
           Case{"--headless --monkey --dump d.json", "--frames"},
           // "--name=" gives an empty value, never the next argument; a flag takes no value at all.
           Case{"--save-dir= --headless --frames 1 --dump d.json",
                "--save-dir needs a value: DIR (\"--save-dir=\" gives none)"},
           Case{"--headless --frames= --dump d.json", "--frames needs a value: N"},
           Case{"--scale= 3 --headless --frames 1 --dump d.json", "--scale needs a value: N"},
           Case{"--ad-id= --headless --frames 1 --dump d.json", "--ad-id needs a value: ID"},
           Case{"--headless --frames 1 --dump= d.json", "--dump needs a value: FILE"},
           Case{"--headless=1 --frames 1 --dump d.json", "--headless takes no value: \"--headless=1\""},
           Case{"--headless --frames 1 --timings=0 --dump d.json", "--timings takes no value"},
           Case{"--fullscreen=true --headless --frames 1 --dump d.json", "--fullscreen takes no value"},
           Case{"--help=1", "--help takes no value"},
           Case{"--version=", "--version takes no value"},
           Case{"--headless --frames 1 --dump d.json -- --scale=", "unknown option or argument: --scale="},
           // Files named on the command line that cannot be used.
           Case{"--headless --frames 5 --script missing.txt --dump d.json", "cannot read"},
           Case{"--headless --frames 5 --script bad.txt --dump d.json", "line 2"},
           Case{"--headless --frames 5 --script badframe.txt --dump d.json", "line 1"},
           Case{"--headless --script farframe.txt --dump d.json",
                "line 1: the frame must be a whole number from 1 to 1000000000"},
           Case{"--headless --monkey --frames 5 --monkey-script no-such-dir/m.txt --dump d.json",
                "cannot write the monkey's script"},
           // The dump and the screenshot are judged before the run, not after it.
           Case{"--headless --frames 5 --dump no-such-dir/d.json",
                "cannot write the dump \"no-such-dir/d.json\""},
           Case{"--headless --frames 5 --dump bad.txt/d.json", "cannot write the dump"},
           Case{"--headless --frames 5 --dump d.json --screenshot no-such-dir/s.png",
                "cannot write the screenshot \"no-such-dir/s.png\""},
           // Nor may they overwrite what the run reads or keeps.
           Case{"--headless --frames 5 --dump Save.ini",
                "cannot write the dump \"Save.ini\": it is the saved game"},
           Case{"--headless --frames 5 --screenshot \"$PWD/Save.ini\" --dump d.json",
                "/Save.ini\": it is the saved game"},
           Case{"--headless --frames 5 --script ok.txt --dump ./ok.txt", "it is the script the run plays"},
           Case{"--headless --frames 5 --dump d.json --screenshot d.json",
                "the screenshot \"d.json\": it is the dump"},
           // Judged before the saves folder is made: a refused run makes none.
           Case{"--headless --frames 5 --script bad.txt --save-dir new/saves --dump d.json", "line 2"},
           Case{"--headless --monkey --frames 5 --monkey-script no-such-dir/m.txt --save-dir new/saves",
                "cannot write the monkey's script"},
       }) {
    SCOPED_TRACE(c.args);
    // Standard error goes to a file of its own because the shell helper returns both streams as
    // one text, and here one must be empty while the other holds the message.
    const Outcome r =
        test::shell("cd '" + dir_.string() + "' && { '" CALLFLOOR_BINARY "' " + c.args + " 2>err.txt; }");
    const std::string err = slurp(dir_ / "err.txt");
    EXPECT_EQ(r.code, 2) << err;
    EXPECT_EQ(r.output, "") << "nothing on standard output";
    EXPECT_TRUE(err.starts_with("callfloor: ")) << err;
    // Together with the check for a newline at the end, one newline in all means exactly one line:
    // nothing may follow it, and an argument that holds a newline must not have split it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(err.ends_with("\n")) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir_ / "d.json")) << "a refused run dumps nothing";
    // Nor makes anything else: no save, no claim on the folder, no file of an empty name's choosing.
    for (const auto& e : fs::directory_iterator(dir_)) {
      const std::string n = e.path().filename().string();
      // The scripts written above and err.txt all end in .txt, so this lets them through and
      // catches a Save.ini, a dump, a screenshot or the folder "new" that a refused run should not
      // have made.
      EXPECT_TRUE(n == "err.txt" || n.ends_with(".txt")) << n << " was made";
    }
  }
}

// The files a folder holds, by name.
std::set<std::string> names_in(const fs::path& d) {
  std::set<std::string> out;
  // Looks at one level and takes folders and hidden files as well, so an empty set means that
  // nothing at all was made.
  for (const auto& e : fs::directory_iterator(d)) out.insert(e.path().filename().string());
  return out;
}

// --load starts in play from any save file, judged as the title's load judges it; the file is only
// read, and the game saves into its own folder at its next month. A file that cannot be loaded
// is refused before anything is made.
TEST_F(Cli, LoadStartsInPlayFromAnySaveAndRefusesABadOneMakingNothing) {
  fs::create_directories(dir_ / "made");
  // Plays a real game to get a real save. A month is about 1200 frames, so 1300 pass the first
  // change of month, when the game writes Save.ini.
  ASSERT_EQ(run("--headless --frames 1300 --seed 6 --script '" CALLFLOOR_FIXTURES "/hire_and_take.txt'",
                dir_ / "made")
                .code,
            0);
  fs::create_directories(dir_ / "elsewhere");
  // With the guide turned off, so that nothing holds the game once it is loaded.
  std::string file = slurp(dir_ / "made" / "Save.ini");
  // Must stop the test if the text is missing: replace() throws when it is given npos as its
  // position. The 12 below is the length of "Tutorial = 1".
  ASSERT_NE(file.find("Tutorial = 1"), std::string::npos);
  file.replace(file.find("Tutorial = 1"), 12, "Tutorial = 0");
  { std::ofstream(dir_ / "elsewhere" / "Save-1999-04.ini", std::ios::binary) << file; }
  // Cuts out the text between "player0 = ", which is 10 characters long, and the end of its line:
  // "player0 = 450" would give "450". It is later compared with the dump as text, so both must
  // write the number in the same way.
  const std::string money = file.substr(
      file.find("player0 = ") + 10, file.find('\n', file.find("player0 = ")) - file.find("player0 = ") - 10);

  fs::create_directories(dir_ / "play");
  // The file lies outside the run's own folder and under a name other than Save.ini, so the run
  // can find it only through --load.
  Outcome r = run("--headless --frames 2 --load ../elsewhere/Save-1999-04.ini --dump d.json", dir_ / "play");
  ASSERT_EQ(r.code, 0) << r.output;
  const auto d = nlohmann::json::parse(slurp(dir_ / "play" / "d.json"));
  for (const auto& i : d["instances"]) EXPECT_NE(i["object"], "title_screen") << "the run starts in play";
  EXPECT_EQ(d["room"], "rm_00") << "the office the file holds";
  EXPECT_EQ(d["globals"]["g_pause"], 0) << "and in play";
  EXPECT_EQ(d["tables"]["ga_player"][0][0].dump(), money);
  EXPECT_FALSE(fs::exists(dir_ / "play" / "Save.ini")) << "nothing saved before the month turns";
  // Long enough to cross a month again, this time from the loaded game. The save must appear in
  // the folder of the run while the loaded file keeps its bytes.
  r = run("--headless --frames 1300 --load ../elsewhere/Save-1999-04.ini", dir_ / "play");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(fs::exists(dir_ / "play" / "Save.ini")) << "the next month saves into the run's own folder";
  EXPECT_EQ(slurp(dir_ / "elsewhere" / "Save-1999-04.ini"), file) << "the loaded file is only read";
  EXPECT_EQ(run("--save-dir play --check-save --load elsewhere/Save-1999-04.ini", dir_).code, 0);
  // A dump named as the loaded file would put JSON where the save was: refused before the run.
  r = run("--headless --frames 2 --load ../elsewhere/Save-1999-04.ini --dump ../elsewhere/Save-1999-04.ini",
          dir_ / "play");
  // Exit 2 because the command line contradicts itself: the file is a good save, but it is named
  // for reading and for writing at once.
  EXPECT_EQ(r.code, 2) << r.output;
  EXPECT_NE(r.output.find("it is the save the run starts from"), std::string::npos) << r.output;

  // Refused: nothing made, the file as it was, the same word as the title's, exit 1.
  fs::create_directories(dir_ / "refused");
  std::string spoilt = file;
  // Puts a letter before the number, so 450 would become x450. The rest of the file stays as it
  // was, so the message has to name player0 and no other value.
  spoilt.insert(spoilt.find("player0 = ") + 10, "x");
  { std::ofstream(dir_ / "elsewhere" / "bad.ini", std::ios::binary) << spoilt; }
  // A headless run and two window runs, the last with a file that does not exist. The window runs
  // must be refused as well, and end by themselves, or the test would wait for them.
  for (const std::string args : {"--headless --frames 5 --dump d.json --load ../elsewhere/bad.ini",
                                 "--load ../elsewhere/bad.ini", "--load ../elsewhere/none.ini"}) {
    SCOPED_TRACE(args);
    // Names a saves folder that does not exist yet, so making it before the file is judged would
    // show in the listing below.
    r = run(args + " --save-dir saves", dir_ / "refused");
    // Exit 1 and not 2: the command line is well formed, and it is the file it names that cannot
    // be played.
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find(args.find("none") == std::string::npos
                                ? "the saved game is damaged: player0 is not a value the game writes"
                                : "there is no saved game"),
              std::string::npos)
        << r.output;
    EXPECT_TRUE(names_in(dir_ / "refused").empty()) << "nothing is made";
  }
  EXPECT_EQ(slurp(dir_ / "elsewhere" / "bad.ini"), spoilt);
}

// An option's value may follow "=", as the help does not say but every tool allows.
TEST_F(Cli, AValueAfterAnEqualsSignIsTheOptionsValue) {
  // The dump's name and its frame show that two of the values were taken. For --seed this shows no
  // more than that the form is accepted.
  const Outcome r = run("--headless --frames=3 --seed=5 --dump=d.json", dir_);
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(nlohmann::json::parse(slurp(dir_ / "d.json"))["frame"], 3);
}

// Text written for the player that cannot reach its file is a failure, not a success: a full disk
// gives exit 1 and says so on standard error.
TEST_F(Cli, HelpVersionAndTheManualWrittenToAFullDiskExitOne) {
  // On Linux a write to /dev/full fails as on a disk with no space left. Other systems may lack
  // the device, and there the test is skipped.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  struct Case {
    std::string command, message;
  };
  // Text this short can wait in the stream's buffer, so the failure may show only when it is
  // flushed. An exit code settled before that would report success. The manual tool opens the
  // device itself, by name, while the other two write to a redirected standard output.
  for (const Case& c :
       {Case{"'" CALLFLOOR_BINARY "' --help >/dev/full", "callfloor: cannot write the help"},
        Case{"'" CALLFLOOR_BINARY "' --version >/dev/full", "callfloor: cannot write the version"},
        Case{"'" CALLFLOOR_MANUAL_TOOL "' 2000-01-01 /dev/full", "cannot write /dev/full"}}) {
    SCOPED_TRACE(c.command);
    const Outcome r = test::shell("cd '" + dir_.string() + "' && { " + c.command + " 2>err.txt; }");
    const std::string err = slurp(dir_ / "err.txt");
    EXPECT_EQ(r.code, 1) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST_F(Cli, HelpGroupsThePlayersOptionsAndVersionNamesTheLicence) {
  const Outcome h = run("--help", dir_);
  ASSERT_EQ(h.code, 0) << h.output;
  // The newlines on both sides make each heading match as a whole line, so the same words inside
  // an option's description are not mistaken for it.
  const std::size_t play = h.output.find("\nPlay:\n"), files = h.output.find("\nSaves and files:\n"),
                    tools = h.output.find("\nTesting and tools:\n");
  ASSERT_NE(play, std::string::npos) << h.output;
  EXPECT_LT(play, files) << h.output;
  EXPECT_LT(files, tools) << h.output;
  // npos is the largest value, so a missing middle heading already fails the comparison with the
  // last one. A missing last heading would pass it, which is why that one is checked by itself.
  EXPECT_NE(tools, std::string::npos) << h.output;
  EXPECT_LT(h.output.find("--scale N"), files) << "--scale is under Play";
  // A missing option would give npos and pass this comparison, so the loop below also checks that
  // the text is there.
  EXPECT_GT(h.output.find("--save-dir DIR"), files) << "--save-dir is under Saves and files";
  for (const char* path : {"--save-dir DIR", "--record FILE", "--script FILE", "--dump FILE",
                           "--screenshot FILE", "--monkey-script FILE", "--export-assets DIR", "--out DIR"})
    EXPECT_NE(h.output.find(path), std::string::npos) << path;
  EXPECT_EQ(h.output.find("ad-id"), std::string::npos)
      << "the advertising identifier is not the player's business";
  EXPECT_EQ(h.output.find("TEXT"), std::string::npos) << "no CLI11 type names";
  std::istringstream lines(h.output);
  // Keeps the help within a terminal 80 columns wide. The size counts bytes, so a character
  // outside ASCII would count more than once.
  for (std::string l; std::getline(lines, l);) EXPECT_LE(l.size(), 80u) << l;

  const Outcome v = run("--version", dir_);
  EXPECT_EQ(v.code, 0);
  EXPECT_TRUE(v.output.starts_with("callfloor " CALLFLOOR_VERSION "\n")) << v.output;
  EXPECT_NE(v.output.find("MIT License"), std::string::npos) << v.output;
}

TEST(Script, ParsesEventsInFrameOrderKeepingFileOrderWithinAFrame) {
  // The event of frame 9 stands first in the file and must come out last, while the three of frame
  // 2 keep the order they were written in. A replay that walks the events once from front to back,
  // with an exact match on the frame, depends on this.
  std::istringstream in("9 key 8\n2 click 1.5 3\n2 key 49\n# only a comment\n   \n2 click 4 5\n");
  ScriptResult r = parse_script(in);
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.events.size(), 4u);
  EXPECT_EQ(r.events[0].frame, 2);
  EXPECT_EQ(r.events[0].x, 1.5);
  EXPECT_EQ(r.events[1].code, 49);
  EXPECT_EQ(r.events[2].x, 4);
  EXPECT_EQ(r.events[3].frame, 9);
  // One fault in each line: a frame that is no number or is negative, too few or too many values,
  // an unknown event, a position that is not a number, and a key code out of range.
  for (const char* bad : {"x click 1 2", "1 click 1", "1 click 1 2 3", "1 key", "1 key a", "1 press 3 4",
                          "-1 key 27", "1 click nan 2", "1 key 99999"}) {
    std::istringstream b(bad);
    EXPECT_FALSE(parse_script(b).ok()) << bad;
  }
}

TEST(Script, TheWheelTheRightButtonAndTheMovesReadBackAsWritten) {
  std::vector<ScriptEvent> written(3);
  written[0].kind = ScriptEvent::Kind::wheel;
  written[0].code = -2;
  written[1].kind = ScriptEvent::Kind::rclick;
  written[2].kind = ScriptEvent::Kind::move;
  for (std::size_t i = 0; i < written.size(); ++i) {
    written[i].frame = 5 + static_cast<long long>(i);
    // Gives the events the positions 0, 10.5 and 21 on frames 5, 6 and 7, so one of them has a
    // fraction to keep and no two can be confused.
    written[i].x = 10.5 * static_cast<double>(i);
    written[i].y = 300;
  }
  std::string text;
  for (const ScriptEvent& e : written) text += format_script_event(e) + "\n";
  std::istringstream in(text);
  const ScriptResult r = parse_script(in);
  ASSERT_TRUE(r.ok()) << r.error << "\n" << text;
  ASSERT_EQ(r.events.size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    EXPECT_EQ(r.events[i].kind, written[i].kind) << text;
    // Compares the written lines rather than the fields, so a field that a kind of event does not
    // write cannot fail the test. The wheel's step is checked by value below, since a sign lost in
    // writing would be lost in both lines.
    EXPECT_EQ(format_script_event(r.events[i]), format_script_event(written[i]));
  }
  EXPECT_EQ(r.events[0].code, -2);
  // The wheel takes one whole number that is neither 0 nor as large as 101, the right button takes
  // a position of two numbers, and a move takes two finite ones.
  for (const char* bad :
       {"1 wheel 0", "1 wheel", "1 wheel 101", "1 wheel 1.5", "1 rclick 1", "1 move 1 2 3", "1 move inf 2"}) {
    std::istringstream b(bad);
    EXPECT_FALSE(parse_script(b).ok()) << bad;
  }
}

}  // namespace
}  // namespace cf

#pragma once
// The two ways to run the game: headless, a fixed number of frames with an input script, a
// dump and a screenshot; and in a window.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/script.h"

namespace cf {

// Every path the command line names outside the game, judged in one place before the run makes
// anything: a run refused for one of them leaves no folder, no lock and no file behind.
struct OutsidePaths {
  std::string script;    // a script to play, read whole here; empty: none
  std::string save_dir;  // the saves folder, which may not be made yet
  // The monkey keeps the saves folder's Save.ini beside its script, so it must be a plain file.
  bool keeps_the_save = false;
  std::string load;  // a save file the run starts from; empty: none
  // Files the run will write, each with what it is for the message ("the recording"). None may be
  // the saved game, the script, the --load file or another of them.
  std::vector<std::pair<std::string, std::string>> written;
};
struct JudgedRun {
  ScriptResult script;  // the script, read and parsed
};
// Nothing when every path will do; else the reason (the caller ends with exit 2).
std::optional<std::string> judge_outside_paths(const OutsidePaths& paths, JudgedRun& judged);

// With --timings the runners print how long each part of the start-up took, counted from this
// moment (main takes it first thing).
struct StartupClock {
  bool print = false;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

struct HeadlessOptions {
  long long frames = 0;  // below 0: to the script's end line
  std::optional<std::uint64_t> seed;
  std::string script;                       // empty: none
  std::optional<ScriptResult> script_read;  // the script read and judged before; else read from `script`
  std::string dump;                         // empty: none
  std::string screenshot;                   // empty: none
  std::string save_dir = ".";
  // Saves as a player's game does: an old save of the working directory brought into save_dir,
  // backups kept (a testing option; the window always does).
  bool player_saves = false;
  std::string load;  // a save file to start in play from (judged loadable before); empty: none
  std::string ad_id;
  StartupClock timings;
  // The monkey plays random input (seeded by `seed`, else the clock) and the invariants are
  // checked after every frame; a broken one ends the run with exit code 3. The played input is
  // written as a script to monkey_script as it is played (default "monkey-SEED.txt", removed
  // again after a run that broke nothing).
  bool monkey = false;
  std::string monkey_script;
  // Checks the invariants after every frame of a scripted run too (to replay a monkey's failure).
  bool check_invariants = false;
};

struct WindowRunOptions {
  std::optional<std::uint64_t> seed;
  int scale = 0;
  bool fullscreen = false;
  std::string save_dir = ".";
  std::string home_note;  // why the game does not save in the data folder, told over the room; empty: none
  std::string load;       // a save file to start in play from (judged loadable before); empty: none
  std::string ad_id;
  std::string record;  // empty: no recording
  bool mute_unfocused = false;
  // With timings.print the run ends once the first frame is on the screen, so the start-up can
  // be timed from outside too.
  StartupClock timings;
};

// A headless run that played as asked but whose save failed ends with this exit code (the dump
// then says why under "save_failed").
inline constexpr int kExitSaveFailed = 4;

// Both return the process exit code and print their own errors to stderr.
int run_headless(const HeadlessOptions& options);
int run_windowed(const WindowRunOptions& options);

// Checks a save file (Save.ini in a saves folder, a backup, any file): whole, and loaded by the
// title screen's load into a fresh game with its money as the file holds it. Says so on standard
// output (unless quiet) and returns 0, or says what is wrong on standard error and returns 1. The
// file is only read, and nothing is made.
int run_check_save(const std::string& file, bool quiet);
// The same judgement without a word: nothing when the file is whole and loads, else why not.
std::optional<std::string> why_save_does_not_load(const std::string& file);

// A message over the room: a heading, then the text, which the window's overlay wraps to fit.
std::string room_notice(std::string_view heading, const std::string& text);
// The window's message for a save that failed: the heading and its reason.
std::string save_failed_notice(const std::string& why);
// The window's message for a quit whose save failed: the window stays until the player quits again.
std::string quit_unsaved_notice(const std::string& why);

}  // namespace cf

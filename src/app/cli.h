#pragma once
// The command line: parsed into one plain struct, then run. The parser never touches a file or
// the screen, so it can be fed any arguments (the fuzzer does) and tells what it did by its result.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/runner.h"

namespace cf {

struct CommandLine {
  bool headless = false;
  long long frames = -1;
  std::optional<std::uint64_t> seed;
  std::string script, dump, screenshot, export_dir, ad_id;
  int scale = 0;
  bool fullscreen = false;
  bool timings = false;
  // Empty: the default, the data folder for a window's game and the working one for a headless run.
  std::string save_dir;
  std::string load;           // a save file to start from; empty: none
  bool player_saves = false;  // headless: save as a window's game does (a testing option)
  std::string record;
  bool mute_unfocused = false;
  // Autoplay: -1 years when not asked for.
  int autoplay_years = -1;
  std::string strategy = "careful", out_dir;
  int games = 1;
  int jobs = 0;
  bool monkey = false, check_invariants = false;
  std::string monkey_script;
  bool check_save = false;
};

struct ParseResult {
  bool run = false;   // true: go on and run `line`
  int exit_code = 0;  // otherwise: end the process with this (0 after --help or --version)
};

// args[0] is the program's name. Help, version and errors are written to out and err.
ParseResult parse_command_line(const std::vector<std::string>& args, CommandLine& line, std::ostream& out,
                               std::ostream& err);

// Runs a parsed command line; returns the exit code. `clock` was started first thing in main.
int run_command_line(const CommandLine& line, const StartupClock& clock);

}  // namespace cf

#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <system_error>

#include "autoplay/autoplay.h"
#include "content/assets.h"
#include "platform/sdl/sdl_backend.h"

namespace cf {

namespace {

// The keys of a window session, for --help.
constexpr const char* kKeysHelp = R"(Keys in the window:
  Space, P         pause and resume (the game takes no input while paused)
  F1, F2, F3       run at 1x, 2x or 4x
  F11, Alt+Enter   toggle fullscreen
  F5, F6           music volume down, up
  F7, F8           effects volume down, up
  M                mute everything, or sound again
  F12              screenshot of the room at the current scale, as a PNG in the pictures folder
  Escape, Backspace, 1 and the mouse are the game's own.

The scale, fullscreen, volumes and speed are kept in callfloor.ini in $XDG_CONFIG_HOME/callfloor
(else ~/.config/callfloor); the game's own save is Save.ini in the saves folder.)";

}  // namespace

ParseResult parse_command_line(const std::vector<std::string>& args, CommandLine& line, std::ostream& out,
                               std::ostream& err) {
  CLI::App app{"Callfloor: found a telesales company in a garden shed and take it to space."};
  app.name("callfloor");
  app.set_version_flag("--version", std::string("callfloor ") + CALLFLOOR_VERSION);

  app.add_flag("--headless", line.headless, "Run without a window");
  app.add_option("--frames", line.frames, "Frames to run headless (default with --script: to its end line)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--seed", line.seed, "Seed of the random generator (default: the clock)");
  app.add_option("--script", line.script, "Input script: lines 'FRAME click X Y' or 'FRAME key CODE'");
  app.add_option("--dump", line.dump, "Write the state after the last frame as JSON");
  app.add_option("--screenshot", line.screenshot, "Write the last frame as a PNG");
  app.add_option("--scale", line.scale, "Window scale (default: the largest that fits)")
      ->check(CLI::Range(1, 16));
  app.add_flag("--fullscreen", line.fullscreen, "Start in desktop fullscreen");
  app.add_option("--ad-id", line.ad_id,
                 "Identifier for an advertising service (none on the desktop; empty by default)");
  app.add_flag(
      "--timings", line.timings,
      "Print how long each part of the start-up took; in a window, quit once the first frame is shown");
  app.add_flag("--monkey", line.monkey,
               "Headless: play random input and stop when an invariant of the game breaks");
  app.add_option("--monkey-script", line.monkey_script,
                 "Where the monkey writes the input it played (default: monkey-SEED.txt on a failure)");
  app.add_flag("--check-invariants", line.check_invariants,
               "Headless: check the game's invariants after every frame and stop when one breaks");
  app.add_flag("--check-save", line.check_save,
               "Check that the saved game (in the saves folder) is whole and loads, then exit");
  app.add_option("--export-assets", line.export_dir,
                 "Write every sprite as PNG and every sound as WAV into DIR");
  app.add_option("--save-dir", line.save_dir,
                 "Folder of the saved game, Save.ini (default: the working one)");
  app.add_option("--record", line.record,
                 "Write the seed and every key and click of the window session to FILE, as a --script");
  app.add_flag("--mute-unfocused", line.mute_unfocused, "Silent while another window has the focus");
  app.footer(kKeysHelp);
  app.add_option("--autoplay", line.autoplay_years,
                 "Let the bot play whole games of YEARS game years, headless")
      ->check(CLI::Range(1, 1000));
  app.add_option("--strategy", line.strategy,
                 "The bot's strategy: careful, greedy or idle (default careful)");
  app.add_option("--games", line.games, "Autoplay N games, seeds S to S+N-1, on every core")
      ->check(CLI::Range(1, 100000));
  app.add_option("--jobs", line.jobs, "Threads for --games (default: every core)")
      ->check(CLI::Range(1, 1024));
  app.add_option("--out", line.out_dir, "Write the autoplay report (CSV) and chart (PNG) into DIR");

  // CLI11 wants the arguments without the program's name, last first.
  std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
  std::reverse(rest.begin(), rest.end());
  try {
    app.parse(rest);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e, out, err);
    return {false, code};
  }

  if (!line.export_dir.empty()) return {true, 0};
  if (line.save_dir.empty()) {
    err << "callfloor: --save-dir needs a folder\n";
    return {false, 2};
  }
  const bool autoplay_only =
      line.strategy != "careful" || line.games != 1 || line.jobs != 0 || !line.out_dir.empty();
  if (line.autoplay_years >= 0) {
    if (line.headless || line.frames >= 0 || !line.script.empty() || !line.dump.empty() ||
        !line.screenshot.empty() || !line.record.empty() || line.mute_unfocused) {
      err << "callfloor: --autoplay runs on its own, without --headless, --frames, --script, --dump, "
             "--screenshot, --record or --mute-unfocused\n";
      return {false, 2};
    }
    if (!autoplay::strategy_by_name(line.strategy)) {
      err << "callfloor: unknown strategy \"" << line.strategy << "\" (careful, greedy or idle)\n";
      return {false, 2};
    }
    return {true, 0};
  }
  if (autoplay_only) {
    err << "callfloor: --strategy, --games, --jobs and --out need --autoplay YEARS\n";
    return {false, 2};
  }
  if (line.headless) {
    if (line.frames < 0 && line.script.empty()) {
      err << "callfloor: --headless needs --frames N (a whole number, 0 or more) or a --script\n";
      return {false, 2};
    }
    if (!line.record.empty() || line.mute_unfocused) {
      err << "callfloor: --record and --mute-unfocused are for a window session\n";
      return {false, 2};
    }
    if (line.monkey && !line.script.empty()) {
      err << "callfloor: --monkey plays its own input; it cannot take a --script\n";
      return {false, 2};
    }
  } else if (line.frames >= 0 || !line.script.empty() || !line.dump.empty() || !line.screenshot.empty() ||
             line.monkey || line.check_invariants || !line.monkey_script.empty()) {
    err << "callfloor: --frames, --script, --dump, --screenshot, --monkey and --check-invariants need "
           "--headless\n";
    return {false, 2};
  }
  return {true, 0};
}

int run_command_line(const CommandLine& line, const StartupClock& clock) {
  StartupClock timings = clock;
  timings.print = line.timings;

  if (!line.export_dir.empty()) {
    std::string error;
    const Assets& assets = shared_assets();
    if (!sdl::export_assets(assets.sprites, assets.sounds, line.export_dir, error)) {
      std::cerr << "callfloor: " << error << "\n";
      return 1;
    }
    return 0;
  }

  if (line.autoplay_years >= 0) {
    autoplay::AutoplayOptions o;
    o.years = line.autoplay_years;
    o.seed = line.seed.value_or(1);
    o.strategy = autoplay::strategy_by_name(line.strategy).value_or(autoplay::Strategy::careful);
    o.games = line.games;
    o.threads = line.jobs;
    o.out = line.out_dir;
    return autoplay::run_autoplay(o, std::cout, std::cerr);
  }

  // Only read: a saves folder that is missing is not made for it.
  if (line.check_save) return run_check_save(line.save_dir);

  // The saves folder is made if it is missing, so the first save does not fail on it.
  std::error_code ec;
  std::filesystem::create_directories(line.save_dir, ec);
  if (!std::filesystem::is_directory(line.save_dir, ec)) {
    std::cerr << "callfloor: the saves folder \"" << line.save_dir
              << "\" is not a folder and cannot be made\n";
    return 2;
  }

  if (line.headless) {
    HeadlessOptions o;
    o.frames = line.frames;
    o.seed = line.seed;
    o.script = line.script;
    o.dump = line.dump;
    o.screenshot = line.screenshot;
    o.ad_id = line.ad_id;
    o.save_dir = line.save_dir;
    o.timings = timings;
    o.monkey = line.monkey;
    o.monkey_script = line.monkey_script;
    o.check_invariants = line.check_invariants;
    return run_headless(o);
  }
  WindowRunOptions o;
  o.seed = line.seed;
  o.scale = line.scale;
  o.fullscreen = line.fullscreen;
  o.ad_id = line.ad_id;
  o.save_dir = line.save_dir;
  o.record = line.record;
  o.mute_unfocused = line.mute_unfocused;
  o.timings = timings;
  return run_windowed(o);
}

}  // namespace cf

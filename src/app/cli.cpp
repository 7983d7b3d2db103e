#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <ostream>

#include "core/assets.h"
#include "platform/sdl/sdl_backend.h"

namespace cf {

ParseResult parse_command_line(const std::vector<std::string>& args, CommandLine& line, std::ostream& out,
                               std::ostream& err) {
  CLI::App app{"Callfloor: found a telesales company in a garden shed and take it to space."};
  app.name("callfloor");
  app.set_version_flag("--version", std::string("callfloor ") + CALLFLOOR_VERSION);

  app.add_flag("--headless", line.headless, "Run without a window");
  app.add_option("--frames", line.frames, "Frames to run headless")->check(CLI::NonNegativeNumber);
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
  app.add_option("--export-assets", line.export_dir,
                 "Write every sprite as PNG and every sound as WAV into DIR");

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
  if (line.headless) {
    if (line.frames < 0) {
      err << "callfloor: --headless needs --frames N (a whole number, 0 or more)\n";
      return {false, 2};
    }
  } else if (line.frames >= 0 || !line.script.empty() || !line.dump.empty() || !line.screenshot.empty()) {
    err << "callfloor: --frames, --script, --dump and --screenshot need --headless\n";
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

  if (line.headless) {
    HeadlessOptions o;
    o.frames = line.frames;
    o.seed = line.seed;
    o.script = line.script;
    o.dump = line.dump;
    o.screenshot = line.screenshot;
    o.ad_id = line.ad_id;
    o.timings = timings;
    return run_headless(o);
  }
  WindowRunOptions o;
  o.seed = line.seed;
  o.scale = line.scale;
  o.fullscreen = line.fullscreen;
  o.ad_id = line.ad_id;
  o.timings = timings;
  return run_windowed(o);
}

}  // namespace cf

// callfloor: the game in a window, or headless for tests, benchmarks and bug reports.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "app/runner.h"
#include "core/assets.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
  cf::StartupClock timings;
  CLI::App app{"Callfloor: found a telesales company in a garden shed and take it to space."};
  app.set_version_flag("--version", std::string("callfloor ") + CALLFLOOR_VERSION);

  bool headless = false;
  long long frames = -1;
  std::optional<std::uint64_t> seed;
  std::string script, dump, screenshot, export_dir, ad_id;
  int scale = 0;
  bool fullscreen = false;

  app.add_flag("--headless", headless, "Run without a window");
  app.add_option("--frames", frames, "Frames to run headless")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", seed, "Seed of the random generator (default: the clock)");
  app.add_option("--script", script, "Input script: lines 'FRAME click X Y' or 'FRAME key CODE'");
  app.add_option("--dump", dump, "Write the state after the last frame as JSON");
  app.add_option("--screenshot", screenshot, "Write the last frame as a PNG");
  app.add_option("--scale", scale, "Window scale (default: the largest that fits)")->check(CLI::Range(1, 16));
  app.add_flag("--fullscreen", fullscreen, "Start in desktop fullscreen");
  app.add_option("--ad-id", ad_id,
                 "Identifier for an advertising service (none on the desktop; empty by default)");
  app.add_flag(
      "--timings", timings.print,
      "Print how long each part of the start-up took; in a window, quit once the first frame is shown");
  app.add_option("--export-assets", export_dir, "Write every sprite as PNG and every sound as WAV into DIR");

  CLI11_PARSE(app, argc, argv);

  if (!export_dir.empty()) {
    std::string error;
    const cf::Assets& assets = cf::shared_assets();
    if (!cf::sdl::export_assets(assets.sprites, assets.sounds, export_dir, error)) {
      std::cerr << "callfloor: " << error << "\n";
      return 1;
    }
    return 0;
  }

  if (headless) {
    if (frames < 0) {
      std::cerr << "callfloor: --headless needs --frames N (a whole number, 0 or more)\n";
      return 2;
    }
    cf::HeadlessOptions o;
    o.frames = frames;
    o.seed = seed;
    o.script = script;
    o.dump = dump;
    o.screenshot = screenshot;
    o.ad_id = ad_id;
    o.timings = timings;
    return cf::run_headless(o);
  }
  if (frames >= 0 || !script.empty() || !dump.empty() || !screenshot.empty()) {
    std::cerr << "callfloor: --frames, --script, --dump and --screenshot need --headless\n";
    return 2;
  }
  cf::WindowRunOptions o;
  o.seed = seed;
  o.scale = scale;
  o.fullscreen = fullscreen;
  o.ad_id = ad_id;
  o.timings = timings;
  return cf::run_windowed(o);
}

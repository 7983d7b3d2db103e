#include "app/runner.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/dump.h"
#include "app/script.h"
#include "core/assets.h"
#include "core/game.h"
#include "core/rooms.h"
#include "platform/ads.h"
#include "platform/headless/recording_audio.h"
#include "platform/ini_storage.h"
#include "platform/sdl/sdl_backend.h"

namespace cf {

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The phases of one start-up, printed in the order they ran.
class StartupReport {
 public:
  explicit StartupReport(const StartupClock& clock) : clock_(clock) {}
  void add(std::string_view phase, double ms) { phases_.emplace_back(phase, ms); }
  void add_assets(const Assets& a) {
    add("assets: art", a.times.art_ms);
    add("assets: fonts", a.times.fonts_ms);
    add("assets: sounds", a.times.sounds_ms);
  }
  // Times the phase from the last mark (or the start) to now.
  void mark(std::string_view phase) {
    const Clock::time_point now = Clock::now();
    add(phase, std::chrono::duration<double, std::milli>(now - last_).count());
    last_ = now;
  }
  void restart() { last_ = Clock::now(); }
  void print() const {
    if (!clock_.print) return;
    const double total = ms_since(clock_.start);
    std::printf("start-up, ms\n");
    for (const auto& [phase, ms] : phases_) std::printf("  %-16s %8.2f\n", phase.c_str(), ms);
    std::printf("  %-16s %8.2f\n", "total", total);
    std::fflush(stdout);
  }

 private:
  const StartupClock& clock_;
  std::vector<std::pair<std::string, double>> phases_;
  Clock::time_point last_ = Clock::now();
};

}  // namespace

int run_headless(const HeadlessOptions& o) {
  StartupReport report(o.timings);
  ScriptResult script;
  if (!o.script.empty()) {
    script = load_script(o.script);
    if (!script.ok()) {
      std::cerr << "callfloor: " << script.error << "\n";
      return 2;
    }
  }
  const Assets& assets = shared_assets();
  report.add_assets(assets);
  report.restart();
  RecordingAudio audio(assets.sounds);
  IniStorage storage(o.save_dir);
  NullAdService ads;
  GameOptions go;
  go.seed = o.seed;
  go.ad_id = o.ad_id;
  Game game(assets, audio, storage, ads, go);
  game.start();
  report.mark("game");

  std::size_t next = 0;
  for (long long f = 1; f <= o.frames; ++f) {
    while (next < script.events.size() && script.events[next].frame == f) {
      const ScriptEvent& e = script.events[next++];
      if (e.kind == ScriptEvent::Kind::click)
        game.world.queue_press(e.x, e.y);
      else
        game.world.queue_key(e.code);
    }
    // Only the last frame's drawing is kept: it is all the dump and the screenshot show.
    game.world.frame(f == o.frames);
    if (f == 1) {
      report.mark("first frame");
      report.print();
    }
    if (game.world.ended()) break;
  }

  int rc = 0;
  if (!o.dump.empty()) {
    std::ofstream out(o.dump, std::ios::binary);
    out << make_dump(game, audio);
    if (!out) {
      std::cerr << "callfloor: cannot write the dump \"" << o.dump << "\"\n";
      rc = 1;
    }
  }
  if (!o.screenshot.empty()) {
    std::string error;
    if (!sdl::save_screenshot(game.world, o.screenshot, 1, error)) {
      std::cerr << "callfloor: " << error << "\n";
      rc = 1;
    }
  }
  game.world.end_run();
  return rc;
}

int run_windowed(const WindowRunOptions& o) {
  StartupReport report(o.timings);
  sdl::WindowOptions wo;
  wo.scale = o.scale;
  wo.fullscreen = o.fullscreen;
  // The art and the sounds build on threads of their own while the window opens here, on the
  // main thread, where SDL wants its video.
  std::thread builder([] { shared_assets(); });
  sdl::WindowSession window(wo);
  const bool opened = window.open(kRoomWidth, kRoomHeight);
  builder.join();
  if (!opened) return 1;
  const Assets& assets = shared_assets();
  report.add_assets(assets);
  report.add("SDL video", window.open_ms());
  report.restart();
  sdl::SdlAudio audio(assets.sounds);
  report.mark("SDL audio");
  IniStorage storage(o.save_dir);
  NullAdService ads;
  GameOptions go;
  go.seed = o.seed;
  go.ad_id = o.ad_id;
  Game game(assets, audio, storage, ads, go);
  game.start();
  report.mark("game");
  if (o.timings.print)
    window.set_on_first_present([&report](double first_frame_ms) {
      report.add("first frame", first_frame_ms);
      report.print();
      return false;
    });
  return window.run(game.world);
}

}  // namespace cf

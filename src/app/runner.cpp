#include "app/runner.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/dump.h"
#include "app/script.h"
#include "core/assets.h"
#include "core/game.h"
#include "platform/ads.h"
#include "platform/headless/recording_audio.h"
#include "platform/ini_storage.h"
#include "platform/sdl/sdl_backend.h"

namespace cf {

int run_headless(const HeadlessOptions& o) {
  ScriptResult script;
  if (!o.script.empty()) {
    script = load_script(o.script);
    if (!script.ok()) {
      std::cerr << "callfloor: " << script.error << "\n";
      return 2;
    }
  }
  const Assets& assets = shared_assets();
  RecordingAudio audio(assets.sounds);
  IniStorage storage(o.save_dir);
  NullAdService ads;
  GameOptions go;
  go.seed = o.seed;
  go.ad_id = o.ad_id;
  Game game(assets, audio, storage, ads, go);
  game.start();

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
  const Assets& assets = shared_assets();
  sdl::SdlAudio audio(assets.sounds);
  IniStorage storage(o.save_dir);
  NullAdService ads;
  GameOptions go;
  go.seed = o.seed;
  go.ad_id = o.ad_id;
  Game game(assets, audio, storage, ads, go);
  game.start();
  sdl::WindowOptions wo;
  wo.scale = o.scale;
  wo.fullscreen = o.fullscreen;
  return sdl::run_window(game.world, wo);
}

}  // namespace cf

// Any bytes as the saved game: written as "Save.ini" into a fresh game's folder and loaded by
// pressing the title screen's load slot. A file the load refuses is left byte for byte as it was
// and the title stays up; a file it takes is played: the guide's page closed, then on across a
// month change (so the loaded state is written again), the game's invariants checked after every
// frame; then quit, saving as it stands, and what the game wrote must load whole again: the reader
// takes whatever the writer writes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/invariants.h"
#include "content/assets.h"
#include "frontend/title_screen.h"
#include "frontend/tutorial.h"
#include "game/quit.h"
#include "game/rooms.h"
#include "model/game.h"
#include "persist/save_file.h"
#include "platform/ads.h"
#include "platform/headless/recording_audio.h"
#include "platform/ini_storage.h"

namespace {

constexpr int kFramesAfterLoad = 1300;  // more than a month: the clock saves at its turn

// One folder per fuzzing process, reused by every input.
const std::filesystem::path& save_dir() {
  static const std::filesystem::path dir = [] {
    auto p = std::filesystem::temp_directory_path() / ("callfloor-fuzz-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return dir;
}

[[noreturn]] void fail(const char* why) {
  std::fprintf(stderr, "save loader fuzz: %s\n", why);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const cf::Assets& assets = cf::shared_assets();
  const std::filesystem::path& dir = save_dir();
  {
    std::ofstream out(dir / cf::kSaveFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  cf::RecordingAudio audio(assets.sounds);
  cf::IniStorage storage(dir);
  storage.set_skip_fsync(true);  // a month change saves again: the disk's flush is no part of this
  cf::NullAdService ads;
  cf::GameOptions options;
  options.seed = 1;
  cf::Game game(assets, audio, storage, ads, options);
  start_game(game);
  game.world.frame(false);

  if (!cf::press_title_slot(game, cf::title_slot::load)) fail("the title screen has no load slot to press");
  game.world.frame(false);
  if (game.world.exists<cf::title_screen>()) {
    // Refused: nothing of it may have been written over.
    std::ifstream in(dir / cf::kSaveFile, std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (kept != std::string(reinterpret_cast<const char*>(data), size)) fail("a refused file was changed");
    game.world.end_run();
    return 0;
  }
  cf::InvariantChecker checker;
  for (int f = 0; f < kFramesAfterLoad && !game.world.ended(); ++f) {
    if (const cf::TUT_red_cross* cross = game.world.first<cf::TUT_red_cross>()) {
      cf::BBox b{};
      if (cross->bbox(b)) game.world.queue_press((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }
    game.world.frame(false);
    if (const auto v = checker.check(game)) {
      std::fprintf(stderr, "save loader fuzz: %s: %s\n", v->invariant.c_str(), v->detail.c_str());
      std::abort();
    }
  }
  if (!game.world.ended() && cf::save_on_quit(game) == cf::QuitSave::failed) fail("the save on quit failed");
  if (const std::optional<std::string> why = cf::why_not_loadable(game)) {
    std::fprintf(stderr, "save loader fuzz: the game's own save is refused: %s\n", why->c_str());
    std::abort();
  }
  game.world.end_run();
  return 0;
}

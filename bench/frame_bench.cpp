// Frames per second of the headless simulation.

#include <benchmark/benchmark.h>

#include "core/assets.h"
#include "core/game.h"
#include "platform/ads.h"
#include "platform/headless/recording_audio.h"
#include "platform/ini_storage.h"

namespace {

struct BenchGame {
  cf::RecordingAudio audio{cf::shared_assets().sounds};
  cf::IniStorage storage{std::filesystem::temp_directory_path()};
  cf::NullAdService ads;
  cf::Game game;
  BenchGame() : game(cf::shared_assets(), audio, storage, ads, cf::GameOptions{1, ""}) { game.start(); }
};

// rm_00 with nothing on the floor: the baseline the busier benchmarks compare with.
void BM_EmptyRoomFrame(benchmark::State& state) {
  BenchGame b;
  b.game.world.frame(false);  // into rm_00
  for (auto _ : state) {
    b.game.world.frame(false);
    b.audio.forget_played();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptyRoomFrame);

}  // namespace

BENCHMARK_MAIN();

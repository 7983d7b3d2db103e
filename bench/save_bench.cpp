// Saving and loading the full station: the save without its flushes to the disk, the flushes on
// their own (a save as the game makes it), and the load.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_game.h"
#include "persist/save_file.h"

namespace {

namespace fs = std::filesystem;

using cf::bench::BenchGame;
using cf::bench::fill_the_station;

void save_loop(benchmark::State& state, bool fsync) {
  BenchGame b;
  fill_the_station(b);
  b.storage.set_skip_fsync(!fsync);
  for (auto _ : state)
    if (!cf::savegame(b.game)) state.SkipWithError("the save failed");
  state.counters["bytes"] = static_cast<double>(fs::file_size(b.dir.path / cf::kSaveFile));
}

void BM_Save(benchmark::State& state) { save_loop(state, false); }
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveWithFsync(benchmark::State& state) { save_loop(state, true); }
BENCHMARK(BM_SaveWithFsync)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Load(benchmark::State& state) {
  BenchGame b;
  fill_the_station(b);
  b.storage.set_skip_fsync(true);
  if (!cf::savegame(b.game)) {
    state.SkipWithError("the save failed");
    return;
  }
  for (auto _ : state)
    if (!cf::loadgame(b.game)) state.SkipWithError("the load failed");
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

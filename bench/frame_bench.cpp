// Frames of the game: an empty shed and the full space station simulated headless with the
// drawing recorded, the station simulated without drawing, the station drawn as well by SDL's
// software renderer, and a whole year of the station run headless.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "bench_game.h"
#include "platform/sdl/sdl_backend.h"

namespace {

using cf::bench::BenchGame;
using cf::bench::fill_the_station;

// A game year: twelve months of four weeks of 299 frames.
constexpr int kYearFrames = 14352;

void BM_EmptyRoomFrame(benchmark::State& state) {
  BenchGame b;
  for (auto _ : state) b.frame(true);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptyRoomFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FullOfficeFrame(benchmark::State& state) {
  BenchGame b;
  fill_the_station(b);
  for (auto _ : state) b.frame(true);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["instances"] = b.game.world.instance_count();
}
BENCHMARK(BM_FullOfficeFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame with nothing drawn, as autoplay, a test or a long headless run plays it.
void BM_SimulatedFrame(benchmark::State& state) {
  BenchGame b;
  fill_the_station(b);
  for (auto _ : state) b.frame(false);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["instances"] = b.game.world.instance_count();
}
BENCHMARK(BM_SimulatedFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// The value below which the given share of the samples lie.
double percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  const auto k = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1));
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(k), samples.end());
  return samples[k];
}

// A frame as the window makes it: simulated, then drawn at 1x into an offscreen picture.
void BM_DrawnFrame(benchmark::State& state) {
  BenchGame b;
  fill_the_station(b);
  cf::sdl::OffscreenRenderer drawer(b.game.world.sprites(), b.game.world.room_width(),
                                    b.game.world.room_height());
  if (!drawer.ok()) {
    state.SkipWithError(drawer.error().c_str());
    return;
  }
  for (int i = 0; i < 60; ++i) {  // every texture made once before the clock runs
    b.frame(true);
    drawer.render(b.game.world);
  }
  std::vector<double> frame_us;
  frame_us.reserve(1 << 16);
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    b.frame(true);
    drawer.render(b.game.world);
    frame_us.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["p50_us"] = percentile(frame_us, 0.50);
  state.counters["p99_us"] = percentile(frame_us, 0.99);
  state.counters["commands"] = static_cast<double>(b.game.world.canvas().commands().size());
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A year of the full station without drawing, as a test or a long headless run plays it.
void BM_YearHeadless(benchmark::State& state) {
  BenchGame b;
  fill_the_station(b);
  for (auto _ : state)
    for (int f = 0; f < kYearFrames; ++f) b.frame(false);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kYearFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_YearHeadless)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

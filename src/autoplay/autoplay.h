#pragma once
// Autoplay: whole games played by the bot, headless and deterministic, one game per thread, with
// a report of each game year, a chart, and a checksum of the final state.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "autoplay/record.h"
#include "autoplay/strategy.h"
#include "model/calendar_time.h"

namespace cf::autoplay {

// A game year is kFramesAYear frames of play; the bot's visits to the menus stop the clock, so a
// game may take longer, but never more than this many times as long.
inline constexpr long long kMostFramesPerYear = 3LL * kFramesAYear;

struct AutoplayOptions {
  int years = 0;
  std::uint64_t seed = 1;
  Strategy strategy = Strategy::careful;
  int games = 1;
  int threads = 0;  // 0: every core
  std::string out;  // empty: nothing written
};

// Plays one game of `years` game years; with chart_path set, also draws its chart there.
GameRecord play_game(std::uint64_t seed, Strategy strategy, int years, const std::string& chart_path = "",
                     std::string* chart_error = nullptr);
// Plays games for the seeds seed .. seed + games - 1 on `threads` threads.
std::vector<GameRecord> play_games(std::uint64_t seed, Strategy strategy, int years, int games, int threads);

// The command: prints the table or the summary, writes the CSV files and the chart into `out`.
// Returns the process exit code.
int run_autoplay(const AutoplayOptions& o, std::ostream& out, std::ostream& err);

}  // namespace cf::autoplay

/*
 * Plays whole games with the bot and no screen, then reports on them. run_autoplay checks its
 * options and plays either one game, with a year table and chart, or a batch with a summary. A
 * batch goes through play_games, whose worker threads each call play_game; that builds its own
 * world, storage and bot, so the games share only the assets. The bot fills the GameRecord frame
 * by frame, and play_game adds the closing figures before it ends the run.
 */
#include "autoplay/autoplay.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <thread>

#include "app/invariants.h"
#include "autoplay/bot.h"
#include "autoplay/chart.h"
#include "content/assets.h"
#include "game/rooms.h"
#include "model/company.h"
#include "model/game.h"
#include "platform/ads.h"
#include "platform/headless/recording_audio.h"
#include "platform/ini_storage.h"

namespace cf::autoplay {

namespace {

namespace fs = std::filesystem;

constexpr int kStation = 3;

// Each game saves every month into a folder of its own, removed when it ends: named by the
// process, the thread and the seed, so games side by side never share one.
class ScratchDir {
 public:
  // A folder of the same name may be left from an earlier run, so it is emptied before use. The
  // error_code overloads report failure through ec instead of throwing.
  explicit ScratchDir(std::uint64_t seed) {
    const std::size_t thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
    path_ = fs::temp_directory_path() / ("callfloor-autoplay-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(thread) + "-" + std::to_string(seed));
    std::error_code ec;
    fs::remove_all(path_, ec);
    fs::create_directories(path_, ec);
  }
  // Taking an error_code matters here: an exception leaving a destructor would end the process.
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A copy would remove the same folder a second time, perhaps while the other object still uses
  // it.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// One check after close() covers everything: a failed open leaves the stream failed through body's
// writes, and closing flushes the buffer, so a late disk error shows too.
bool write_file(const fs::path& path, const std::string& what, std::ostream& err,
                const std::function<void(std::ostream&)>& body) {
  std::ofstream f(path, std::ios::binary);
  body(f);
  f.close();
  if (!f) {
    err << "callfloor: cannot write the " << what << " \"" << path.string() << "\"\n";
    return false;
  }
  return true;
}

}  // namespace

GameRecord play_game(std::uint64_t seed, Strategy strategy, int years, const std::string& chart_path,
                     std::string* chart_error) {
  const auto started = std::chrono::steady_clock::now();
  GameRecord record;
  record.seed = seed;
  record.strategy = strategy;
  const Assets& assets = shared_assets(Listener::nobody);
  RecordingAudio audio(assets.sounds);
  // Declared before the storage and the game, so it is destroyed after them and the folder
  // outlives its users.
  ScratchDir dir(seed);
  IniStorage storage(dir.path());
  storage.set_skip_fsync(true);  // the saves go with the scratch folder: no need to wait for the disk
  NullAdService ads;
  GameOptions options;
  options.seed = seed;
  Game game(assets, audio, storage, ads, options);
  start_game(game);

  Bot bot(strategy, record);
  // Widened before multiplying, so the product is not computed in int. For 2 years the cap is 6 *
  // kFramesAYear frames.
  const long long most = static_cast<long long>(years) * kMostFramesPerYear;
  auto report_open = [&game] { return game.world.exists_named("yearly_report"); };
  while (record.frames < most && !game.world.ended()) {
    // The bot adds a year's row when its report opens, so the last row alone does not end the
    // game: play goes on until that report closes, which lets the bot fill in month_at_close.
    if (static_cast<int>(record.years.size()) >= years && !report_open()) break;
    // The bot queues its press before the frame that can act on it, and reads the outcome after.
    bot.before_frame(game);
    game.world.frame(false);
    audio.forget_played();
    bot.after_frame(game);
    // Every breaching frame is counted, but only the first is described.
    if (const auto v = floor_timers(game)) {
      if (record.timer_breaches++ == 0) {
        record.first_timer_breach_frame = game.world.frame_count();
        record.first_timer_breach = v->invariant + ": " + v->detail;
      }
    }
  }
  // Too few rows means the frame cap was reached or the world ended early. A stall the bot has
  // already noted stays set.
  if (static_cast<int>(record.years.size()) < years) record.stalled = true;

  record.final_money = game.money();
  record.history = game.history.months;
  record.final_stage = static_cast<int>(game.g.g_stage);
  record.final_office = static_cast<int>(game.ga_player.num(player::office));
  record.station_deposit = game.ga_office.num(kStation, office::deposit);
  record.station_rent = game.ga_office.num(kStation, office::rent);
  record.checksum = state_checksum(game);
  if (!chart_path.empty()) {
    std::string error;
    if (!save_chart(game.world.canvas(), record, chart_path, error) && chart_error) *chart_error = error;
  }
  game.world.end_run();
  record.seconds = seconds_since(started);
  return record;
}

std::vector<GameRecord> play_games(std::uint64_t seed, Strategy strategy, int years, int games, int threads) {
  // A negative count gives an empty result instead of a huge size. Slots exist before the threads
  // start, so the vector never reallocates under them.
  std::vector<GameRecord> out(static_cast<std::size_t>(std::max(games, 0)));
  shared_assets(Listener::nobody);  // built once, before the workers share it
  std::atomic<int> next{0};
  auto worker = [&] {
    // The atomic counter hands each index to one worker, which writes only that slot, so no lock
    // is needed and results stay in seed order. With seed 10, out[2] is the game of seed 12.
    for (int i = next++; i < games; i = next++)
      out[static_cast<std::size_t>(i)] = play_game(seed + static_cast<std::uint64_t>(i), strategy, years);
  };
  std::vector<std::thread> pool;
  // No more workers than games, but at least one: 8 threads for 3 games start 3.
  for (int t = 0; t < std::max(1, std::min(threads, games)); ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  return out;
}

namespace {

// A call or a pose that outlived its time is a game that locks up: each such game is named with
// its first breach. How many there were.
int say_locked_games(const std::vector<GameRecord>& games, std::ostream& err) {
  int locked = 0;
  for (const GameRecord& r : games)
    if (r.timer_breaches > 0) {
      ++locked;
      err << "callfloor: game " << r.seed << ", frame " << r.first_timer_breach_frame << ": "
          << r.first_timer_breach << "\n";
    }
  return locked;
}

}  // namespace

// Returns 2 for bad options, 1 for a locked game or failed output, and 0 otherwise.
int run_autoplay(const AutoplayOptions& o, std::ostream& out, std::ostream& err) {
  if (o.years < 1 || o.games < 1) {
    err << "callfloor: --autoplay needs a number of years and of games, 1 or more\n";
    return 2;
  }
  // Done before any game is played, so an unusable folder costs no playing time.
  if (!o.out.empty()) {
    std::error_code ec;
    fs::create_directories(o.out, ec);
    if (ec || !fs::is_directory(o.out)) {
      err << "callfloor: cannot make the folder \"" << o.out << "\"\n";
      return 1;
    }
  }
  const auto started = std::chrono::steady_clock::now();
  if (o.games == 1) {
    const fs::path stem =
        o.out.empty()
            ? fs::path()
            : fs::path(o.out) / (std::string(strategy_name(o.strategy)) + "-seed" + std::to_string(o.seed));
    std::string chart_error;
    const GameRecord r =
        play_game(o.seed, o.strategy, o.years, o.out.empty() ? "" : stem.string() + ".png", &chart_error);
    print_year_table(out, r);
    out << "took " << static_cast<long long>(r.seconds * 1000) << " ms\n";
    // A locked game returns before the CSV is written, though play_game has already tried to draw
    // the chart.
    if (say_locked_games({r}, err) > 0) return 1;
    if (o.out.empty()) return 0;
    if (!chart_error.empty()) {
      err << "callfloor: " << chart_error << "\n";
      return 1;
    }
    if (!write_file(stem.string() + ".csv", "report", err,
                    [&r](std::ostream& f) { write_years_csv(f, {&r}); }))
      return 1;
    out << "wrote " << stem.string() << ".csv and " << stem.string() << ".png\n";
    return 0;
  }

  const int threads =
      o.threads > 0 ? o.threads : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const std::vector<GameRecord> games = play_games(o.seed, o.strategy, o.years, o.games, threads);
  print_summary(out, games, seconds_since(started), std::min(threads, o.games));
  if (say_locked_games(games, err) > 0) return 1;
  if (o.out.empty()) return 0;
  const fs::path dir(o.out);
  const std::string stem = std::string(strategy_name(o.strategy)) + "-games";
  // These pointers lead into games, which must stay unchanged until the CSV is written.
  std::vector<const GameRecord*> all;
  for (const GameRecord& r : games) all.push_back(&r);
  if (!write_file(dir / (stem + ".csv"), "summary", err,
                  [&games](std::ostream& f) { write_games_csv(f, games); }) ||
      !write_file(dir / (stem + "-years.csv"), "report", err,
                  [&all](std::ostream& f) { write_years_csv(f, all); }))
    return 1;
  out << "wrote " << (dir / (stem + ".csv")).string() << " and " << (dir / (stem + "-years.csv")).string()
      << "\n";
  return 0;
}

}  // namespace cf::autoplay

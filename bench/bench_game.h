#pragma once
// The game the benchmarks run: headless, seeded, straight into play; and the busiest floor there
// is, the space station with every desk taken.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "content/assets.h"
#include "floor/worker.h"
#include "game/control.h"
#include "game/rooms.h"
#include "model/game.h"
#include "model/roster.h"
#include "model/staff.h"
#include "platform/ads.h"
#include "platform/headless/recording_audio.h"
#include "platform/ini_storage.h"

namespace cf::bench {

// A folder of one game's own for its saves, gone with it: games side by side, in one process or
// in runs at once, never share a save.
struct SaveDir {
  std::filesystem::path path;
  SaveDir() : path(fresh()) {}
  ~SaveDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  SaveDir(const SaveDir&) = delete;
  SaveDir& operator=(const SaveDir&) = delete;

 private:
  static std::filesystem::path fresh() {
    static std::atomic<int> made{0};
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() /
        ("callfloor-bench-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
  }
};

struct BenchGame {
  SaveDir dir;
  cf::RecordingAudio audio{cf::shared_assets().sounds};
  cf::IniStorage storage{dir.path};
  cf::NullAdService ads;
  cf::Game game;
  BenchGame() : game(cf::shared_assets(), audio, storage, ads, options()) {
    cf::start_game(game);
    game.world.frame(false);  // into the shed
  }
  // Straight into play: the benchmarks measure the floor, not the title screen.
  static cf::GameOptions options() {
    cf::GameOptions o;
    o.seed = 1;
    o.skip_title = true;
    return o;
  }
  void frame(bool record) {
    game.world.frame(record);
    audio.forget_played();
  }
};

// The space station, all eight desks taken, a campaign that never ends, agents that never tire.
inline void fill_the_station(BenchGame& b) {
  cf::Game& g = b.game;
  g.world.goto_room("rm_03");
  b.frame(false);
  for (int row = 24; row < 32; ++row) {
    const int slot = cf::fill_slot(g.ga_staff, g.ga_worker, row);
    g.ga_staff.set(slot, cf::staff::energy, 1e9);
    g.ga_staff.set(slot, cf::staff::energy_max, 1e9);
    g.ga_worker.set(row, cf::staff::status, cf::roster::status_hired);
  }
  g.ga_player.set(cf::player::staff_count, 8);
  g.ga_player.set(cf::player::money, 1e9);
  g.world.first<cf::control>()->alarm[cf::control::kDeskAlarm] = 1;
  cf::RunningCampaign& c = g.running;
  c.take(g.ga_camp, 32);
  c.campTimer = c.campTimerDivide = 1e12;
  c.a_tempCamp[2] = c.a_tempCamp[3] = 1e12;
  g.calendar.reportTimer = 1e9;                   // no yearly report to hold the floor still
  for (int i = 0; i < 2000; ++i) b.frame(false);  // everyone in and working
}

}  // namespace cf::bench

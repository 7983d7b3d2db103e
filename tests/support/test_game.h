#pragma once
// A game for tests: headless audio, a storage folder of its own, a fixed seed.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "model/game.h"
#include "model/keys.h"
#include "platform/ads.h"
#include "platform/headless/recording_audio.h"
#include "platform/ini_storage.h"

namespace cf::test {

class TestGame {
 public:
  // Without with_title the game starts straight in play (no title screen, no tutorial guide).
  explicit TestGame(std::uint64_t seed = 1, bool start = true, bool with_title = false);
  ~TestGame();

  Game& game() { return *game_; }
  World& world() { return game_->world; }
  RecordingAudio& audio() { return audio_; }
  const std::filesystem::path& dir() const { return dir_; }

  // Runs n frames (recording the drawing of each).
  void run(int n = 1);
  // Runs frames until pred holds, at most max_frames; true when it held.
  template <typename P>
  bool run_until(P pred, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
      if (pred()) return true;
      run(1);
    }
    return pred();
  }
  // A press at room pixel (x, y) in the next frame, or a key.
  void press(double x, double y) { world().queue_press(x, y); }
  void key(int code) { world().queue_key(code); }
  // The screen on top asked to close, by Enter or by the right button, and a frame run.
  void close_by_hand(bool enter) {
    if (enter)
      key(kKeyEnter);
    else
      world().queue_right_press(10, 10);
    run(1);
  }
  // Runs f inside the step of the next frame, as a press handler or a screen would.
  void run_in_step(std::function<void()> f);
  // Sounds started since the game began, by name.
  int times_played(const std::string& name) const;

 private:
  std::filesystem::path dir_;
  RecordingAudio audio_;
  std::unique_ptr<IniStorage> storage_;
  NullAdService ads_;
  std::unique_ptr<Game> game_;
};

}  // namespace cf::test

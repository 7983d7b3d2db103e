#pragma once
// The headless audio: plays nothing and remembers everything. A one-shot sound counts as playing
// for as many frames as it lasts at its pitch; a looped one until it is stopped. Every start is
// kept with the frame it started in, for the state dump.

#include <string>
#include <vector>

#include "platform/audio.h"

namespace cf {

struct PlayedSound {
  int sound = -1;
  long long frame = 0;
  double pitch = 1;
};

class RecordingAudio final : public Audio {
 public:
  explicit RecordingAudio(const SoundRegistry& sounds, int frames_per_second = 60)
      : sounds_(sounds), fps_(frames_per_second) {}

  void on_frame(long long frame) override { frame_ = frame; }
  void play(int sound, bool loop, double pitch) override;
  void stop(int sound) override;
  void stop_all() override { active_.clear(); }
  bool is_playing(int sound) const override;

  const std::vector<PlayedSound>& played() const { return played_; }
  std::vector<int> playing() const;  // ids of the sounds playing now, each once, in id order
  void forget_played() { played_.clear(); }

 private:
  struct Voice {
    int sound;
    long long until;  // last frame it still plays; -1 for a loop
  };
  const SoundRegistry& sounds_;
  int fps_;
  long long frame_ = 0;
  std::vector<Voice> active_;
  std::vector<PlayedSound> played_;
};

}  // namespace cf

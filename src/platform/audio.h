#pragma once
// Sounds by name (snd_stamp) with their samples, and the Audio service: looped music, one-shot
// sounds with a pitch, stop, is-playing. Pitch is applied by resampling: 2.0 plays an octave up
// and in half the time.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include <vector>
#include "platform/name_hash.h"

namespace cf {

struct SoundData {
  int id = -1;
  std::string name;
  int sample_rate = 44100;
  std::vector<std::int16_t> samples;  // mono
  bool music = false;                 // a looped track rather than an effect
  double seconds() const { return sample_rate > 0 ? static_cast<double>(samples.size()) / sample_rate : 0.0; }
};

class SoundRegistry {
 public:
  // Replaces a sound of the same name in place, keeping its id.
  int add(std::string_view name, std::vector<std::int16_t> samples, int sample_rate, bool music);
  int find(std::string_view name) const;
  const SoundData* get(int id) const {
    return id >= 0 && id < static_cast<int>(sounds_.size()) ? &sounds_[static_cast<std::size_t>(id)]
                                                            : nullptr;
  }
  const std::vector<SoundData>& all() const { return sounds_; }

 private:
  std::vector<SoundData> sounds_;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> by_name_;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Called by the world at the start of every frame, so a recording backend can stamp events.
  virtual void on_frame(long long /*frame*/) {}
  virtual void play(int sound, bool loop, double pitch) = 0;
  virtual void stop(int sound) = 0;
  virtual void stop_all() = 0;
  virtual bool is_playing(int sound) const = 0;

  void play_sound(int sound, double pitch = 1.0) { play(sound, false, pitch); }
  void play_music(int sound) { play(sound, true, 1.0); }
};

}  // namespace cf

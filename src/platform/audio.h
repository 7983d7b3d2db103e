#pragma once
// Sounds by name (snd_stamp) with their samples, and the Audio service: looped music, one-shot
// sounds with a pitch, stop, is-playing. Pitch is applied by resampling: 2.0 plays an octave up
// and in half the time.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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
  std::vector<std::int16_t> samples;  // mono; empty for a sound made on demand (see acquire)
  std::size_t length = 0;             // in samples, known before they are made
  bool music = false;                 // a looped track rather than an effect
  bool on_demand = false;
  double seconds() const { return sample_rate > 0 ? static_cast<double>(length) / sample_rate : 0.0; }
};

using Samples = std::shared_ptr<const std::vector<std::int16_t>>;

// Most sounds arrive with their samples. One made on demand (a music track, heard only in its
// own room) has its name, id and length from the start; its samples are made on the registry's
// own thread when first asked for, and dropped again once nobody holds them, so only the tracks
// in use stay in memory. Every add comes before the first acquire.
class SoundRegistry {
 public:
  SoundRegistry();
  ~SoundRegistry();
  SoundRegistry(SoundRegistry&&) noexcept;
  SoundRegistry& operator=(SoundRegistry&&) noexcept;

  // Replaces a sound of the same name in place, keeping its id.
  int add(std::string_view name, std::vector<std::int16_t> samples, int sample_rate, bool music);
  int add_on_demand(std::string_view name, std::size_t length, int sample_rate, bool music,
                    std::function<std::vector<std::int16_t>()> make);
  // A sound's samples: at once for most; for one made on demand, those made already while
  // somebody still holds them, otherwise null, and they are being made (ask again later).
  Samples acquire(int id) const;
  // The same, waiting for them to be made.
  Samples acquire_now(int id) const;

  int find(std::string_view name) const;
  const SoundData* get(int id) const {
    return id >= 0 && id < static_cast<int>(sounds_.size()) ? &sounds_[static_cast<std::size_t>(id)]
                                                            : nullptr;
  }
  const std::vector<SoundData>& all() const { return sounds_; }

 private:
  struct Maker;
  std::vector<SoundData> sounds_;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> by_name_;
  std::unique_ptr<Maker> maker_;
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

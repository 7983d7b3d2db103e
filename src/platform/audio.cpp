#include "platform/audio.h"

namespace cf {

int SoundRegistry::add(std::string_view name, std::vector<std::int16_t> samples, int sample_rate,
                       bool music) {
  SoundData s;
  s.name = std::string(name);
  s.samples = std::move(samples);
  s.sample_rate = sample_rate;
  s.music = music;
  if (auto it = by_name_.find(s.name); it != by_name_.end()) {
    s.id = it->second;
    sounds_[static_cast<std::size_t>(s.id)] = std::move(s);
    return it->second;
  }
  s.id = static_cast<int>(sounds_.size());
  by_name_.emplace(s.name, s.id);
  sounds_.push_back(std::move(s));
  return sounds_.back().id;
}

int SoundRegistry::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? -1 : it->second;
}

}  // namespace cf

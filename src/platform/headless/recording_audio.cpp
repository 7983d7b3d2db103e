/*
 * Keeps two lists against the frame set by on_frame: played_ logs the starts, active_ holds voices
 * with their last frame. Ended voices stay in active_ until a later play sweeps them out, so
 * is_playing and playing compare until with frame_ themselves.
 */
#include "platform/headless/recording_audio.h"

#include <algorithm>
#include <cmath>

namespace cf {

void RecordingAudio::play(int sound, bool loop, double pitch) {
  const SoundData* s = sounds_.get(sound);
  if (!s) return;
  if (pitch <= 0) pitch = 1;
  std::erase_if(active_, [this](const Voice& v) { return v.until >= 0 && v.until < frame_; });
  played_.push_back(PlayedSound{sound, frame_, pitch});
  long long until = -1;
  if (!loop) {
    const double frames = s->seconds() * fps_ / pitch;
    // The starting frame counts: half a second at 60 fps and pitch 2 is 15 frames, so frame 100
    // lasts through 114.
    until = frame_ + std::max<long long>(1, static_cast<long long>(std::ceil(frames))) - 1;
  }
  active_.push_back(Voice{sound, until});
}

void RecordingAudio::stop(int sound) {
  std::erase_if(active_, [sound](const Voice& v) { return v.sound == sound; });
}

bool RecordingAudio::is_playing(int sound) const {
  return std::any_of(active_.begin(), active_.end(),
                     [&](const Voice& v) { return v.sound == sound && (v.until < 0 || v.until >= frame_); });
}

std::vector<int> RecordingAudio::playing() const {
  std::vector<int> ids;
  for (const Voice& v : active_)
    if (v.until < 0 || v.until >= frame_) ids.push_back(v.sound);
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

}  // namespace cf

#include "platform/sdl/sdl_mixing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cf::sdl {

PeakLimiter::PeakLimiter(int sample_rate, int ceiling, double lookahead_seconds, double release_seconds)
    : ceiling_(std::clamp(ceiling, 1, 32767)),
      window_(std::max(1, static_cast<int>(std::lround(sample_rate * lookahead_seconds)))),
      release_(release_seconds > 0 && sample_rate > 0 ? 1 - std::exp(-1.0 / (release_seconds * sample_rate))
                                                      : 1.0),
      delayed_(static_cast<std::size_t>(window_) * 2, 0),
      held_(static_cast<std::size_t>(window_), kUnity),
      held_sum_(kUnity * window_),
      asked_(static_cast<std::size_t>(window_)) {}

void PeakLimiter::process(const std::int32_t* in, std::int16_t* out, std::size_t frames) {
  const auto window = static_cast<std::size_t>(window_);
  // A held gain this close to unity is taken as unity: the last step is less than half a step of
  // the output's, and the mean over the window still ramps it in.
  constexpr std::int64_t kSnap = kUnity >> 16;
  for (std::size_t f = 0; f < frames; ++f, ++frame_) {
    const std::int32_t left = in[2 * f], right = in[2 * f + 1];
    const std::int64_t peak = std::max(std::llabs(left), std::llabs(right));
    // Rounded down, so that peak * gain never passes the ceiling.
    const std::int64_t gain = peak > ceiling_ ? ceiling_ * kUnity / peak : kUnity;

    // The smallest gain asked for over the window, this frame's included: the frame that left
    // the window goes first, so the ring never holds more than the window.
    if (asked_count_ > 0 && asked_[asked_front_].frame + window <= frame_) {
      asked_front_ = (asked_front_ + 1) % window;
      --asked_count_;
    }
    while (asked_count_ > 0 && asked_[(asked_front_ + asked_count_ - 1) % window].gain >= gain)
      --asked_count_;
    asked_[(asked_front_ + asked_count_) % window] = Asked{frame_, gain};
    ++asked_count_;
    const std::int64_t least = asked_[asked_front_].gain;

    // Held at that least gain, released towards unity when nothing asks for less.
    held_now_ += static_cast<std::int64_t>(static_cast<double>(kUnity - held_now_) * release_);
    if (kUnity - held_now_ < kSnap) held_now_ = kUnity;
    held_now_ = std::min(held_now_, least);

    // The gain is the mean of the held gains over the window. Each of them is at most the gain
    // asked for by the frame that comes out now (the oldest in the window, which every one of
    // them saw), so that frame stays under the ceiling.
    held_sum_ += held_now_ - held_[at_];
    held_[at_] = held_now_;
    const std::int64_t applied = held_sum_ / window_;

    delayed_[2 * at_] = left;
    delayed_[2 * at_ + 1] = right;
    const std::size_t oldest = (at_ + 1) % window;
    for (int c = 0; c < 2; ++c) {
      const std::int64_t x = delayed_[2 * oldest + static_cast<std::size_t>(c)];
      // Rounded to the nearest, away from zero at halves: a value within the ceiling stays within.
      const std::int64_t scaled = x * applied;
      const std::int64_t y = (scaled + (scaled >= 0 ? kUnity / 2 : -kUnity / 2)) / kUnity;
      out[2 * f + static_cast<std::size_t>(c)] =
          static_cast<std::int16_t>(std::clamp<std::int64_t>(y, -ceiling_, ceiling_));
    }
    at_ = (at_ + 1) % window;
  }
}

void DisplayFrameStarts::open() {
  open_ = true;
  held_.clear();
}

void DisplayFrameStarts::hold(int sound, bool loop, double pitch) {
  if (!open_) return;
  for (Start& s : held_)
    if (s.sound == sound) {
      s.loop = loop;
      s.pitch = pitch;
      return;
    }
  held_.push_back(Start{sound, loop, pitch});
}

void DisplayFrameStarts::drop(int sound) {
  std::erase_if(held_, [sound](const Start& s) { return s.sound == sound; });
}

void DisplayFrameStarts::drop_all() { held_.clear(); }

bool DisplayFrameStarts::holds(int sound) const {
  return std::any_of(held_.begin(), held_.end(), [sound](const Start& s) { return s.sound == sound; });
}

const std::vector<DisplayFrameStarts::Start>& DisplayFrameStarts::close() {
  open_ = false;
  // The two lists trade places, each keeping its room, so a display frame never reaches the heap
  // once the busiest has been seen.
  closed_.swap(held_);
  held_.clear();
  return closed_;
}

}  // namespace cf::sdl

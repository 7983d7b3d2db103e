#pragma once
// The mixer's logic, kept free of SDL so tests can reach it without a sound card: the limiter
// that holds the mix under full scale.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cf::sdl {

// A look-ahead peak limiter over interleaved 16-bit stereo. Frames summed at 32 bits go in, and
// come out `latency()` frames later as 16-bit frames with every sample within ±ceiling().
//
// Each frame louder than the ceiling asks for the gain that brings it down to the ceiling. The
// gain follows the smallest gain asked for over the look-ahead, reaching it in a straight ramp
// that ends as that frame comes out, so a burst is held under the ceiling with no step in the
// gain (no click); once the burst has passed, the gain recovers smoothly over the release time.
// Below the ceiling, with the gain recovered, every sample comes out exactly as it went in.
// Both channels share one gain, so a sound keeps its place between them.
class PeakLimiter {
 public:
  static constexpr int kCeiling = 29204;  // -1 dBFS: 32767 * 10^(-1/20)
  static constexpr double kLookaheadSeconds = 0.002;
  static constexpr double kReleaseSeconds = 0.05;

  explicit PeakLimiter(int sample_rate, int ceiling = kCeiling, double lookahead_seconds = kLookaheadSeconds,
                       double release_seconds = kReleaseSeconds);

  // `frames` stereo frames from `in` (2 * frames samples) to `out`. Never allocates: it runs in
  // the audio callback.
  void process(const std::int32_t* in, std::int16_t* out, std::size_t frames);

  int latency() const { return window_ - 1; }
  int ceiling() const { return ceiling_; }

 private:
  // Gains are fixed point, kUnity being 1, so the ceiling holds exactly, without rounding.
  static constexpr std::int64_t kUnity = std::int64_t{1} << 30;

  int ceiling_;
  int window_;                         // the look-ahead in frames: the length of the gain's ramp
  double release_;                     // the share of the way back to unity the held gain takes each frame
  std::size_t at_ = 0;                 // this frame's slot in the rings below
  std::vector<std::int32_t> delayed_;  // the last `window_` input frames, interleaved
  std::vector<std::int64_t> held_;     // the last `window_` held gains, whose mean is the gain
  std::int64_t held_sum_;
  std::int64_t held_now_ = kUnity;
  // The smallest gain asked for over the last `window_` frames: a queue of (frame, gain) with
  // the gains rising from front to back, in a ring of `window_` places.
  struct Asked {
    std::uint64_t frame;
    std::int64_t gain;
  };
  std::vector<Asked> asked_;
  std::size_t asked_front_ = 0, asked_count_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace cf::sdl

#pragma once
// The mixer's logic, kept free of SDL so tests can reach it without a sound card: the limiter
// that holds the mix under full scale, and the sound starts a display frame gathers.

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

// The one-shot sounds asked for during one display frame. At 2x and 4x a display frame runs
// several game frames, each of which may ask for the same sound (a count-up ticks every frame);
// started together they would sound as one sound at two or four times the loudness. So a display
// frame keeps one start per sound, the last one asked for: the last game frame of a display frame
// is the one drawn, so the sound heard matches the picture seen (a rising count's chime is at
// the pitch of the figure shown). A sound stopped during the frame loses its start.
class DisplayFrameStarts {
 public:
  struct Start {
    int sound = -1;
    bool loop = false;
    double pitch = 1;
    bool operator==(const Start&) const = default;
  };

  // A display frame begins: from now on, starts are held instead of made.
  void open();
  bool is_open() const { return open_; }
  // Holds a start (while open), replacing one already held for the same sound.
  void hold(int sound, bool loop, double pitch);
  void drop(int sound);
  void drop_all();
  bool holds(int sound) const;
  // The display frame ends: the starts to make now, in the order their sounds were first asked
  // for (kept until the next close()). Starts are made at once again until the next open().
  const std::vector<Start>& close();

 private:
  bool open_ = false;
  std::vector<Start> held_, closed_;
};

}  // namespace cf::sdl

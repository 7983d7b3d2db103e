// The mixer's logic without a sound card: the limiter over buffers, and the starts a display
// frame gathers.

#include "platform/sdl/sdl_mixing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace cf::sdl {
namespace {

constexpr int kRate = 44100;
constexpr int kFullScale = 32767;

// Interleaved stereo at 32 bits, as the bus sums it.
using Bus = std::vector<std::int32_t>;

std::size_t frames_of(const Bus& b) { return b.size() / 2; }

// A sine on both channels (the right one a little quieter), `amplitude(t)` at each second t.
Bus tone(double hz, double seconds, const std::function<double(double)>& amplitude, double phase = 0) {
  const auto n = static_cast<std::size_t>(seconds * kRate);
  Bus b(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double v = amplitude(t) * std::sin(2 * std::numbers::pi * hz * t + phase);
    b[2 * i] = static_cast<std::int32_t>(std::lround(v));
    b[2 * i + 1] = static_cast<std::int32_t>(std::lround(v * 0.9));
  }
  return b;
}

Bus steady(double hz, double seconds, double amplitude) {
  return tone(hz, seconds, [amplitude](double) { return amplitude; });
}

Bus silence(double seconds) { return Bus(static_cast<std::size_t>(seconds * kRate) * 2, 0); }

Bus then(Bus a, const Bus& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// `count` full-scale sounds starting together, as a count-up's ticks at 4x would: each a
// decaying square-ish wave of its own pitch, each at full scale on its own.
Bus pile_up(int count, double seconds) {
  Bus sum(static_cast<std::size_t>(seconds * kRate) * 2, 0);
  for (int k = 0; k < count; ++k) {
    const double hz = 330 + 97.0 * k;
    for (std::size_t i = 0; i < frames_of(sum); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double s = std::sin(2 * std::numbers::pi * hz * t);
      const double v = kFullScale * std::exp(-t * 4) * std::clamp(3 * s, -1.0, 1.0);
      sum[2 * i] += static_cast<std::int32_t>(std::lround(v));
      sum[2 * i + 1] += static_cast<std::int32_t>(std::lround(v));
    }
  }
  return sum;
}

std::vector<std::int16_t> limit(const Bus& in, std::size_t block = 1024) {
  PeakLimiter limiter(kRate);
  std::vector<std::int16_t> out(in.size());
  for (std::size_t at = 0; at < frames_of(in); at += block) {
    const std::size_t n = std::min(block, frames_of(in) - at);
    limiter.process(in.data() + 2 * at, out.data() + 2 * at, n);
  }
  return out;
}

int peak(const std::vector<std::int16_t>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  int p = 0;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i)
    p = std::max(p, std::abs(static_cast<int>(s[i])));
  return p;
}

// The largest second difference over one channel: a click (a step in the signal or in its
// slope) stands out of it far above what a smooth tone gives.
template <typename T>
double roughness(const std::vector<T>& s, std::size_t from, std::size_t to) {
  double most = 0;
  for (std::size_t i = from + 4; i + 2 < to && i + 4 < s.size(); i += 2)
    most =
        std::max(most, std::fabs(static_cast<double>(s[i + 2]) - 2.0 * s[i] + static_cast<double>(s[i - 2])));
  return most;
}

// What a mixer without a limiter does with the same sum: it clips.
std::vector<std::int16_t> clipped(const Bus& in, int at) {
  std::vector<std::int16_t> out(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = static_cast<std::int16_t>(std::clamp(in[i], -at, at));
  return out;
}

// --- The limiter ------------------------------------------------------------------------------

TEST(PeakLimiter, BuffersComeOutUnderTheCeilingAndQuietOnesUntouched) {
  const int latency = PeakLimiter(kRate).latency();
  const int ceiling = PeakLimiter::kCeiling;
  ASSERT_GT(latency, 0);
  ASSERT_LT(latency, kRate / 100) << "the look-ahead delays the sound by more than 10 ms";
  ASSERT_LT(ceiling, kFullScale);

  struct Case {
    const char* what;
    Bus in;
    // Seconds of the output that must equal the input exactly (from, to), after the delay.
    double untouched_from, untouched_to;
    int least_peak;  // the output's peak is at least this: held, not silenced
  };
  const Case cases[] = {
      {"silence", silence(0.5), 0, 0.5, 0},
      {"a quiet tone", steady(440, 0.5, 8000), 0, 0.5, 7900},
      {"a tone just at the ceiling", steady(1000, 0.5, ceiling), 0, 0.5, ceiling * 99 / 100},
      {"a tone a little over the ceiling", steady(440, 0.5, ceiling * 1.1), 0, 0, ceiling * 98 / 100},
      {"a tone at full scale", steady(440, 0.5, kFullScale), 0, 0, ceiling * 98 / 100},
      // Eight full-scale sounds at once over a quiet tone, then the tone alone again: the tone
      // before the burst is untouched, and so it is again once the gain has recovered.
      {"a burst of eight full-scale sounds",
       then(then(steady(440, 0.2, 6000), pile_up(8, 0.3)), steady(440, 1.5, 6000)), 0, 0.2 - 0.003,
       ceiling * 9 / 10},
      {"eight sounds and a loud tone under them",
       then(silence(0.05),
            [] {
              Bus b = pile_up(8, 0.4);
              const Bus t = steady(110, 0.4, 20000);
              for (std::size_t i = 0; i < b.size(); ++i) b[i] += t[i];
              return b;
            }()),
       0, 0.05 - 0.003, ceiling * 9 / 10},
  };
  for (const Case& c : cases) {
    const std::vector<std::int16_t> out = limit(c.in);
    ASSERT_EQ(out.size(), c.in.size()) << c.what;
    EXPECT_LE(peak(out), ceiling) << c.what;
    EXPECT_GE(peak(out), c.least_peak) << c.what;
    const auto from = static_cast<std::size_t>(c.untouched_from * kRate);
    const auto to = std::min(frames_of(c.in) - latency, static_cast<std::size_t>(c.untouched_to * kRate));
    int changed = 0;
    for (std::size_t f = from; f < to; ++f)
      for (std::size_t ch = 0; ch < 2; ++ch) changed += out[2 * (f + latency) + ch] != c.in[2 * f + ch];
    EXPECT_EQ(changed, 0) << c.what << ": samples that should have passed untouched";
    // The first frames are the look-ahead's: silence.
    for (int f = 0; f < latency; ++f) EXPECT_EQ(out[2 * f], 0) << c.what << " at " << f;
  }
}

TEST(PeakLimiter, TheGainRecoversOnceTheBurstHasPassed) {
  const Bus in = then(pile_up(8, 0.3), steady(440, 1.5, 6000));
  const std::vector<std::int16_t> out = limit(in);
  const int latency = PeakLimiter(kRate).latency();
  // Just after the burst the tone is still turned down; a second later it is back as it was.
  const std::size_t after = static_cast<std::size_t>(0.3 * kRate);
  EXPECT_LT(peak(out, 2 * (after + latency), 2 * (after + latency + 2000)), 6000 * 9 / 10);
  const std::size_t later = static_cast<std::size_t>(1.3 * kRate);
  int changed = 0;
  for (std::size_t f = later; f + latency < frames_of(in); ++f)
    changed += out[2 * (f + latency)] != in[2 * f];
  EXPECT_EQ(changed, 0);
}

TEST(PeakLimiter, NoClickWhereTheLimitingSetsIn) {
  const int ceiling = PeakLimiter::kCeiling;
  struct Case {
    const char* what;
    Bus in;
  };
  const Case cases[] = {
      // The knee: a tone swelling slowly through the ceiling and back.
      {"a swell through the ceiling",
       tone(220, 2.0,
            [ceiling](double t) { return ceiling * (0.7 + 0.6 * std::sin(std::numbers::pi * t / 2.0)); })},
      // A tone under the ceiling when a second one swells in over 20 ms and takes the sum over.
      {"a louder tone joining",
       [] {
         Bus b = steady(220, 0.75, 16000);
         const Bus late =
             then(silence(0.25), tone(220, 0.5, [](double t) { return 24000 * std::min(1.0, t / 0.02); }));
         for (std::size_t i = 0; i < b.size(); ++i) b[i] += late[i];
         return b;
       }()},
  };
  // Both tones start on a zero crossing at full height, a corner of their own: the measure
  // starts once the first has begun.
  const std::size_t from = 2 * static_cast<std::size_t>(PeakLimiter(kRate).latency() + 100);
  for (const Case& c : cases) {
    const std::vector<std::int16_t> out = limit(c.in);
    const std::vector<std::int16_t> hard = clipped(c.in, ceiling);
    ASSERT_GT(peak(hard), 0);
    EXPECT_LE(peak(out), ceiling) << c.what;
    // A smooth tone of the ceiling's height at this pitch has a second difference of about
    // ceiling * (2 pi f / rate)^2; a clipped one has corners far above it.
    const double smooth = ceiling * std::pow(2 * std::numbers::pi * 220 / kRate, 2);
    const double limited = roughness(out, from, out.size());
    const double clipped_roughness = roughness(hard, from, hard.size());
    EXPECT_LT(limited, 2 * smooth) << c.what << " (clipped: " << clipped_roughness << ")";
    EXPECT_GT(clipped_roughness, 4 * smooth) << c.what << ": the case does not reach the knee";
  }
}

TEST(PeakLimiter, TheDeviceBuffersSizeChangesNothing) {
  const Bus in = then(then(steady(440, 0.1, 6000), pile_up(8, 0.2)), steady(440, 0.3, 6000));
  const std::vector<std::int16_t> whole = limit(in, frames_of(in));
  for (std::size_t block : {1u, 7u, 88u, 1024u, 4096u}) EXPECT_EQ(limit(in, block), whole) << block;
}

// --- A display frame's starts -------------------------------------------------------------------

TEST(DisplayFrameStarts, EachSoundStartsOnceAtTheLastPitchAskedFor) {
  using Start = DisplayFrameStarts::Start;
  struct Ask {
    char what;  // 'p' play, 's' stop, 'a' stop all
    int sound = 0;
    double pitch = 1;
    bool loop = false;
  };
  struct Case {
    const char* what;
    std::vector<Ask> asks;
    std::vector<Start> started;
  };
  const Case cases[] = {
      {"nothing asked", {}, {}},
      {"one sound once", {{'p', 3, 1.0}}, {{3, false, 1.0}}},
      {"a count-up at 4x: one start, the last frame's",
       {{'p', 3, 1.0}, {'p', 3, 1.0}, {'p', 3, 1.0}, {'p', 3, 1.0}},
       {{3, false, 1.0}}},
      {"a rising chime: the last pitch",
       {{'p', 5, 1.1}, {'p', 5, 1.2}, {'p', 5, 1.3}, {'p', 5, 1.2}},
       {{5, false, 1.2}}},
      {"two sounds, in the order first asked",
       {{'p', 7, 1.0}, {'p', 2, 0.8}, {'p', 7, 1.5}, {'p', 2, 0.9}},
       {{7, false, 1.5}, {2, false, 0.9}}},
      {"stopped after it was asked: no start", {{'p', 4, 1.0}, {'p', 6, 1.0}, {'s', 4}}, {{6, false, 1.0}}},
      {"asked again after the stop: one start", {{'p', 4, 1.0}, {'s', 4}, {'p', 4, 2.0}}, {{4, false, 2.0}}},
      {"everything stopped", {{'p', 4, 1.0}, {'p', 6, 1.0}, {'a'}}, {}},
      {"a loop asked last stays a loop", {{'p', 9, 1.0}, {'p', 9, 1.0, true}}, {{9, true, 1.0}}},
  };
  for (const Case& c : cases) {
    DisplayFrameStarts starts;
    starts.open();
    for (const Ask& a : c.asks) {
      if (a.what == 'p') {
        starts.hold(a.sound, a.loop, a.pitch);
        EXPECT_TRUE(starts.holds(a.sound)) << c.what;
      } else if (a.what == 's') {
        starts.drop(a.sound);
        EXPECT_FALSE(starts.holds(a.sound)) << c.what;
      } else {
        starts.drop_all();
      }
    }
    EXPECT_EQ(starts.close(), c.started) << c.what;
    EXPECT_FALSE(starts.is_open());
  }
}

TEST(DisplayFrameStarts, OutsideADisplayFrameNothingIsHeldAndEachFrameStartsAfresh) {
  DisplayFrameStarts starts;
  EXPECT_FALSE(starts.is_open());
  starts.hold(1, false, 1.0);  // the caller starts it at once
  EXPECT_FALSE(starts.holds(1));
  starts.open();
  starts.hold(1, false, 1.0);
  EXPECT_EQ(starts.close().size(), 1u);
  starts.hold(1, false, 1.0);
  EXPECT_TRUE(starts.close().empty()) << "a start asked for after the frame ended was kept";
  starts.open();
  EXPECT_FALSE(starts.holds(1)) << "the last frame's starts carried over";
  starts.hold(2, false, 1.0);
  EXPECT_EQ(starts.close(), (std::vector<DisplayFrameStarts::Start>{{2, false, 1.0}}));
}

}  // namespace
}  // namespace cf::sdl

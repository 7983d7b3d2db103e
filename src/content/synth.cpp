#include "content/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/bit_cast.h"

namespace cf::synth {

namespace {

// The inner loops below are written so the compiler can vectorise them: the phase is a 32-bit
// integer that wraps by itself, choices are made on integers, and a float is chosen by masking
// its bits rather than by a branch (a float comparison in a loop keeps it scalar).

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr double kCycle = 4294967296.0;  // one cycle of a 32-bit phase
constexpr float kToUnit = 1.0f / 4294967296.0f;
constexpr std::size_t kBlock = 32;  // samples between updates of a moving pitch or depth

inline float keep_if(bool keep, float v) {
  return cf::bit_cast<float>(cf::bit_cast<std::uint32_t>(v) & (0u - static_cast<std::uint32_t>(keep)));
}

// A phase as a share of the cycle, 0 to 1.
inline float unit(std::uint32_t phase) {
  return static_cast<float>(static_cast<std::int32_t>(phase ^ 0x80000000u)) * kToUnit + 0.5f;
}

// sin of a phase: folded onto the quarter cycle either side of zero (sin(pi - x) = sin x) and
// summed as a short series, good to a few parts in a million.
inline float sine_of(std::uint32_t phase) {
  const bool far = phase + 0x40000000u >= 0x80000000u;
  const auto folded = static_cast<std::int32_t>(far ? 0x80000000u - phase : phase);
  const float x = static_cast<float>(folded) * (kTwoPi * kToUnit);
  const float x2 = x * x;
  return x * (1.0f + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 + x2 * (1.0f / 362880)))));
}

// The band-limited correction of a saw or square edge at phase 0: step is the phase step per
// sample, inv its inverse as a share of the cycle.
inline float blep(std::uint32_t phase, std::uint32_t step, float inv) {
  const float t = unit(phase);
  const float a = t * inv;
  const float b = (t - 1.0f) * inv;
  return keep_if(phase < step, a + a - a * a - 1.0f) + keep_if(phase > ~step, b * b + b + b + 1.0f);
}

std::uint32_t xorshift(std::uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

float noise_value(std::uint32_t& s) {
  return static_cast<float>(xorshift(s) >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

std::uint32_t phase_step(float hz) {
  const double inc = std::clamp(static_cast<double>(hz), 1.0, kRate * 0.5) * (kCycle / kRate);
  return static_cast<std::uint32_t>(inc);
}

float per_sample_factor(float seconds) { return seconds > 0.0f ? std::exp(-1.0f / (seconds * kRate)) : 0.0f; }

// Runs an oscillator's phase and hands shape(phase, step, inv) for every sample. A steady
// pitch runs in one loop; a moving one (slide or vibrato) moves once a block, and so does
// anything block() changes (it runs before each block; blocks says there is something).
template <typename Shape, typename Block>
void run_osc(std::span<float> out, const Osc& o, float gain, Shape shape, Block block, bool blocks) {
  const float target = o.to_hz > 0.0f ? o.to_hz : o.hz;
  float offset = o.hz - target;
  const bool steady = offset == 0.0f && o.vibrato == 0.0f && !blocks;
  const std::size_t block_size = steady ? out.size() : kBlock;
  const float slide = o.slide_s > 0.0f ? std::pow(per_sample_factor(o.slide_s), kBlock) : 1.0f;
  const std::uint32_t lfo_step = phase_step(o.vibrato_hz) * static_cast<std::uint32_t>(kBlock);
  std::uint32_t lfo = 0;
  std::uint32_t phase = 0;
  float* d = out.data();
  for (std::size_t at = 0; at < out.size(); at += block_size) {
    float hz = target + offset;
    offset *= slide;
    if (o.vibrato != 0.0f) {
      hz *= 1.0f + o.vibrato * sine_of(lfo);
      lfo += lfo_step;
    }
    const std::uint32_t step = phase_step(hz);
    const float inv = 1.0f / (static_cast<float>(step) * kToUnit);
    block();
    const std::size_t n = std::min(block_size, out.size() - at);
    for (std::size_t k = 0; k < n; ++k)
      d[at + k] += gain * shape(phase + static_cast<std::uint32_t>(k) * step, step, inv);
    phase += static_cast<std::uint32_t>(n) * step;
  }
}

struct NothingMoves {
  void operator()() const {}
};

template <typename Shape>
void run_osc(std::span<float> out, const Osc& o, float gain, Shape shape) {
  run_osc(out, o, gain, shape, NothingMoves{}, false);
}

// Multiplies buf by base + level * factor^k for k = 0, 1, 2, ... and returns level * factor^n
// (the falling part as the next sample would have it).
float apply_fall(std::span<float> buf, float base, float level, float factor) {
  std::array<float, kBlock> powers{};
  float p = 1.0f;
  for (float& x : powers) {
    x = p;
    p *= factor;
  }
  float* d = buf.data();
  for (std::size_t at = 0; at < buf.size(); at += kBlock) {
    const std::size_t n = std::min(kBlock, buf.size() - at);
    for (std::size_t k = 0; k < n; ++k) d[at + k] *= base + level * powers[k];
    level *= n == kBlock ? p : powers[n - 1] * factor;
  }
  return level;
}

float mean_of(std::span<const float> buf) {
  if (buf.empty()) return 0.0f;
  // Eight running sums side by side, emptied into a double now and then.
  std::array<float, 8> lanes{};
  std::size_t i = 0;
  double sum = 0.0;
  for (; i + lanes.size() <= buf.size(); i += lanes.size()) {
    for (std::size_t k = 0; k < lanes.size(); ++k) lanes[k] += buf[i + k];
    if (i % 4096 == 0) {
      for (float& l : lanes) {
        sum += l;
        l = 0.0f;
      }
    }
  }
  for (float l : lanes) sum += l;
  for (; i < buf.size(); ++i) sum += buf[i];
  return static_cast<float>(sum / static_cast<double>(buf.size()));
}

// The bits of a positive float order like the float itself.
inline std::uint32_t magnitude_bits(float v) { return cf::bit_cast<std::uint32_t>(v) & 0x7fffffffu; }

// Above the knee, |x| becomes knee + room * over / (room + over), over being how far past
// the knee it is: as steep as the straight line where they meet and never reaching 1.
inline float soft_knee(float s, float knee, float room, std::uint32_t knee_bits) {
  const std::uint32_t bits = cf::bit_cast<std::uint32_t>(s);
  const std::uint32_t mag = bits & 0x7fffffffu;
  const float over = cf::bit_cast<float>(mag > knee_bits ? mag : knee_bits) - knee;
  const float shaped = knee + room * over / (room + over);
  const std::uint32_t bent = cf::bit_cast<std::uint32_t>(shaped) | (bits & 0x80000000u);
  const std::uint32_t past = 0u - static_cast<std::uint32_t>(mag > knee_bits);
  return cf::bit_cast<float>((bent & past) | (bits & ~past));
}

inline std::int16_t pcm_sample(float v) {
  // To the nearest whole number, held within full scale (a float far past it would not
  // convert at all, so callers keep their sound within it).
  auto x = static_cast<std::int32_t>(v + std::copysign(0.5f, v));
  x = x > 32767 ? 32767 : x;
  x = x < -32767 ? -32767 : x;
  return static_cast<std::int16_t>(x);
}

}  // namespace

std::size_t samples(double seconds) {
  return seconds > 0.0 ? static_cast<std::size_t>(std::lround(seconds * kRate)) : 0;
}

float midi_hz(int midi) { return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f); }

float db(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

void add_osc(std::span<float> out, const Osc& o, float gain) {
  switch (o.wave) {
    case Wave::Square: {
      const float duty = std::clamp(o.duty, 0.01f, 0.99f);
      const auto high = static_cast<std::uint32_t>(duty * kCycle);
      const float dc = 2.0f * duty - 1.0f;  // so a narrow pulse still swings around zero
      run_osc(out, o, gain, [high, dc](std::uint32_t phase, std::uint32_t step, float inv) {
        return keep_if(phase < high, 2.0f) - 1.0f - dc + blep(phase, step, inv) -
               blep(phase - high, step, inv);
      });
      break;
    }
    case Wave::Saw:
      run_osc(out, o, gain, [](std::uint32_t phase, std::uint32_t step, float inv) {
        return 2.0f * unit(phase) - 1.0f - blep(phase, step, inv);
      });
      break;
    case Wave::Triangle:
      run_osc(out, o, gain, [](std::uint32_t phase, std::uint32_t, float) {
        return 1.0f - 4.0f * std::abs(unit(phase) - 0.5f);
      });
      break;
    case Wave::Sine: {
      if (o.fm_index <= 0.0f || o.fm_ratio <= 0) {
        run_osc(out, o, gain, [](std::uint32_t phase, std::uint32_t, float) { return sine_of(phase); });
        break;
      }
      // Phase modulation by a sine at a whole multiple of the carrier (so its phase is the
      // carrier's times the ratio), the depth dying away block by block.
      const auto ratio = static_cast<std::uint32_t>(o.fm_ratio);
      const float fall = o.fm_decay_s > 0.0f ? std::pow(per_sample_factor(o.fm_decay_s), kBlock) : 1.0f;
      // The depth in phase units, held under half a cycle so it fits a signed 32-bit push.
      float now = std::min(o.fm_index, 3.0f) / kTwoPi * static_cast<float>(kCycle) / fall;
      run_osc(
          out, o, gain,
          [&now, ratio](std::uint32_t phase, std::uint32_t, float) {
            const auto push = static_cast<std::int32_t>(now * sine_of(phase * ratio));
            return sine_of(phase + static_cast<std::uint32_t>(push));
          },
          [&now, fall] { now *= fall; }, true);
      break;
    }
    case Wave::Noise: {
      std::uint32_t state = o.seed != 0 ? o.seed : 1;
      if (o.hz >= kRate * 0.5f) {
        for (float& s : out) s += gain * noise_value(state);
        break;
      }
      // Held between wraps of the phase: a grainier, lower noise.
      float held = noise_value(state);
      const std::uint32_t step = phase_step(o.hz);
      std::uint32_t phase = 0;
      for (float& s : out) {
        s += gain * held;
        const std::uint32_t next = phase + step;
        if (next < phase) held = noise_value(state);
        phase = next;
      }
      break;
    }
  }
}

void add_pluck(std::span<float> out, float hz, float brightness, float gain, std::uint32_t seed) {
  // A delay line one period long, fed back through a two-tap average (the string's damping)
  // and an all-pass that supplies the fraction of a sample the period needs to be in tune.
  constexpr int kMaxLine = 4096;
  std::array<float, kMaxLine> line;
  const float b = std::clamp(brightness, 0.0f, 1.0f);
  const float tap = 0.5f - 0.45f * b;
  const float period = std::max(kRate / hz, 4.0f);
  const int n = std::clamp(static_cast<int>(period - tap - 0.1f), 2, kMaxLine);
  const float frac = period - tap - static_cast<float>(n);
  const float c = (1.0f - frac) / (1.0f + frac);
  const float loss = std::pow(0.001f, 1.0f / (hz * 2.5f));  // rings for a couple of seconds
  std::uint32_t state = seed != 0 ? seed : 1;
  // The pluck: a burst of noise, softened for a darker string.
  const float soft = 0.15f + 0.85f * b;
  float y = 0.0f;
  float mean = 0.0f;
  for (int i = 0; i < n; ++i) {
    y += soft * (noise_value(state) - y);
    line[static_cast<std::size_t>(i)] = y;
    mean += y;
  }
  mean /= static_cast<float>(n);
  for (int i = 0; i < n; ++i) line[static_cast<std::size_t>(i)] -= mean;
  int p = 0;
  float prev = 0.0f;
  float ap_in = 0.0f;
  float ap_out = 0.0f;
  for (float& s : out) {
    const float v = line[static_cast<std::size_t>(p)];
    s += gain * v;
    const float damped = loss * ((1.0f - tap) * v + tap * prev);
    prev = v;
    ap_out = c * damped + ap_in - c * ap_out;
    ap_in = damped;
    line[static_cast<std::size_t>(p)] = ap_out;
    if (++p == n) p = 0;
  }
}

void apply_adsr(std::span<float> buf, const Adsr& env, std::size_t gate) {
  const std::size_t held = std::min(gate, buf.size());
  const std::size_t attack = std::max<std::size_t>(samples(env.attack), 1);
  const float sustain = std::clamp(env.sustain, 0.0f, 1.0f);
  float level = 0.0f;
  std::size_t i = 0;
  for (; i < std::min(attack, held); ++i) {
    level = static_cast<float>(i + 1) / static_cast<float>(attack);
    buf[i] *= level;
  }
  // The decay falls to within 1% of the sustain level in env.decay seconds.
  if (i < held) {
    const float fall = env.decay > 0.0f ? per_sample_factor(env.decay / 4.6f) : 0.0f;
    level = sustain + apply_fall(buf.subspan(i, held - i), sustain, 1.0f - sustain, fall);
  }
  // The release falls to -60 dB in env.release seconds, then stops.
  const std::size_t release = std::min(samples(env.release), buf.size() - held);
  if (release > 0) {
    const float fall = std::pow(0.001f, 1.0f / static_cast<float>(release));
    apply_fall(buf.subspan(held, release), 0.0f, level * fall, fall);
  }
  std::fill(buf.begin() + static_cast<std::ptrdiff_t>(held + release), buf.end(), 0.0f);
}

void fade_edges(std::span<float> buf, float in_s, float out_s) {
  const std::size_t n = buf.size();
  const std::size_t fade_in = std::min(samples(in_s), n);
  const std::size_t fade_out = std::min(samples(out_s), n);
  for (std::size_t i = 0; i < fade_in; ++i) buf[i] *= static_cast<float>(i) / static_cast<float>(fade_in);
  for (std::size_t i = 0; i < fade_out; ++i)
    buf[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade_out);
}

namespace {

// y[i] = b y[i - 1] + a x[i], four samples a step: each of the four is worked out from the
// last output of the step before, so the chain from one step to the next is a single
// multiply-add rather than four.
void one_pole(std::span<float> buf, float a, bool high) {
  const float b = 1.0f - a;
  const float b2 = b * b;
  const float b3 = b2 * b;
  const float b4 = b3 * b;
  float y = 0.0f;
  float* d = buf.data();
  std::size_t i = 0;
  for (; i + 4 <= buf.size(); i += 4) {
    const float x0 = a * d[i];
    const float x1 = a * d[i + 1];
    const float x2 = a * d[i + 2];
    const float x3 = a * d[i + 3];
    const float y0 = b * y + x0;
    const float y1 = b2 * y + (b * x0 + x1);
    const float y2 = b3 * y + (b2 * x0 + b * x1 + x2);
    const float y3 = b4 * y + (b3 * x0 + b2 * x1 + b * x2 + x3);
    if (high) {
      d[i] -= y0;
      d[i + 1] -= y1;
      d[i + 2] -= y2;
      d[i + 3] -= y3;
    } else {
      d[i] = y0;
      d[i + 1] = y1;
      d[i + 2] = y2;
      d[i + 3] = y3;
    }
    y = y3;
  }
  for (; i < buf.size(); ++i) {
    y = b * y + a * d[i];
    d[i] = high ? d[i] - y : y;
  }
}

float one_pole_coefficient(float hz) { return 1.0f - std::exp(-kTwoPi * hz / kRate); }

}  // namespace

void lowpass(std::span<float> buf, float hz) { one_pole(buf, one_pole_coefficient(hz), false); }

void lowpass_sweep(std::span<float> buf, float from_hz, float to_hz) {
  if (buf.empty()) return;
  float w = kTwoPi * from_hz / kRate;
  const float ratio = std::pow(to_hz / from_hz, 1.0f / static_cast<float>(buf.size()));
  float y = 0.0f;
  for (float& s : buf) {
    y += (w / (1.0f + w)) * (s - y);
    s = y;
    w *= ratio;
  }
}

void highpass(std::span<float> buf, float hz) { one_pole(buf, one_pole_coefficient(hz), true); }

void mix(std::span<float> dst, std::span<const float> src, float gain) {
  const std::size_t n = std::min(dst.size(), src.size());
  float* d = dst.data();
  const float* s = src.data();
  for (std::size_t i = 0; i < n; ++i) d[i] += s[i] * gain;
}

void mix_looped(std::span<float> dst, std::span<const float> src, std::size_t offset, float gain) {
  if (dst.empty()) return;
  std::size_t at = offset % dst.size();
  while (!src.empty()) {
    const std::size_t n = std::min(src.size(), dst.size() - at);
    mix(dst.subspan(at, n), src.first(n), gain);
    src = src.subspan(n);
    at = 0;
  }
}

void echo(std::span<float> buf, std::size_t delay, float level, float feedback) {
  if (delay == 0 || delay >= buf.size()) return;
  // In place, without a second buffer: first the feedback line z[i] = x[i] + feedback z[i - d]
  // from the front, then out[i] = z[i] + (level - feedback) z[i - d] from the back (which
  // works out as x plus the repeats). Each goes a stretch of at most one delay at a time, so
  // it reads only samples it may.
  for (std::size_t i = delay; i < buf.size(); i += delay) {
    const std::size_t len = std::min(delay, buf.size() - i);
    float* out = buf.data() + i;
    const float* back = out - delay;
    for (std::size_t k = 0; k < len; ++k) out[k] += feedback * back[k];
  }
  const float rest = level - feedback;
  for (std::size_t end = buf.size(); end > delay;) {
    const std::size_t start = std::max(delay, end >= delay ? end - delay : 0);
    float* out = buf.data() + start;
    const float* back = out - delay;
    for (std::size_t k = 0; k < end - start; ++k) out[k] += rest * back[k];
    end = start;
  }
}

void soft_clip(std::span<float> buf, float knee) {
  const float room = 1.0f - knee;
  const std::uint32_t knee_bits = cf::bit_cast<std::uint32_t>(knee);
  for (float& s : buf) s = soft_knee(s, knee, room, knee_bits);
}

float peak(std::span<const float> buf) {
  std::uint32_t p = 0;
  for (float s : buf) {
    const std::uint32_t bits = magnitude_bits(s);
    p = bits > p ? bits : p;
  }
  return cf::bit_cast<float>(p);
}

void remove_dc(std::span<float> buf) {
  const float mean = mean_of(buf);
  for (float& s : buf) s -= mean;
}

std::vector<std::int16_t> master(std::span<const float> buf, float knee, float target_peak) {
  std::vector<std::int16_t> out(buf.size());
  const float mean = mean_of(buf);
  std::uint32_t top = 0;
  for (float s : buf) {
    const std::uint32_t m = magnitude_bits(s - mean);
    top = m > top ? m : top;
  }
  const float p = cf::bit_cast<float>(top);
  if (p <= 0.0f) return out;
  const float in = 1.0f / p;
  const float room = 1.0f - knee;
  const std::uint32_t knee_bits = cf::bit_cast<std::uint32_t>(knee);
  // soft_clip takes a peak of 1 to knee + room / 2.
  const float scale = target_peak / (knee + room * 0.5f) * 32767.0f;
  for (std::size_t i = 0; i < buf.size(); ++i)
    out[i] = pcm_sample(soft_knee((buf[i] - mean) * in, knee, room, knee_bits) * scale);
  return out;
}

void normalize(std::span<float> buf, float target_peak) {
  const float p = peak(buf);
  if (p <= 0.0f) return;
  const float g = target_peak / p;
  for (float& s : buf) s *= g;
}

std::vector<std::int16_t> to_pcm(std::span<const float> buf, float gain) {
  std::vector<std::int16_t> out(buf.size());
  const float scale = gain * 32767.0f;
  for (std::size_t i = 0; i < buf.size(); ++i) out[i] = pcm_sample(buf[i] * scale);
  return out;
}

}  // namespace cf::synth

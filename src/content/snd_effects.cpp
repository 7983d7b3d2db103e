#include "content/snd_effects.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "content/synth.h"

namespace cf::snd {

namespace {

using synth::Adsr;
using synth::Osc;
using synth::Wave;

std::vector<float> silence(double seconds) { return std::vector<float>(synth::samples(seconds), 0.0f); }

Osc tone(Wave wave, float hz, float to_hz = 0.0f, float slide_s = 0.0f) {
  Osc o;
  o.wave = wave;
  o.hz = hz;
  o.to_hz = to_hz;
  o.slide_s = slide_s;
  return o;
}

Osc noise(std::uint32_t seed, float hold_hz = synth::kRate) {
  Osc o = tone(Wave::Noise, hold_hz);
  o.seed = seed;
  return o;
}

// Adds a part that starts at `at` seconds and is shaped by its own envelope.
template <typename Build>
void add_part(std::vector<float>& buf, double at, double seconds, const Adsr& env, Build build) {
  std::vector<float> part = silence(seconds);
  build(std::span<float>(part));
  synth::apply_adsr(part, env, part.size());
  const std::size_t from = synth::samples(at);
  if (from < buf.size()) synth::mix(std::span<float>(buf).subspan(from), part);
}

// Page turns: the page sweeping through the air (soft noise, rising then falling), its edge
// flicking over near the end (crisp, grainy noise), and on some a second, smaller flick as
// the page settles.
struct PageTurn {
  float seconds;
  float rise;  // share of the sound before the sweep is loudest
  float sweep_hz;
  float flick_at;  // share of the sound before the flick
  float flick_hz;
  float flick_grain_hz;
  float flick;
  float settle_at;  // share of the sound before the second flick; 0 for none
  std::uint32_t seed;
};

constexpr std::array<PageTurn, 5> kPageTurns{{
    // seconds  rise   sweep    flick at  flick hz  grain     flick  settle  seed
    {0.24f, 0.45f, 1800.0f, 0.55f, 3000.0f, 9000.0f, 0.55f, 0.0f, 101},
    {0.20f, 0.30f, 2300.0f, 0.40f, 3600.0f, 12000.0f, 0.45f, 0.75f, 202},
    {0.30f, 0.60f, 1400.0f, 0.65f, 2600.0f, 7000.0f, 0.60f, 0.0f, 303},
    {0.22f, 0.40f, 2000.0f, 0.50f, 4000.0f, 14000.0f, 0.40f, 0.80f, 404},
    {0.27f, 0.50f, 1600.0f, 0.58f, 2800.0f, 8000.0f, 0.50f, 0.0f, 505},
}};

struct Pop {
  float seconds;
  float from_hz;
  float to_hz;
  float slide_s;
  float again_at;  // a second, higher bubble this many seconds in; 0 for none
  Wave wave;
};

constexpr std::array<Pop, 4> kPops{{
    // seconds  from     to       slide   again   wave
    {0.09f, 260.0f, 1050.0f, 0.030f, 0.0f, Wave::Sine},
    {0.07f, 380.0f, 1500.0f, 0.020f, 0.0f, Wave::Sine},
    {0.12f, 300.0f, 900.0f, 0.020f, 0.045f, Wave::Sine},
    {0.08f, 340.0f, 880.0f, 0.025f, 0.0f, Wave::Triangle},
}};

// The training ticks climb a major pentatonic scale while the bar fills.
constexpr std::array<int, 14> kTrainingTicks{69, 71, 73, 76, 78, 81, 83, 85, 88, 90, 93, 95, 97, 100};
constexpr double kTickEvery = 0.046;

}  // namespace

std::vector<float> button() {
  std::vector<float> buf = silence(0.06);
  add_part(buf, 0.0, 0.05, {0.001f, 0.04f, 0.0f, 0.0f},
           [](std::span<float> p) { synth::add_osc(p, tone(Wave::Sine, 900.0f, 520.0f, 0.012f)); });
  add_part(buf, 0.0, 0.02, {0.001f, 0.012f, 0.0f, 0.0f}, [](std::span<float> p) {
    synth::add_osc(p, tone(Wave::Triangle, 1800.0f, 1200.0f, 0.01f), 0.3f);
  });
  add_part(buf, 0.0, 0.004, {0.0005f, 0.003f, 0.0f, 0.0f}, [](std::span<float> p) {
    synth::add_osc(p, noise(7), 0.2f);
    synth::highpass(p, 3000.0f);
  });
  synth::lowpass(buf, 7000.0f);
  return buf;
}

std::vector<float> turn_page(int variant) {
  const PageTurn& t = kPageTurns[static_cast<std::size_t>(variant) % kPageTurns.size()];
  std::vector<float> buf = silence(t.seconds);
  add_part(buf, 0.0, t.seconds, {t.seconds * t.rise, t.seconds * (1.0f - t.rise), 0.0f, 0.0f},
           [&t](std::span<float> p) {
             synth::add_osc(p, noise(t.seed));
             synth::lowpass_sweep(p, t.sweep_hz * 0.5f, t.sweep_hz * 1.6f);
             synth::lowpass(p, t.sweep_hz * 1.5f);
             synth::lowpass(p, t.sweep_hz * 2.0f);
             synth::highpass(p, 350.0f);
           });
  const auto flick = [&t](float level, std::uint32_t seed) {
    return [&t, level, seed](std::span<float> p) {
      synth::add_osc(p, noise(seed, t.flick_grain_hz), level);
      synth::highpass(p, t.flick_hz);
      synth::lowpass(p, t.flick_hz * 2.0f);
      synth::lowpass(p, t.flick_hz * 2.5f);
    };
  };
  const double flick_at = t.seconds * t.flick_at;
  add_part(buf, flick_at, t.seconds - flick_at, {0.004f, 0.07f, 0.0f, 0.0f}, flick(t.flick, t.seed + 1));
  if (t.settle_at > 0.0f) {
    const double settle_at = t.seconds * t.settle_at;
    add_part(buf, settle_at, t.seconds - settle_at, {0.003f, 0.04f, 0.0f, 0.0f},
             flick(t.flick * 0.5f, t.seed + 2));
  }
  return buf;
}

std::vector<float> stamp() {
  std::vector<float> buf = silence(0.32);
  add_part(buf, 0.0, 0.3, {0.002f, 0.22f, 0.0f, 0.0f},
           [](std::span<float> p) { synth::add_osc(p, tone(Wave::Sine, 150.0f, 52.0f, 0.03f)); });
  add_part(buf, 0.0, 0.08, {0.001f, 0.06f, 0.0f, 0.0f},
           [](std::span<float> p) { synth::add_osc(p, tone(Wave::Triangle, 240.0f, 160.0f, 0.02f), 0.4f); });
  add_part(buf, 0.002, 0.08, {0.001f, 0.05f, 0.0f, 0.0f}, [](std::span<float> p) {
    synth::add_osc(p, noise(17), 0.8f);
    synth::highpass(p, 900.0f);
    synth::lowpass(p, 5000.0f);
  });
  // The paper settling under the stamp, a moment later.
  add_part(buf, 0.03, 0.05, {0.002f, 0.035f, 0.0f, 0.0f}, [](std::span<float> p) {
    synth::add_osc(p, noise(19, 6000.0f), 0.25f);
    synth::highpass(p, 1500.0f);
  });
  synth::normalize(buf, 1.0f);
  synth::soft_clip(buf, 0.6f);
  return buf;
}

std::vector<float> money_inc() {
  std::vector<float> buf = silence(0.024);
  add_part(buf, 0.0, 0.024, {0.0008f, 0.018f, 0.0f, 0.0f},
           [](std::span<float> p) { synth::add_osc(p, tone(Wave::Triangle, 2093.0f)); });
  add_part(buf, 0.0, 0.012, {0.0005f, 0.008f, 0.0f, 0.0f},
           [](std::span<float> p) { synth::add_osc(p, tone(Wave::Sine, 4186.0f), 0.3f); });
  synth::lowpass(buf, 9000.0f);
  return buf;
}

std::vector<float> stat_gain() {
  // Harmonic partials only, and nothing above 5.5 kHz: it is played up to 3.75 times higher,
  // and the rising pitches walk the harmonic series, so the tone must not clash or alias.
  constexpr float kBase = 659.26f;  // E5
  std::vector<float> buf = silence(0.45);
  add_part(buf, 0.0, 0.45, {0.002f, 0.42f, 0.0f, 0.0f}, [](std::span<float> p) {
    Osc o = tone(Wave::Sine, kBase);
    o.fm_ratio = 1;
    o.fm_index = 1.2f;
    o.fm_decay_s = 0.03f;
    synth::add_osc(p, o);
  });
  add_part(buf, 0.0, 0.3, {0.002f, 0.25f, 0.0f, 0.0f},
           [](std::span<float> p) { synth::add_osc(p, tone(Wave::Sine, kBase * 2.0f), 0.35f); });
  add_part(buf, 0.0, 0.15, {0.001f, 0.12f, 0.0f, 0.0f},
           [](std::span<float> p) { synth::add_osc(p, tone(Wave::Sine, kBase * 3.0f), 0.12f); });
  synth::lowpass(buf, 5500.0f);
  return buf;
}

std::vector<float> pop(int variant) {
  const Pop& p = kPops[static_cast<std::size_t>(variant) % kPops.size()];
  std::vector<float> buf = silence(p.seconds);
  const double first = p.again_at > 0.0f ? p.again_at : p.seconds;
  add_part(buf, 0.0, first, {0.002f, static_cast<float>(first) * 0.9f, 0.0f, 0.0f},
           [&p](std::span<float> s) { synth::add_osc(s, tone(p.wave, p.from_hz, p.to_hz, p.slide_s)); });
  if (p.again_at > 0.0f) {
    const double rest = p.seconds - p.again_at;
    add_part(buf, p.again_at, rest, {0.002f, static_cast<float>(rest) * 0.9f, 0.0f, 0.0f},
             [&p](std::span<float> s) {
               synth::add_osc(s, tone(p.wave, p.from_hz * 1.5f, p.to_hz * 1.5f, p.slide_s), 0.8f);
             });
  }
  // The burst itself: a puff of breath at the start.
  add_part(buf, 0.0, 0.025, {0.001f, 0.018f, 0.0f, 0.0f}, [variant](std::span<float> s) {
    synth::add_osc(s, noise(static_cast<std::uint32_t>(61 + variant)), 0.3f);
    synth::lowpass(s, 2500.0f);
  });
  return buf;
}

std::vector<float> training_progress() {
  std::vector<float> buf = silence(0.7);
  for (std::size_t i = 0; i < kTrainingTicks.size(); ++i) {
    const float hz = synth::midi_hz(kTrainingTicks[i]);
    add_part(buf, kTickEvery * static_cast<double>(i), 0.035, {0.001f, 0.03f, 0.0f, 0.0f},
             [hz](std::span<float> p) {
               Osc o = tone(Wave::Square, hz);
               o.duty = 0.25f;
               synth::add_osc(p, o, 0.5f);
               synth::lowpass(p, 3500.0f);
             });
  }
  // A soft whirr under the ticks, winding up with them.
  add_part(buf, 0.0, 0.68, {0.06f, 0.6f, 0.5f, 0.0f}, [](std::span<float> p) {
    synth::add_osc(p, tone(Wave::Saw, 110.0f, 240.0f, 0.4f), 0.3f);
    synth::lowpass(p, 900.0f);
  });
  return buf;
}

std::vector<float> talk(int voice) {
  // Short enough to end before the next letter even at the faster speed, and soft enough not
  // to tire: mostly a rounded triangle, a little buzz for the voice, the top rolled off.
  const bool high = voice != 0;
  const double seconds = high ? 0.026 : 0.036;
  const float from = high ? 262.0f : 196.0f;
  const float to = high ? 236.0f : 172.0f;
  std::vector<float> buf = silence(seconds);
  add_part(buf, 0.0, seconds, {0.003f, static_cast<float>(seconds), 0.0f, 0.0f},
           [high, from, to](std::span<float> p) {
             synth::add_osc(p, tone(Wave::Triangle, from, to, 0.03f));
             Osc buzz = tone(Wave::Square, from, to, 0.03f);
             buzz.duty = 0.35f;
             synth::add_osc(p, buzz, 0.3f);
             synth::lowpass(p, high ? 1800.0f : 1400.0f);
             synth::lowpass(p, high ? 2400.0f : 1900.0f);
           });
  return buf;
}

}  // namespace cf::snd

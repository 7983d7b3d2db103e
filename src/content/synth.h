#pragma once
// A small synthesiser: oscillators, envelopes, filters and mixing as plain functions over float
// buffers (full scale is 1.0), rendered to 16-bit samples at the end. Everything is
// deterministic: noise comes from a seed, never from the clock.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace cf::synth {

inline constexpr int kRate = 44100;

enum class Wave { Square, Triangle, Saw, Sine, Noise };

// One oscillator voice. The frequency glides from hz toward to_hz with the time constant
// slide_s (a pitch slide: 0 keeps it still), and wobbles by vibrato (a fraction of the
// frequency) at vibrato_hz. A sine may be phase-modulated by a sine at fm_ratio (a whole number) times its
// frequency, the depth falling from fm_index with the time constant fm_decay_s (an electric
// piano or bell tone). Noise holds each value for one period of hz when hz is below the rate.
struct Osc {
  Wave wave = Wave::Sine;
  float hz = 440.0f;
  float duty = 0.5f;  // square: the share of each cycle spent high
  float to_hz = 0.0f;
  float slide_s = 0.0f;
  float vibrato_hz = 0.0f;
  float vibrato = 0.0f;
  int fm_ratio = 0;
  float fm_index = 0.0f;
  float fm_decay_s = 0.0f;
  std::uint32_t seed = 1;
};

// Attack and decay in seconds, sustain as a level (0 to 1), release in seconds.
struct Adsr {
  float attack = 0.002f;
  float decay = 0.1f;
  float sustain = 0.0f;
  float release = 0.02f;
};

std::size_t samples(double seconds);
float midi_hz(int midi);
float db(float decibels);  // a gain from decibels: db(-6) is about 0.5

// Adds the oscillator, scaled by gain, into out.
void add_osc(std::span<float> out, const Osc& osc, float gain = 1.0f);
// Adds a plucked string (a delay line fed with a burst of noise) into out. brightness 0 to 1:
// how long the upper harmonics ring.
void add_pluck(std::span<float> out, float hz, float brightness, float gain, std::uint32_t seed);

// Shapes buf by the envelope; the key is held for gate samples, then released. Samples after
// the release are silenced.
void apply_adsr(std::span<float> buf, const Adsr& env, std::size_t gate);
// Linear fades over the first and last few milliseconds, so a sound starts and stops at zero.
void fade_edges(std::span<float> buf, float in_s, float out_s);

// One-pole filters; the sweep moves the cutoff exponentially across the buffer.
void lowpass(std::span<float> buf, float hz);
void lowpass_sweep(std::span<float> buf, float from_hz, float to_hz);
void highpass(std::span<float> buf, float hz);

// dst[i] += src[i] * gain over the shorter of the two.
void mix(std::span<float> dst, std::span<const float> src, float gain = 1.0f);
// The same into a looped buffer: src starts at offset and wraps around the end of dst.
void mix_looped(std::span<float> dst, std::span<const float> src, std::size_t offset, float gain = 1.0f);
// Adds repeats of buf to itself, in place: the first delay samples late at level, each next
// one feedback times the one before. They ring on into whatever room buf has at its end.
void echo(std::span<float> buf, std::size_t delay, float level, float feedback);

// Linear below knee (0 to 1), bending smoothly toward 1.0 above it, never past.
void soft_clip(std::span<float> buf, float knee);
float peak(std::span<const float> buf);
void remove_dc(std::span<float> buf);  // subtracts the mean: safe on a loop
void normalize(std::span<float> buf, float target_peak);

// The last stage of a track, in three passes over it: the mean taken out, the loudest moments
// rounded off above knee (a share of the peak, as soft_clip does), the peak set to
// target_peak, as 16-bit samples.
std::vector<std::int16_t> master(std::span<const float> buf, float knee, float target_peak);

// 16-bit samples of buf times gain, clamped to full scale.
std::vector<std::int16_t> to_pcm(std::span<const float> buf, float gain = 1.0f);

}  // namespace cf::synth

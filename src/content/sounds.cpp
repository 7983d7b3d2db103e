#include "content/sounds.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace cf {

namespace {

struct SoundSpec {
  std::string_view name;
  double seconds;
  double hz;
  bool music;
};

// Short tones under every name the game plays, until the real effects and tracks are written.
constexpr std::array<SoundSpec, 22> kSounds{{
    {"snd_INTRO", 2.0, 220, true},
    {"snd_music06", 2.0, 196, true},
    {"snd_music05", 2.0, 247, true},
    {"snd_music03", 2.0, 262, true},
    {"snd_music07", 2.0, 294, true},
    {"snd_button_00", 0.06, 880, false},
    {"snd_turn_page_00", 0.1, 600, false},
    {"snd_turn_page_01", 0.1, 620, false},
    {"snd_turn_page_02", 0.1, 640, false},
    {"snd_turn_page_03", 0.1, 660, false},
    {"snd_turn_page_04", 0.1, 680, false},
    {"snd_stamp", 0.15, 120, false},
    {"snd_money_inc", 0.04, 1200, false},
    {"snd_stat_gain", 0.2, 660, false},
    {"snd_pop", 0.08, 400, false},
    {"snd_pop2", 0.08, 440, false},
    {"snd_pop3", 0.08, 480, false},
    {"snd_pop4", 0.08, 520, false},
    {"snd_training_progress", 0.1, 330, false},
    {"snd_voice_low", 0.05, 300, false},
    {"snd_voice_high", 0.05, 500, false},
    {"snd_silence", 0.01, 0, false},
}};

std::vector<std::int16_t> tone(double seconds, double hz) {
  const auto n = static_cast<std::size_t>(seconds * kSampleRate);
  std::vector<std::int16_t> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double env = 1.0 - static_cast<double>(i) / static_cast<double>(n);
    out[i] = static_cast<std::int16_t>(3000 * env * std::sin(2 * std::numbers::pi * hz * t));
  }
  return out;
}

}  // namespace

void add_sounds(SoundRegistry& sounds) {
  for (const SoundSpec& s : kSounds) sounds.add(s.name, tone(s.seconds, s.hz), kSampleRate, s.music);
}

}  // namespace cf

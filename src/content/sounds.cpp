#include "content/sounds.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "content/music.h"
#include "content/snd_effects.h"
#include "platform/beside.h"

namespace cf {

namespace {

using Render = std::vector<float> (*)();

struct Effect {
  std::string_view name;
  Render render;
  float peak_db;
};

// Effects peak near -6 dBFS, the ones played over and over a little lower, so several at
// once still fit.
constexpr std::array<Effect, 16> kEffects{{
    {"snd_button_00", [] { return snd::button(); }, -7.0f},
    {"snd_turn_page_00", [] { return snd::turn_page(0); }, -8.0f},
    {"snd_turn_page_01", [] { return snd::turn_page(1); }, -8.0f},
    {"snd_turn_page_02", [] { return snd::turn_page(2); }, -8.0f},
    {"snd_turn_page_03", [] { return snd::turn_page(3); }, -8.0f},
    {"snd_turn_page_04", [] { return snd::turn_page(4); }, -8.0f},
    {"snd_stamp", [] { return snd::stamp(); }, -6.0f},
    // Ticked once a frame while a figure counts up, so two copies always overlap: it sits low.
    {"snd_money_inc", [] { return snd::money_inc(); }, -15.0f},
    {"snd_stat_gain", [] { return snd::stat_gain(); }, -7.0f},
    {"snd_pop", [] { return snd::pop(0); }, -7.0f},
    {"snd_pop2", [] { return snd::pop(1); }, -7.0f},
    {"snd_pop3", [] { return snd::pop(2); }, -7.0f},
    {"snd_pop4", [] { return snd::pop(3); }, -7.0f},
    {"snd_training_progress", [] { return snd::training_progress(); }, -8.0f},
    {"snd_talk_00", [] { return snd::talk(0); }, -10.0f},
    {"snd_talk_01", [] { return snd::talk(1); }, -10.0f},
}};

// The track of the title screen, the first one heard.
constexpr std::string_view kFirstHeard = "snd_INTRO";

// The music sits under the effects.
constexpr float kMusicPeakDb = -9.0f;

std::vector<std::int16_t> finish_effect(std::vector<float> buf, float peak_db) {
  synth::remove_dc(buf);
  synth::fade_edges(buf, 0.001f, 0.004f);
  synth::normalize(buf, 1.0f);
  return synth::to_pcm(buf, synth::db(peak_db));
}

std::vector<std::int16_t> finish_track(const std::vector<float>& buf) {
  // A gentle limiter: the loudest moments are rounded off rather than setting the level.
  return synth::master(buf, 0.7f, synth::db(kMusicPeakDb));
}

}  // namespace

void add_sounds(SoundRegistry& sounds, bool heard) {
  // The title's track is heard the moment the game opens: it renders on a thread of its own
  // while the effects render here (first, where there are no threads). The others are made when their room
  // asks for them, so a session holds only the tracks it is hearing.
  const std::span<const music::Song> songs = music::songs();
  std::vector<std::int16_t> first_track;
  std::vector<std::vector<std::int16_t>> effects;
  effects.reserve(kEffects.size());
  {
    Beside first([&first_track, songs, heard] {
      if (!heard) return;
      for (const music::Song& song : songs)
        if (song.name == kFirstHeard) first_track = finish_track(music::render(song));
    });
    for (const Effect& e : kEffects) effects.push_back(finish_effect(e.render(), e.peak_db));
  }

  for (const music::Song& song : songs) {
    if (song.name == kFirstHeard && heard)
      sounds.add(song.name, std::move(first_track), kSampleRate, true);
    else
      sounds.add_on_demand(song.name, synth::samples(music::song_seconds(song)), kSampleRate, true,
                           [&song] { return finish_track(music::render(song)); });
  }
  for (std::size_t i = 0; i < kEffects.size(); ++i)
    sounds.add(kEffects[i].name, std::move(effects[i]), kSampleRate, false);
}

}  // namespace cf

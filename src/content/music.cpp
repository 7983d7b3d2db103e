#include "content/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace cf::music {

namespace {

using synth::Osc;
using synth::Wave;

constexpr int kMaxNotes = 6;
using Notes = std::array<int, kMaxNotes>;  // MIDI numbers, -1 past the last

struct Note {
  int start = 0;  // steps
  int end = 0;
  Notes notes{};
};

struct Hit {
  int step = 0;
  char drum = 'K';
  bool soft = false;
};

constexpr float kSoftHit = 0.45f;  // a drum written in lower case

Notes chord_notes(std::string_view text) {
  Notes n;
  n.fill(-1);
  std::size_t pos = 0;
  int i = 0;
  for (std::string_view t = text::next_token(text, pos); !t.empty() && i < kMaxNotes;
       t = text::next_token(text, pos))
    n[static_cast<std::size_t>(i++)] = text::note_number(t);
  return n;
}

// Steps in one phrase: the length of any channel that plays in it.
int phrase_steps(const Phrase& p) {
  for (std::string_view s : {p.lead, p.counter, p.chords, p.bass, p.drums}) {
    int n = 0;
    std::size_t pos = 0;
    for (std::string_view t = text::next_token(s, pos); !t.empty(); t = text::next_token(s, pos))
      if (t != "|") ++n;
    if (n > 0) return n;
  }
  return 0;
}

// Calls f(step, token) for every step of one channel over the whole song.
template <typename F>
void each_step(const Song& song, std::string_view Phrase::*channel, F f) {
  int step = 0;
  for (const Phrase& p : song.order) {
    const std::string_view s = p.*channel;
    if (s.empty()) f(step, std::string_view("."));
    std::size_t pos = 0;
    int at = step;
    for (std::string_view t = text::next_token(s, pos); !t.empty(); t = text::next_token(s, pos))
      if (t != "|") f(at++, t);
    step += phrase_steps(p);
  }
}

// The notes of one melodic channel over the whole song, holds joined.
std::vector<Note> read_notes(const Song& song, std::string_view Phrase::*channel, bool chords) {
  std::vector<Note> out;
  bool open = false;
  each_step(song, channel, [&](int at, std::string_view t) {
    if (t == "-") {
      if (open) out.back().end = at + 1;
      return;
    }
    open = t != ".";
    if (!open) return;
    Note n{at, at + 1, {}};
    if (chords) {
      n.notes = chord_notes(text::find_chord(song.chord_table, t)->notes);
    } else {
      n.notes.fill(-1);
      n.notes[0] = text::note_number(t);
    }
    out.push_back(n);
  });
  return out;
}

std::vector<Hit> read_hits(const Song& song) {
  std::vector<Hit> out;
  each_step(song, &Phrase::drums, [&](int at, std::string_view t) {
    if (t == ".") return;
    for (char c : t) {
      const bool soft = c >= 'a' && c <= 'z';
      out.push_back({at, soft ? static_cast<char>(c - 'a' + 'A') : c, soft});
    }
  });
  return out;
}

double step_seconds(const Song& song) { return 60.0 / (song.bpm * song.steps_per_beat); }

// Where a step starts, in samples: odd steps swing late.
std::size_t step_sample(const Song& song, int step) {
  const double late = step % 2 == 1 ? song.swing : 0.0;
  return synth::samples((step + late) * step_seconds(song));
}

// The sound of an instrument playing one pitch, before its envelope: the oscillators (or the
// string), the partial, the filter. It does not depend on how long the key is held, so every
// length of the note is cut from it.
void render_tone(std::vector<float>& buf, const Instrument& in, int midi, std::size_t length) {
  buf.assign(length, 0.0f);
  const float hz = synth::midi_hz(midi);
  if (in.pluck) {
    synth::add_pluck(buf, hz, in.brightness, in.gain, static_cast<std::uint32_t>(midi) * 2654435761u + 7u);
  } else {
    Osc o;
    o.wave = in.wave;
    o.hz = hz;
    o.duty = in.duty;
    o.vibrato_hz = in.vibrato_hz;
    o.vibrato = in.vibrato;
    if (in.detune_cents == 0.0f) {
      synth::add_osc(buf, o, in.gain);
    } else {
      synth::add_osc(buf, o, in.gain * 0.6f);
      o.hz = hz * std::exp2(in.detune_cents / 1200.0f);
      synth::add_osc(buf, o, in.gain * 0.6f);
    }
    if (in.partial > 0.0f) {
      // Rendered only while it can be heard: five time constants.
      const std::size_t ring = std::min(buf.size(), synth::samples(in.partial_decay_s * 5.0));
      const std::span<float> start = std::span<float>(buf).first(ring);
      std::vector<float> partial(ring, 0.0f);
      o.wave = synth::Wave::Sine;
      o.hz = hz * static_cast<float>(in.partial_ratio);
      o.vibrato = 0.0f;
      synth::add_osc(partial, o, in.gain * in.partial);
      synth::apply_adsr(partial, {0.0f, in.partial_decay_s * 4.6f, 0.0f, 0.0f}, ring);
      synth::mix(start, partial);
    }
  }
  if (in.lowpass_hz > 0.0f) synth::lowpass(buf, in.lowpass_hz);
}

// A metallic clang: a handful of square waves at unrelated frequencies, the body of hats and
// the ride.
void add_metal(std::span<float> buf, float scale, float gain) {
  constexpr std::array<float, 6> kPartials{317.0f, 421.0f, 543.0f, 712.0f, 857.0f, 1023.0f};
  for (float hz : kPartials) {
    Osc o;
    o.wave = Wave::Square;
    o.hz = hz * scale;
    synth::add_osc(buf, o, gain / kPartials.size());
  }
}

std::vector<float> render_drum(const DrumKit& k, char drum) {
  std::vector<float> buf;
  Osc noise;
  noise.wave = Wave::Noise;
  noise.hz = synth::kRate;
  switch (drum) {
    case 'K': {
      buf.assign(synth::samples(k.kick_decay + 0.02), 0.0f);
      Osc body;
      body.hz = k.kick_hz;
      body.to_hz = k.kick_to_hz;
      body.slide_s = 0.03f;
      synth::add_osc(buf, body, k.kick);
      std::vector<float> click(synth::samples(0.006), 0.0f);
      noise.seed = 11;
      synth::add_osc(click, noise, 0.25f * k.kick);
      synth::lowpass(click, 2500.0f);
      synth::mix(buf, click);
      synth::apply_adsr(buf, {0.0015f, k.kick_decay, 0.0f, 0.0f}, buf.size());
      break;
    }
    case 'S': {
      buf.assign(synth::samples(k.snare_decay + 0.02), 0.0f);
      std::vector<float> tone(buf.size(), 0.0f);
      Osc body;
      body.wave = Wave::Triangle;
      body.hz = k.snare_hz;
      body.to_hz = k.snare_hz * 0.8f;
      body.slide_s = 0.05f;
      synth::add_osc(tone, body, 0.5f);
      synth::apply_adsr(tone, {0.001f, 0.09f, 0.0f, 0.0f}, tone.size());
      noise.seed = 23;
      synth::add_osc(buf, noise, 0.9f);
      synth::lowpass(buf, k.snare_lowpass);
      synth::highpass(buf, 500.0f);
      synth::apply_adsr(buf, {0.001f, k.snare_decay, 0.0f, 0.0f}, buf.size());
      synth::mix(buf, tone);
      for (float& s : buf) s *= k.snare;
      break;
    }
    case 'H':
    case 'O': {
      const float decay = drum == 'H' ? k.hat_decay : k.open_decay;
      buf.assign(synth::samples(decay + 0.02), 0.0f);
      noise.seed = drum == 'H' ? 31 : 37;
      synth::add_osc(buf, noise, 0.8f);
      add_metal(buf, 4.0f, 0.5f);
      synth::highpass(buf, k.hat_highpass);
      synth::highpass(buf, k.hat_highpass);
      synth::apply_adsr(buf, {k.hat_attack, decay, 0.0f, 0.0f}, buf.size());
      for (float& s : buf) s *= k.hat;
      break;
    }
    case 'R': {
      buf.assign(synth::samples(k.ride_decay + 0.05), 0.0f);
      // Mostly wash, a little clang, and the faint ping of the bell.
      noise.seed = 41;
      synth::add_osc(buf, noise, 0.6f);
      add_metal(buf, 5.3f, 0.5f);
      synth::highpass(buf, 4500.0f);
      synth::highpass(buf, 4500.0f);
      synth::lowpass(buf, 12000.0f);
      Osc bell;
      bell.hz = 2793.0f;
      synth::add_osc(buf, bell, 0.04f);
      synth::apply_adsr(buf, {0.001f, k.ride_decay, 0.0f, 0.0f}, buf.size());
      for (float& s : buf) s *= k.ride;
      break;
    }
    default:
      break;
  }
  synth::fade_edges(buf, 0.0f, 0.003f);
  return buf;
}

}  // namespace

int song_steps(const Song& song) {
  int steps = 0;
  for (const Phrase& p : song.order) steps += phrase_steps(p);
  return steps;
}

double song_seconds(const Song& song) { return song_steps(song) * step_seconds(song); }

std::vector<float> render(const Song& song) {
  const int steps = song_steps(song);
  const std::size_t length = synth::samples(song_seconds(song));
  if (length == 0) return {};
  // Room past the loop for the echo to ring into; folded back onto the start at the end.
  const std::size_t delay = synth::samples(song.echo_steps * step_seconds(song));
  std::vector<float> out(length + delay * 16, 0.0f);
  const std::span<float> loop = std::span<float>(out).first(length);
  std::vector<float> tone;
  std::vector<float> sound;
  const bool any_echo = song.lead.echo || song.counter.echo || song.chords.echo || song.bass.echo;
  // The channels that go through the echo first, then the echo, then the rest.
  constexpr std::array<std::pair<std::string_view Phrase::*, Instrument Song::*>, 4> kChannels{{
      {&Phrase::lead, &Song::lead},
      {&Phrase::counter, &Song::counter},
      {&Phrase::chords, &Song::chords},
      {&Phrase::bass, &Song::bass},
  }};
  for (const bool echoed : {true, false}) {
    for (const auto& [channel, instrument] : kChannels) {
      const Instrument& in = song.*instrument;
      if (in.gain == 0.0f || in.echo != echoed) continue;
      // Songs repeat themselves: each pitch is rendered once, each length of it is cut from
      // that and shaped once, and laid down wherever it plays. The notes of a chord are
      // strummed, each a little later, and all let go together.
      const std::size_t strum = synth::samples(in.strum_s);
      const std::size_t release = synth::samples(in.env.release);
      std::map<int, std::map<std::size_t, std::vector<std::size_t>>> plays;
      for (const Note& n : read_notes(song, channel, channel == &Phrase::chords)) {
        const std::size_t at = step_sample(song, n.start);
        const std::size_t gate = step_sample(song, std::min(n.end, steps)) - at;
        for (std::size_t j = 0; j < n.notes.size() && n.notes[j] >= 0; ++j) {
          const std::size_t late = std::min(j * strum, gate);
          plays[n.notes[j]][gate - late].push_back(at + late);
        }
      }
      for (const auto& [midi, lengths] : plays) {
        render_tone(tone, in, midi, lengths.rbegin()->first + release);
        for (const auto& [gate, starts] : lengths) {
          sound.assign(tone.begin(), tone.begin() + static_cast<std::ptrdiff_t>(gate + release));
          synth::apply_adsr(sound, in.env, gate);
          for (std::size_t at : starts) synth::mix_looped(loop, sound, at);
        }
      }
    }
    if (echoed && any_echo) synth::echo(out, delay, song.echo_level, song.echo_feedback);
  }
  std::map<char, std::vector<float>> drums;
  for (const Hit& h : read_hits(song)) {
    auto [it, fresh] = drums.try_emplace(h.drum);
    if (fresh) it->second = render_drum(song.drums, h.drum);
    synth::mix_looped(loop, it->second, step_sample(song, h.step), h.soft ? kSoftHit : 1.0f);
  }
  synth::mix_looped(loop, std::span<const float>(out).subspan(length), 0);
  out.resize(length);
  return out;
}

}  // namespace cf::music

#pragma once
// A small pattern sequencer for the looped tracks. A song is a tempo, four instruments and a
// drum kit, and an order of phrases; each phrase says, as text, what every channel plays:
//
//   notes    "C4", "F#3", "Bb2" (C4 is middle C), "-" holds the note before, "." is silence
//   chords   names from the song's chord table ("Am7"), held and silenced the same way
//   drums    K kick, S snare, H closed hat, O open hat, R ride; lower case plays it softly;
//            letters together sound together ("KH"); "." is silence
//   "|"      a bar line: not a step, only checked to fall on a bar
//
// The text is checked when the game is compiled (check below), so a typo in a tune is a
// build error, not a wrong note.

#include <span>
#include <string_view>
#include <vector>

#include "content/synth.h"

namespace cf::music {

struct Instrument {
  synth::Wave wave = synth::Wave::Square;
  float duty = 0.5f;
  synth::Adsr env{};
  float gain = 0.0f;
  float lowpass_hz = 0.0f;    // 0 leaves the tone open
  float detune_cents = 0.0f;  // a second oscillator this far sharp, for width; 0 for one
  float vibrato_hz = 0.0f;
  float vibrato = 0.0f;  // depth, a share of the frequency
  // A bright partial at the start of each note, partial_ratio times its frequency (a whole
  // number), dying away with the time constant partial_decay_s: the tine of an electric
  // piano, the ring of a vibraphone bar.
  int partial_ratio = 0;
  float partial = 0.0f;
  float partial_decay_s = 0.0f;
  bool pluck = false;  // a plucked string instead of the wave
  float brightness = 0.5f;
  float strum_s = 0.0f;  // chords: each note comes this long after the one below it
  bool echo = false;     // played through the song's echo
};

struct DrumKit {
  float kick = 0.0f;  // levels; 0 leaves the drum out
  float kick_hz = 150.0f;
  float kick_to_hz = 48.0f;
  float kick_decay = 0.3f;
  float snare = 0.0f;
  float snare_hz = 190.0f;
  float snare_lowpass = 6000.0f;
  float snare_decay = 0.18f;
  float hat = 0.0f;
  float hat_highpass = 7000.0f;
  float hat_attack = 0.001f;
  float hat_decay = 0.04f;
  float open_decay = 0.25f;
  float ride = 0.0f;
  float ride_decay = 0.8f;
};

struct Chord {
  std::string_view name;
  std::string_view notes;
};

// What each channel plays in one stretch of the song; "" is a silent channel. Every channel
// that plays has the same number of steps.
struct Phrase {
  std::string_view lead, counter, chords, bass, drums;
};

struct Song {
  std::string_view name;
  float bpm = 120.0f;
  int steps_per_beat = 4;
  int steps_per_bar = 16;
  float swing = 0.0f;  // every odd step comes late by this share of a step
  Instrument lead, counter, chords, bass;
  DrumKit drums;
  std::span<const Chord> chord_table;
  std::span<const Phrase> order;
  int echo_steps = 3;           // the echo: its delay,
  float echo_level = 0.35f;     // how loud its first repeat is,
  float echo_feedback = 0.35f;  // and how much of each repeat comes back again
};

// The five tracks of the game.
std::span<const Song> songs();

// Steps of the whole song, and its length in seconds before it repeats.
int song_steps(const Song& song);
double song_seconds(const Song& song);
// One loop of the song, as floats: what rings past the end is folded onto the start, so
// the last sample runs on into the first.
std::vector<float> render(const Song& song);

// --- reading the text ------------------------------------------------------------------

namespace text {

constexpr bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The next token of s from pos, moving pos past it; empty at the end.
constexpr std::string_view next_token(std::string_view s, std::size_t& pos) {
  while (pos < s.size() && is_space(s[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < s.size() && !is_space(s[pos])) ++pos;
  return s.substr(start, pos - start);
}

// A note name as a MIDI number (C4 = 60), or -1.
constexpr int note_number(std::string_view t) {
  if (t.size() < 2) return -1;
  constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (t[0] < 'A' || t[0] > 'G') return -1;
  int n = kSemitones[t[0] - 'A'];
  std::size_t i = 1;
  if (t[i] == '#') {
    ++n;
    ++i;
  } else if (t[i] == 'b') {
    --n;
    ++i;
  }
  if (i + 1 != t.size() || t[i] < '0' || t[i] > '8') return -1;
  return n + 12 * (t[i] - '0' + 1);
}

constexpr bool is_drum(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t) {
    if (std::string_view("KSHORkshor").find(c) == std::string_view::npos) return false;
  }
  return true;
}

constexpr const Chord* find_chord(std::span<const Chord> table, std::string_view name) {
  for (const Chord& c : table) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

enum class Kind { Notes, Chords, Drums };

// Steps in one channel of a phrase, or -1 with why set when the text is wrong. holding
// carries across phrases: whether a "-" here continues a note.
constexpr int channel_steps(std::string_view s, Kind kind, const Song& song, bool& holding,
                            std::string_view& why) {
  int steps = 0;
  std::size_t pos = 0;
  for (std::string_view t = next_token(s, pos); !t.empty(); t = next_token(s, pos)) {
    if (t == "|") {
      if (steps % song.steps_per_bar != 0) {
        why = "a bar line off the bar";
        return -1;
      }
      continue;
    }
    ++steps;
    if (t == ".") {
      holding = false;
      continue;
    }
    if (t == "-" && kind != Kind::Drums) {
      if (!holding) {
        why = "a hold with nothing to hold";
        return -1;
      }
      continue;
    }
    const bool ok = kind == Kind::Notes    ? note_number(t) >= 0
                    : kind == Kind::Chords ? find_chord(song.chord_table, t) != nullptr
                                           : is_drum(t);
    if (!ok) {
      why = "a token that is not a note, chord or drum";
      return -1;
    }
    holding = kind != Kind::Drums;
  }
  return steps;
}

// "" when the whole song reads; otherwise what is wrong with it.
constexpr std::string_view check(const Song& song) {
  if (song.bpm <= 0 || song.steps_per_beat <= 0 || song.steps_per_bar <= 0) return "a bad tempo";
  if (song.order.empty()) return "no phrases";
  for (const Chord& c : song.chord_table) {
    std::size_t pos = 0;
    int notes = 0;
    for (std::string_view t = next_token(c.notes, pos); !t.empty(); t = next_token(c.notes, pos)) {
      if (note_number(t) < 0) return "a chord with a wrong note";
      ++notes;
    }
    if (notes == 0 || notes > 6) return "a chord of none or too many notes";
  }
  bool holding[5] = {false, false, false, false, false};
  for (const Phrase& p : song.order) {
    const std::string_view channels[5] = {p.lead, p.counter, p.chords, p.bass, p.drums};
    constexpr Kind kKinds[5] = {Kind::Notes, Kind::Notes, Kind::Chords, Kind::Notes, Kind::Drums};
    int length = 0;
    for (int c = 0; c < 5; ++c) {
      if (channels[c].empty()) {
        holding[c] = false;
        continue;
      }
      std::string_view why;
      const int steps = channel_steps(channels[c], kKinds[c], song, holding[c], why);
      if (steps < 0) return why;
      if (steps == 0) return "a channel that is blank but not empty";
      if (length != 0 && steps != length) return "channels of different lengths in one phrase";
      length = steps;
    }
    if (length == 0) return "a phrase where nothing plays";
    if (length % song.steps_per_bar != 0) return "a phrase that is not whole bars";
  }
  return "";
}

}  // namespace text

}  // namespace cf::music

/*
 * Holds the game's sounds to measurable limits and checks the code they are made with. The first
 * tests read finished samples out of the shared registry through sound(), and judge their level,
 * ends, loop seam and repeatability. The sequencer tests build a tiny tune with one_bar(), pass it
 * through the text check and, for the loop test, render it. The synthesiser tests run single
 * functions on small hand-made buffers, where the right answer can be worked out beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "content/assets.h"
#include "content/music.h"
#include "content/sounds.h"
#include "content/synth.h"

namespace cf {
namespace {

// snd_INTRO stands apart from the other four: in the shared assets it is already made, while they
// are marked on_demand.
constexpr std::array<std::string_view, 5> kTracks{"snd_INTRO", "snd_music06", "snd_music05", "snd_music03",
                                                  "snd_music07"};
// A sound missing from both lists is still compared by the test that renders again, which walks
// the whole registry, but the limits on length, level and silent ends do not reach it.
constexpr std::array<std::string_view, 16> kEffects{
    "snd_button_00",    "snd_turn_page_00", "snd_turn_page_01", "snd_turn_page_02",      "snd_turn_page_03",
    "snd_turn_page_04", "snd_stamp",        "snd_money_inc",    "snd_stat_gain",         "snd_pop",
    "snd_pop2",         "snd_pop3",         "snd_pop4",         "snd_training_progress", "snd_talk_00",
    "snd_talk_01",
};

// A sound with its samples in hand (a track made on demand is made for the test).
struct Heard {
  // Refers either to the shared registry's entry or to a static stand-by, so it stays good after
  // sound() returns.
  const SoundData& data;
  // Held by value: the tests keep references to *h.samples, so the Heard must be a named variable
  // that lives as long as they do.
  Samples samples;
};

// A missing name is reported here, yet the caller still gets something it can read, so its loop
// goes on to the remaining names.
Heard sound(std::string_view name) {
  const SoundRegistry& sounds = shared_assets().sounds;
  const SoundData* s = sounds.get(sounds.find(name));
  if (s == nullptr) ADD_FAILURE() << name << " is missing";
  // Static because the Heard returned refers to them; locals would be gone by the time the caller
  // looks.
  static const SoundData kNone;
  static const std::vector<std::int16_t> kNothing;
  // The two-argument form joins an empty owner to a plain pointer: the result is not null and can
  // be dereferenced, but it owns nothing and so never tries to delete the static vector.
  if (s == nullptr) return {kNone, Samples(Samples(), &kNothing)};
  Samples samples = sounds.acquire_now(s->id);
  // No samples become an empty vector, so callers dereference without a check and see the failure
  // as emptiness.
  if (!samples) samples = Samples(Samples(), &kNothing);
  return {*s, samples};
}

// The largest swing in decibels relative to 32767, which counts as 0 dB: a peak of 16384 gives
// about -6.0, one of 11626 about -9.0.
double peak_dbfs(const std::vector<std::int16_t>& samples) {
  int p = 0;
  // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
  for (std::int16_t v : samples) p = std::max(p, std::abs(static_cast<int>(v)));
  // The floor of 1 keeps silence away from log10(0); a silent or empty sound comes out at about
  // -90.3 dB and so fails the lower limits below.
  return 20.0 * std::log10(std::max(p, 1) / 32767.0);
}

// An empty sound gives 0 instead of dividing zero by zero, so it passes the offset checks; the
// peak checks are what catch it.
double mean(const std::vector<std::int16_t>& samples) {
  double sum = 0.0;
  for (std::int16_t v : samples) sum += v;
  return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}

TEST(Sounds, EveryEffectIsAShortOneShot) {
  for (std::string_view name : kEffects) {
    const Heard h = sound(name);
    const SoundData& s = h.data;
    const std::vector<std::int16_t>& samples = *h.samples;
    EXPECT_FALSE(samples.empty()) << name;
    EXPECT_FALSE(s.music) << name;
    EXPECT_EQ(s.sample_rate, 44100) << name;
    EXPECT_LT(s.seconds(), 1.5) << name;
  }
}

TEST(Sounds, EveryTrackIsALoopOfHalfAMinuteOrMore) {
  for (std::string_view name : kTracks) {
    const Heard h = sound(name);
    const SoundData& s = h.data;
    EXPECT_TRUE(s.music) << name;
    EXPECT_EQ(s.sample_rate, 44100) << name;
    EXPECT_GE(s.seconds(), 30.0) << name;
  }
}

TEST(Sounds, LevelsLeaveHeadroomAndTheMusicSitsUnderTheEffects) {
  for (std::string_view name : kEffects) {
    const Heard h = sound(name);
    const std::vector<std::int16_t>& samples = *h.samples;
    // The money tick plays every frame of a count-up, its copies overlapping over the music.
    const bool every_frame = name == "snd_money_inc";
    // As fractions of full scale, the usual window is a peak of about 0.30 to 0.53, and that of
    // the money tick about 0.16 to 0.22.
    EXPECT_GE(peak_dbfs(samples), every_frame ? -16.0 : -10.5) << name;
    EXPECT_LE(peak_dbfs(samples), every_frame ? -13.0 : -5.5) << name;
    // A mean of up to about 164 out of 32767 is let through here, and about 33 for the tracks. An
    // offset eats headroom on one side and makes a step where a sound starts or stops.
    EXPECT_LT(std::abs(mean(samples)), 0.005 * 32767) << name << " has a DC offset";
  }
  for (std::string_view name : kTracks) {
    const Heard h = sound(name);
    const std::vector<std::int16_t>& samples = *h.samples;
    EXPECT_NEAR(peak_dbfs(samples), -9.0, 0.3) << name;
    EXPECT_LT(std::abs(mean(samples)), 0.001 * 32767) << name << " has a DC offset";
  }
}

TEST(Sounds, EffectsStartAndStopAtSilence) {
  // A sound cut off mid-swing clicks.
  for (std::string_view name : kEffects) {
    const Heard h = sound(name);
    const std::vector<std::int16_t>& samples = *h.samples;
    // front() and back() are undefined on an empty vector; the first test already reports an empty
    // effect.
    if (samples.empty()) continue;
    // 100 out of 32767 is about -50 dB.
    EXPECT_LT(std::abs(samples.front()), 100) << name;
    EXPECT_LT(std::abs(samples.back()), 100) << name;
  }
}

// Compares the jump across the loop's seam with the jumps between neighbouring samples inside the
// track.
TEST(Sounds, TracksRunOnFromTheirLastSampleIntoTheirFirst) {
  for (std::string_view name : kTracks) {
    const Heard h = sound(name);
    const std::vector<std::int16_t>& v = *h.samples;
    // Guarantees at least two steps, so the index below is valid. Being an ASSERT, it ends the
    // whole test and not just this track.
    ASSERT_GT(v.size(), 2u) << name;
    std::vector<int> steps;
    steps.reserve(v.size());
    for (std::size_t i = 1; i < v.size(); ++i) steps.push_back(std::abs(v[i] - v[i - 1]));
    // Puts the 99th percentile in its place without a full sort: with 1000 steps that is index
    // 990, leaving nine steps at least as large behind it.
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100),
                     steps.end());
    const int usual = steps[steps.size() * 99 / 100];
    // Measured against the percentile and not the largest step, so one sharp attack in the track
    // cannot excuse a click at the seam.
    EXPECT_LE(std::abs(v.front() - v.back()), usual) << name;
  }
}

TEST(Sounds, RenderingAgainGivesTheSameSamples) {
  SoundRegistry again;
  add_sounds(again);
  const SoundRegistry& first = shared_assets().sounds;
  // With an empty registry the loop would check nothing and the test would pass.
  ASSERT_FALSE(again.all().empty());
  for (const SoundData& s : again.all()) {
    // Matched by name, and each registry is then asked with its own id, so this test does not
    // depend on both giving the same numbers.
    const SoundData* f = first.get(first.find(s.name));
    ASSERT_NE(f, nullptr) << s.name;
    const Samples mine = again.acquire_now(s.id), theirs = first.acquire_now(f->id);
    ASSERT_TRUE(mine && theirs) << s.name;
    EXPECT_TRUE(*mine == *theirs) << s.name;
  }
}

TEST(Sounds, TheRoomTracksAreMadeOnDemandToTheLengthTheyAnnounce) {
  const SoundRegistry& sounds = shared_assets().sounds;
  for (std::string_view name : kTracks) {
    const SoundData* s = sounds.get(sounds.find(name));
    ASSERT_NE(s, nullptr) << name;
    // The title's track is there the moment the game opens.
    EXPECT_EQ(s->on_demand, name != "snd_INTRO") << name;
    const Samples samples = sounds.acquire_now(s->id);
    ASSERT_TRUE(samples) << name;
    // The length is part of the entry and counted in samples; it has to agree with what is
    // actually made.
    EXPECT_EQ(samples->size(), s->length) << name;
  }
}

// A set built for games nobody hears makes the title's track only when asked, to the length it
// announces and with the samples a heard set has from the start; everything else is alike.
TEST(Sounds, NobodyListeningLeavesTheTitleTrackUnmadeUntilAskedFor) {
  const SoundRegistry& heard = shared_assets().sounds;
  // Must outlive the reference taken from it on the next line.
  const Assets unheard_set(Listener::nobody);
  const SoundRegistry& unheard = unheard_set.sounds;
  // The loop walks the heard set, so a sound found only in the other one would show up in this
  // count alone.
  ASSERT_EQ(unheard.all().size(), heard.all().size());
  for (const SoundData& h : heard.all()) {
    const SoundData* u = unheard.get(unheard.find(h.name));
    ASSERT_NE(u, nullptr) << h.name;
    EXPECT_EQ(u->id, h.id) << h.name;
    EXPECT_EQ(u->length, h.length) << h.name;
    EXPECT_EQ(u->music, h.music) << h.name;
    EXPECT_EQ(u->on_demand, h.on_demand || h.name == "snd_INTRO") << h.name;
  }
  const int title = unheard.find("snd_INTRO");
  const Samples made = unheard.acquire_now(title);
  ASSERT_TRUE(made);
  // The id came from the unheard set; using it on the heard one rests on the ids being equal, as
  // checked in the loop.
  EXPECT_EQ(*made, *heard.acquire_now(title));
}

// --- the sequencer ---------------------------------------------------------------------------

TEST(Music, NoteNames) {
  struct Case {
    std::string_view name;
    int midi;
  };
  // The number is 12 * (octave + 1) plus the semitones above C: F#3 is 48 + 6 = 54, Bb2 is 36 + 10
  // = 46. The rows with -1 are refused: a letter outside A to G, no octave, two octave digits, a
  // small letter, or a stray sign.
  constexpr Case kCases[] = {
      {"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb2", 46}, {"B1", 35}, {"C0", 12}, {"G8", 115},
      {"H4", -1}, {"C", -1},  {"C#", -1},  {"C44", -1}, {"c4", -1}, {"-", -1},  {"Cx4", -1},
  };
  for (const Case& c : kCases) EXPECT_EQ(music::text::note_number(c.name), c.midi) << c.name;
}

// At 120 beats a minute a beat lasts 0.5 s, and four steps to the beat make each step 0.125 s. A
// bar is also four steps, so a phrase must come to a multiple of four.
music::Song one_bar(std::span<const music::Phrase> order, std::span<const music::Chord> chords = {}) {
  music::Song s;
  s.name = "test";
  s.bpm = 120.0f;
  s.steps_per_beat = 4;
  s.steps_per_bar = 4;
  // The sustain of 1.0 keeps a held note at full level, and the 0.3 s release is the ring that the
  // loop test looks for past the end.
  s.lead = {.wave = synth::Wave::Triangle, .env = {0.001f, 0.1f, 1.0f, 0.3f}, .gain = 0.5f};
  s.chords = s.lead;
  s.chord_table = chords;
  s.order = order;
  return s;
}

TEST(Music, TheCheckFindsWhatIsWrongWithATune) {
  constexpr music::Chord kChords[] = {{"Am", "A3 C4 E4"}, {"Odd", "A3 Q4"}};
  struct Case {
    music::Phrase phrase;
    std::string_view why;
  };
  // In each phrase the lead comes first, the chords third and the drums fifth. A rest ends a note,
  // so the hold in "C4 . - ." has nothing left to hold; "C4 . . . E4 ." is six steps where bars
  // have four.
  const Case kCases[] = {
      {{"C4 - E4 .", "", "", "", ""}, ""},
      {{"C4 - | E4 .", "", "", "", ""}, "a bar line off the bar"},
      {{"C4 H4 E4 .", "", "", "", ""}, "a token that is not a note, chord or drum"},
      {{"- C4 E4 .", "", "", "", ""}, "a hold with nothing to hold"},
      {{"C4 . - .", "", "", "", ""}, "a hold with nothing to hold"},
      {{"C4 . . .", "", "", "", "K . X ."}, "a token that is not a note, chord or drum"},
      {{"C4 . . .", "", "Am - - Dm", "", ""}, "a token that is not a note, chord or drum"},
      {{"C4 . . .", "", "", "", "K . S"}, "channels of different lengths in one phrase"},
      {{"C4 . . . E4 .", "", "", "", ""}, "a phrase that is not whole bars"},
      {{"", "", "", "", ""}, "a phrase where nothing plays"},
      {{"C4 . . .", "", "", "", "Kh . - ."}, "a token that is not a note, chord or drum"},
  };
  for (const Case& c : kCases) {
    const music::Phrase order[] = {c.phrase};
    // Only "Am" is handed over, because the faulty "Odd" would be reported for the table itself.
    EXPECT_EQ(music::text::check(one_bar(order, std::span<const music::Chord>(kChords).first(1))), c.why)
        << c.phrase.lead << " / " << c.phrase.chords << " / " << c.phrase.drums;
  }
  // The phrase plays nothing but Am, yet the tune is refused: the check reads every chord of the
  // table, used or not.
  const music::Phrase fine[] = {{"C4 . . .", "", "Am - . .", "", ""}};
  EXPECT_EQ(music::text::check(one_bar(fine, kChords)), "a chord with a wrong note");
}

float loudest(std::span<const float> v) {
  float p = 0.0f;
  for (float x : v) p = std::max(p, std::abs(x));
  return p;
}

TEST(Music, WhatRingsPastTheEndOfTheLoopCarriesOnAtItsStart) {
  // One bar of half a second (4 steps of 1/8 s) whose last note is let go right at the end:
  // its ring, and the repeats of the echo, belong at the start of the loop.
  const music::Phrase order[] = {{". . . C5", "", "", "", ""}};
  for (const bool echo : {false, true}) {
    music::Song song = one_bar(order);
    if (echo) {
      // Cuts the ring short, so that what is heard after 0.02 s can only be the echo.
      song.lead.env.release = 0.01f;
      song.lead.echo = true;
      song.echo_steps = 1;
      song.echo_level = 0.5f;
    }
    ASSERT_EQ(music::text::check(song), "");
    const std::vector<float> loop = music::render(song);
    ASSERT_EQ(loop.size(), synth::samples(0.5));
    // With the echo, the ring is gone in 0.01 s and the first repeat of the note fills the
    // first 1/8 s.
    const std::span<const float> start = std::span<const float>(loop).subspan(
        synth::samples(echo ? 0.02 : 0.0), synth::samples(echo ? 0.1 : 0.05));
    // The phrase opens with three rests, so anything this loud here has been carried round from
    // the end.
    EXPECT_GT(loudest(start), 0.05f) << echo;
    std::vector<float> steps;
    for (std::size_t i = 1; i < loop.size(); ++i) steps.push_back(std::abs(loop[i] - loop[i - 1]));
    EXPECT_LE(std::abs(loop.front() - loop.back()), loudest(steps)) << echo;
  }
}

// --- the synthesiser -------------------------------------------------------------------------

int upward_zero_crossings(const std::vector<float>& v) {
  int n = 0;
  for (std::size_t i = 1; i < v.size(); ++i) n += v[i - 1] < 0.0f && v[i] >= 0.0f;
  return n;
}

TEST(Synth, OscillatorsPlayInTune) {
  for (synth::Wave w : {synth::Wave::Sine, synth::Wave::Triangle, synth::Wave::Saw, synth::Wave::Square}) {
    for (float hz : {55.0f, 440.0f, 1760.0f}) {
      // One second long, so the number of crossings is the frequency itself; zeroed because
      // add_osc adds to what is there.
      std::vector<float> buf(synth::samples(1.0), 0.0f);
      synth::Osc o;
      o.wave = w;
      o.hz = hz;
      synth::add_osc(buf, o);
      EXPECT_NEAR(upward_zero_crossings(buf), hz, 1.0) << static_cast<int>(w) << " at " << hz;
      EXPECT_LE(synth::peak(buf), 1.15f) << static_cast<int>(w) << " at " << hz;
    }
  }
  // A slide ends on its target.
  std::vector<float> buf(synth::samples(1.0), 0.0f);
  synth::Osc o;
  o.hz = 200.0f;
  o.to_hz = 800.0f;
  o.slide_s = 0.01f;
  synth::add_osc(buf, o);
  // The slide is over after 0.01 s, so the second half holds 0.5 s at 800 Hz, which is 400 cycles.
  EXPECT_NEAR(upward_zero_crossings(std::vector<float>(buf.begin() + synth::samples(0.5), buf.end())), 400,
              2);
}

TEST(Synth, FiltersMatchTheOnePoleRecurrence) {
  std::vector<float> x(1001, 0.0f);
  synth::Osc noise;
  noise.wave = synth::Wave::Noise;
  noise.hz = synth::kRate;
  synth::add_osc(x, noise);
  for (float hz : {100.0f, 1000.0f, 8000.0f}) {
    // The share of the remaining distance that the filter covers in each sample; the higher the
    // cutoff, the nearer it is to 1.
    const float a = 1.0f - std::exp(-2.0f * 3.14159265f * hz / synth::kRate);
    std::vector<float> low = x;
    std::vector<float> high = x;
    synth::lowpass(low, hz);
    synth::highpass(high, hz);
    float y = 0.0f;
    for (std::size_t i = 0; i < x.size(); ++i) {
      // The low-pass output moves towards the input by that share, and the high-pass is what is
      // left over, x - y.
      y += a * (x[i] - y);
      ASSERT_NEAR(low[i], y, 1e-4f) << hz << " at " << i;
      ASSERT_NEAR(high[i], x[i] - y, 1e-4f) << hz << " at " << i;
    }
  }
}

TEST(Synth, EnvelopeRisesHoldsAndLetsGo) {
  // Filled with ones, so that the buffer afterwards is the envelope itself. The note is let go at
  // 0.2 s and its 0.1 s release ends at 0.3 s.
  std::vector<float> buf(synth::samples(0.5), 1.0f);
  synth::apply_adsr(buf, {0.01f, 0.05f, 0.5f, 0.1f}, synth::samples(0.2));
  EXPECT_LT(buf[0], 0.01f);
  EXPECT_NEAR(buf[synth::samples(0.01) - 1], 1.0f, 1e-3f);  // the top of the attack
  EXPECT_NEAR(buf[synth::samples(0.19)], 0.5f, 0.01f);      // held at the sustain level
  EXPECT_LT(buf[synth::samples(0.3) - 1], 0.5f * 0.0011f);  // -60 dB at the end of the release
  EXPECT_EQ(buf[synth::samples(0.3) + 1], 0.0f);            // and silent after
  for (std::size_t i = synth::samples(0.2) + 1; i < buf.size(); ++i) ASSERT_LE(buf[i], buf[i - 1]);
}

TEST(Synth, EchoRepeatsFallByTheFeedback) {
  std::vector<float> buf(100, 0.0f);
  buf[3] = 1.0f;
  // Delay 10, level 0.5, feedback 0.25: the first repeat takes the level, 0.5, and each later one
  // is the one before times the feedback, 0.125 and then 0.03125.
  synth::echo(buf, 10, 0.5f, 0.25f);
  EXPECT_FLOAT_EQ(buf[3], 1.0f);
  EXPECT_FLOAT_EQ(buf[13], 0.5f);
  EXPECT_FLOAT_EQ(buf[23], 0.125f);
  EXPECT_FLOAT_EQ(buf[33], 0.03125f);
  EXPECT_FLOAT_EQ(buf[4], 0.0f);
  EXPECT_FLOAT_EQ(buf[12], 0.0f);
}

TEST(Synth, SoftClipBendsOnlyAboveTheKneeAndNeverReachesFullScale) {
  std::vector<float> buf{0.0f, 0.3f, -0.69f, 0.8f, -1.0f, 4.0f, -100.0f};
  synth::soft_clip(buf, 0.7f);
  EXPECT_FLOAT_EQ(buf[1], 0.3f);
  EXPECT_FLOAT_EQ(buf[2], -0.69f);
  EXPECT_GT(buf[3], 0.7f);
  EXPECT_LT(buf[3], 0.8f);
  EXPECT_LT(buf[4], -0.7f);
  EXPECT_GT(buf[4], -1.0f);
  EXPECT_GT(buf[5], buf[3]);
  EXPECT_LT(buf[5], 1.0f);
  // The bound is strict even for an input of -100, so a curve that rounds to exactly -1 in float
  // fails.
  EXPECT_GT(buf[6], -1.0f);
}

TEST(Synth, SixteenBitSamplesRoundToTheNearest) {
  const std::vector<float> buf{0.0f, 0.5f / 32767, -1.4f / 32767, 1.0f, -1.0f, 0.25f};
  const std::vector<std::int16_t> pcm = synth::to_pcm(buf);
  // Cutting off the fraction would give 0 for the second value and 8191 for the last, as 0.25 *
  // 32767 is 8191.75. Full scale is symmetric, so -1.0 becomes -32767 and not -32768.
  EXPECT_EQ(pcm, (std::vector<std::int16_t>{0, 1, -1, 32767, -32767, 8192}));
}

}  // namespace
}  // namespace cf

// The five tracks, as tunes. Each channel of a phrase is written one bar to a line.

#include <array>

#include "content/music.h"

namespace cf::music {

namespace {

using synth::Wave;

// ---------------------------------------------------------------------------------------
// snd_INTRO, the title screen: C major, bright and bouncy, a hook that comes back with
// sparkle on top the second time round.

constexpr Chord kIntroChords[] = {
    {"C", "C4 E4 G4"}, {"Am", "A3 C4 E4"}, {"F", "A3 C4 F4"},
    {"G", "B3 D4 G4"}, {"Em", "B3 E4 G4"}, {"Dm", "A3 D4 F4"},
};

// Adjacent literals join into one string, so the space after each "|" is needed: without it the
// next line's first note would fuse with the bar line into a token such as "|C5" and fail the
// check. Four lines of 16 steps make 64, and the other channels of the same phrase must come to 64
// too.
constexpr std::string_view kIntroHook =
    "G4  .   C5  .   E5  -   -   .   D5  .   C5  .   D5  -   E5  -   | "
    "C5  -   A4  -   -   -   -   .   .   .   A4  .   C5  .   E5  .   | "
    "F5  .   E5  .   F5  -   A5  -   -   .   G5  .   F5  .   E5  .   | "
    "D5  -   -   -   -   -   -   .   B4  .   C5  .   D5  .   G4  .   ";
// The first two bars are the hook's, note for note, so a change there belongs in both. The last
// bar settles on C5 for ten steps (the note and nine holds), then six of silence.
constexpr std::string_view kIntroAnswer =
    "G4  .   C5  .   E5  -   -   .   D5  .   C5  .   D5  -   E5  -   | "
    "C5  -   A4  -   -   -   -   .   .   .   A4  .   C5  .   E5  .   | "
    "F5  .   E5  .   D5  -   C5  -   D5  .   E5  .   F5  -   D5  -   | "
    "C5  -   -   -   -   -   -   -   -   -   .   .   .   .   .   .   ";
// Follows the chords F, G, Em, Am, one to a bar. It ends on a hold with no closing ".", which is
// allowed because the hold state passes from one phrase to the next.
constexpr std::string_view kIntroRise =
    "A5  -   -   -   -   -   G5  -   F5  -   -   -   E5  -   C5  -   | "
    "D5  -   -   -   -   -   -   -   B4  -   D5  -   G5  -   -   -   | "
    "G5  -   -   -   -   -   F5  -   E5  -   -   -   B4  -   -   -   | "
    "C5  -   -   -   -   -   -   -   E5  -   D5  -   C5  -   A4  -   ";
// The lead falls silent for the second half of the last bar, leaving that space to the snare roll
// in kIntroBuild.
constexpr std::string_view kIntroTurn =
    "F5  -   -   -   E5  -   D5  -   A4  -   -   -   D5  -   -   -   | "
    "B4  -   -   -   C5  -   D5  -   G5  -   -   -   -   -   -   -   | "
    "A5  -   -   -   G5  -   F5  -   C5  -   -   -   F5  -   -   -   | "
    "D5  -   -   -   -   -   -   -   .   .   .   .   .   .   .   .   ";
// A note on every step with no holds, spelling C, Am, F and G. It fits kIntroStabsHook but not the
// answer, whose third bar turns from F to G halfway.
constexpr std::string_view kIntroSparkle =
    "C5  E5  G5  C6  G5  E5  C5  E5  G5  C6  G5  E5  C5  E5  G5  E5  | "
    "A4  C5  E5  A5  E5  C5  A4  C5  E5  A5  E5  C5  A4  C5  E5  C5  | "
    "F4  A4  C5  F5  C5  A4  F4  A4  C5  F5  C5  A4  F4  A4  C5  A4  | "
    "G4  B4  D5  G5  D5  B4  G4  B4  D5  G5  D5  B4  G4  B4  D5  B4  ";

// Counting steps from 0, the stabs fall on 2, 6, 10 and 14, halfway between the beats. The "."
// after each one ends it after a single step.
constexpr std::string_view kIntroStabsHook =
    ".   .   C   .   .   .   C   .   .   .   C   .   .   .   C   .   | "
    ".   .   Am  .   .   .   Am  .   .   .   Am  .   .   .   Am  .   | "
    ".   .   F   .   .   .   F   .   .   .   F   .   .   .   F   .   | "
    ".   .   G   .   .   .   G   .   .   .   G   .   .   .   G   .   ";
// Bar three is split, F for eight steps and then G for eight, and kIntroBassAnswer changes root at
// the same step. Move one and the other has to follow.
constexpr std::string_view kIntroStabsAnswer =
    ".   .   C   .   .   .   C   .   .   .   C   .   .   .   C   .   | "
    ".   .   Am  .   .   .   Am  .   .   .   Am  .   .   .   Am  .   | "
    ".   .   F   .   .   .   F   .   .   .   G   .   .   .   G   .   | "
    ".   .   C   .   .   .   C   .   .   .   C   .   .   .   C   .   ";
// Two-step chords on steps 0, 6 and 10, so the second lands between beats while the bass keeps to
// them.
constexpr std::string_view kIntroStabsRise =
    "F   -   .   .   .   .   F   -   .   .   F   -   .   .   .   .   | "
    "G   -   .   .   .   .   G   -   .   .   G   -   .   .   .   .   | "
    "Em  -   .   .   .   .   Em  -   .   .   Em  -   .   .   .   .   | "
    "Am  -   .   .   .   .   Am  -   .   .   Am  -   .   .   .   .   ";
// Same rhythm as the rise until the last bar, where extra chords on steps 12 and 14 push towards
// the returning hook.
constexpr std::string_view kIntroStabsTurn =
    "Dm  -   .   .   .   .   Dm  -   .   .   Dm  -   .   .   .   .   | "
    "G   -   .   .   .   .   G   -   .   .   G   -   .   .   .   .   | "
    "F   -   .   .   .   .   F   -   .   .   F   -   .   .   .   .   | "
    "G   -   .   .   .   .   G   -   .   .   G   -   G   -   G   -   ";

// Each root alternates with its octave, and the last two notes of a bar lead to the next root: G2
// B2 towards A2, then E2 G2 towards F2.
constexpr std::string_view kIntroBassHook =
    "C3  .   C4  .   C3  .   C4  .   C3  .   C4  .   G2  .   B2  .   | "
    "A2  .   A3  .   A2  .   A3  .   A2  .   A3  .   E2  .   G2  .   | "
    "F2  .   F3  .   F2  .   F3  .   F2  .   F3  .   C3  .   E3  .   | "
    "G2  .   G3  .   G2  .   G3  .   G2  .   G3  .   D3  .   B2  .   ";
// Matches the hook's bass for two bars, then turns to G in the middle of bar three with the
// chords.
constexpr std::string_view kIntroBassAnswer =
    "C3  .   C4  .   C3  .   C4  .   C3  .   C4  .   G2  .   B2  .   | "
    "A2  .   A3  .   A2  .   A3  .   A2  .   A3  .   E2  .   G2  .   | "
    "F2  .   F3  .   F2  .   F3  .   G2  .   G3  .   G2  .   B2  .   | "
    "C3  .   C4  .   C3  .   C4  .   C3  .   G2  .   A2  .   B2  .   ";
// The root sounds on the first three beats, three steps long with one of silence, and the fourth
// beat carries two shorter linking notes.
constexpr std::string_view kIntroBassRise =
    "F2  -   -   .   F2  -   -   .   F2  -   -   .   C3  -   E3  .   | "
    "G2  -   -   .   G2  -   -   .   G2  -   -   .   D3  -   B2  .   | "
    "E2  -   -   .   E2  -   -   .   E2  -   -   .   B2  -   G2  .   | "
    "A2  -   -   .   A2  -   -   .   A2  -   -   .   E2  -   G2  .   ";
// The last bar drops the long notes for eight short ones under the snare roll, and its closing B2
// rises to the C3 that opens the hook.
constexpr std::string_view kIntroBassTurn =
    "D2  -   -   .   D2  -   -   .   D2  -   -   .   A2  -   C3  .   | "
    "G2  -   -   .   G2  -   -   .   G2  -   -   .   D3  -   B2  .   | "
    "F2  -   -   .   F2  -   -   .   F2  -   -   .   C3  -   A2  .   | "
    "G2  .   G2  .   G2  .   G2  .   G2  .   G2  .   G2  .   B2  .   ";

// Letters written together make one token and so one step: "KO" is a kick and an open hat at once.
// The open hat marks the start of the phrase and comes back on step 14 of the last bar.
constexpr std::string_view kIntroBeat =
    "KO  .   h   .   SH  .   h   .   KH  .   KH  h   SH  .   h   h   | "
    "KH  .   h   .   SH  .   h   .   KH  .   KH  h   SH  .   h   h   | "
    "KH  .   h   .   SH  .   h   .   KH  .   KH  h   SH  .   h   h   | "
    "KH  .   h   .   SH  .   h   .   KH  .   KH  h   SH  .   O   .   ";
// The snare comes once a bar, on step 8 instead of 4 and 12, which makes the tune feel half as
// fast at the same tempo. Bars two and four add a kick on step 7.
constexpr std::string_view kIntroHalfBeat =
    "KO  .   h   .   H   .   h   .   SH  .   h   .   H   .   h   .   | "
    "KH  .   h   .   H   .   h   K   SH  .   h   .   H   .   h   .   | "
    "KH  .   h   .   H   .   h   .   SH  .   h   .   H   .   h   .   | "
    "KH  .   h   .   H   .   h   K   SH  .   h   .   H   .   h   .   ";
// The kick and hats stop for the last eight steps, where the snare plays on every step and turns
// all loud for the final four.
constexpr std::string_view kIntroBuild =
    "KO  .   h   .   SH  .   h   .   KH  .   h   .   SH  .   h   .   | "
    "KH  .   h   .   SH  .   h   .   KH  .   h   .   SH  .   h   .   | "
    "KH  .   h   .   SH  .   h   .   KH  .   KH  .   SH  .   h   .   | "
    "KH  .   h   .   SH  .   h   .   S   s   S   s   S   S   S   S   ";

// The columns are lead, counter, chords, bass, drums. Lead, counter and bass are all read as
// notes, so swapping two of them passes the check and is only heard. Five phrases of 64 steps are
// 320 steps or 80 beats, about 41.4 s at 116 bpm. The song closes on the hook and opens on it, so
// the loop plays it twice running.
constexpr Phrase kIntroOrder[] = {
    {kIntroHook, "", kIntroStabsHook, kIntroBassHook, kIntroBeat},
    {kIntroAnswer, "", kIntroStabsAnswer, kIntroBassAnswer, kIntroBeat},
    {kIntroRise, "", kIntroStabsRise, kIntroBassRise, kIntroHalfBeat},
    {kIntroTurn, "", kIntroStabsTurn, kIntroBassTurn, kIntroBuild},
    {kIntroHook, kIntroSparkle, kIntroStabsHook, kIntroBassHook, kIntroBeat},
};

// Designated initialisers must keep the order of the members in Song. A step lasts 60 / (116 * 4)
// = 0.129 s, so an echo of 3 steps comes about 0.39 s behind. Only the counter has echo set, so
// the three echo values matter only in the last phrase, where the counter plays. The chord table
// and order are spans over the arrays above, not copies.
constexpr Song kIntro{
    .name = "snd_INTRO",
    .bpm = 116.0f,
    .steps_per_beat = 4,
    .steps_per_bar = 16,
    .lead = {.wave = Wave::Square,
             .duty = 0.25f,
             .env = {0.004f, 0.25f, 0.55f, 0.08f},
             .gain = 0.30f,
             .lowpass_hz = 6000.0f,
             .vibrato_hz = 5.5f,
             .vibrato = 0.003f},
    .counter = {.wave = Wave::Square,
                .duty = 0.125f,
                .env = {0.002f, 0.09f, 0.0f, 0.03f},
                .gain = 0.3f,
                .lowpass_hz = 4500.0f,
                .echo = true},
    .chords = {.wave = Wave::Square,
               .duty = 0.5f,
               .env = {0.003f, 0.12f, 0.25f, 0.05f},
               .gain = 0.17f,
               .lowpass_hz = 2500.0f},
    .bass = {.wave = Wave::Triangle, .env = {0.003f, 0.2f, 0.6f, 0.04f}, .gain = 0.32f},
    .drums = {.kick = 0.75f, .snare = 0.4f, .hat = 0.16f},
    .chord_table = kIntroChords,
    .order = kIntroOrder,
    .echo_steps = 3,
    .echo_level = 0.35f,
    .echo_feedback = 0.3f,
};

// ---------------------------------------------------------------------------------------
// snd_music06, the garden shed: G major at an easy pace, a whistled tune over a strummed
// guitar, upright bass and brushes, and a few bars of picking before it comes round again.

constexpr Chord kShedChords[] = {
    {"G", "D3 G3 B3 D4 G4"},  {"C", "C3 E3 G3 C4 E4"},  {"D", "D3 A3 D4 F#4"},
    {"Em", "E3 B3 E4 G4 B4"}, {"Am", "A2 E3 A3 C4 E4"},
};

// Here a bar is 8 steps, two to a beat. The two halves start alike and part at the end of their
// second bar: the first comes to rest on A4 over D, the second on G4 over G.
constexpr std::string_view kShedTuneA =
    "D4  G4  -   A4  B4  -   -   G4  | "
    "E5  -   D5  -   C5  -   B4  A4  | "
    "B4  -   -   G4  D4  -   G4  -   | "
    "A4  -   -   -   -   -   .   .   | "
    "D4  G4  -   A4  B4  -   -   G4  | "
    "E5  -   D5  -   C5  -   E5  -   | "
    "D5  -   C5  -   B4  -   A4  -   | "
    "G4  -   -   -   -   -   .   .   ";
// A sharp makes a name three characters long, so the columns get tighter, but one space still has
// to part the tokens. F#4 reads as 5 for F, plus 1, plus 12 * 5, which is 66.
constexpr std::string_view kShedTuneB =
    "G4  -   B4  -   E5  -   -   D5  | "
    "C5  -   -   B4  C5  -   E5  -   | "
    "D5  -   -   B4  G4  -   B4  -   | "
    "A4  -   -   -   F#4 -   A4  -   | "
    "G4  -   B4  -   E5  -   F#5 -   | "
    "G5  -   -   E5  C5  -   E5  -   | "
    "D5  -   -   C5  B4  -   A4  -   | "
    "G4  -   -   -   -   -   .   .   ";
// Four bars, half as long as the other two phrases. Phrases may differ in length; only the
// channels inside one must agree, so its chords, bass and drums are 32 steps too.
constexpr std::string_view kShedPicking =
    "E4  G4  C5  G4  E4  G4  C5  E5  | "
    "D5  B4  G4  B4  D5  B4  G4  B4  | "
    "C5  A4  E4  A4  C5  E5  D5  C5  | "
    "A4  F#4 D4  F#4 A4  -   .   .   ";

// Chords fall on steps 2 and 6, between the bass notes on 0 and 4, so bass and guitar take turns.
// The final "G   G" strikes the chord twice, where "G   -" would let it ring.
constexpr std::string_view kShedStrumA =
    ".   .   G   -   .   .   G   -   | "
    ".   .   C   -   .   .   C   -   | "
    ".   .   G   -   .   .   G   -   | "
    ".   .   D   -   .   .   D   -   | "
    ".   .   G   -   .   .   G   -   | "
    ".   .   C   -   .   .   C   -   | "
    ".   .   D   -   .   .   D   -   | "
    ".   .   G   -   .   .   G   G   ";
// Strums on steps 0, 3 and 6 group the bar as 3 + 3 + 2. Step 3 is odd, so the song's swing delays
// the middle one.
constexpr std::string_view kShedStrumB =
    "Em  -   .   Em  -   .   Em  -   | "
    "C   -   .   C   -   .   C   -   | "
    "G   -   .   G   -   .   G   -   | "
    "D   -   .   D   -   .   D   -   | "
    "Em  -   .   Em  -   .   Em  -   | "
    "C   -   .   C   -   .   C   -   | "
    "D   -   .   D   -   .   D   -   | "
    "G   -   .   G   -   .   G   -   ";
// The one place Am is used. Each chord rings for four steps to leave the picked line room.
constexpr std::string_view kShedStrumPicking =
    "C   -   -   -   .   .   C   -   | "
    "G   -   -   -   .   .   G   -   | "
    "Am  -   -   -   .   .   Am  -   | "
    "D   -   -   -   .   .   D   -   ";

// Root on step 0 and fifth on step 4, as in G2 and D2. Where a bar leads back to G, F#2 fills the
// last two steps as a step up to it.
constexpr std::string_view kShedBassA =
    "G2  -   .   .   D2  -   .   .   | "
    "C3  -   .   .   G2  -   .   .   | "
    "G2  -   .   .   D2  -   .   .   | "
    "D2  -   .   .   A2  -   F#2 -   | "
    "G2  -   .   .   D2  -   .   .   | "
    "C3  -   .   .   G2  -   .   .   | "
    "D2  -   .   .   A2  -   .   .   | "
    "G2  -   .   .   D2  -   B2  -   ";
// Differs from kShedBassA only in the two E minor bars and in the very last note, so a change to
// the shared bars is needed in both.
constexpr std::string_view kShedBassB =
    "E2  -   .   .   B2  -   .   .   | "
    "C3  -   .   .   G2  -   .   .   | "
    "G2  -   .   .   D2  -   .   .   | "
    "D2  -   .   .   A2  -   F#2 -   | "
    "E2  -   .   .   B2  -   .   .   | "
    "C3  -   .   .   G2  -   .   .   | "
    "D2  -   .   .   A2  -   .   .   | "
    "G2  -   .   .   D2  -   G2  -   ";
// Under A minor the pair is A2 and E2. The closing D2 prepares the return to G at the top of the
// loop.
constexpr std::string_view kShedBassPicking =
    "C3  -   .   .   G2  -   .   .   | "
    "G2  -   .   .   D2  -   .   .   | "
    "A2  -   .   .   E2  -   .   .   | "
    "D2  -   .   .   A2  -   D2  -   ";

// Kick loud, snare and hats soft, with a hat on every step. Drums have no hold: a "-" here would
// be looked up as a drum and fail the check.
constexpr std::string_view kShedBrushes8 =
    "Kh  h   sh  h   Kh  h   sh  h   | "
    "Kh  h   sh  h   Kh  h   sh  h   | "
    "Kh  h   sh  h   Kh  h   sh  h   | "
    "Kh  h   sh  h   Kh  h   sh  h   | "
    "Kh  h   sh  h   Kh  h   sh  h   | "
    "Kh  h   sh  h   Kh  h   sh  h   | "
    "Kh  h   sh  h   Kh  h   sh  h   | "
    "Kh  h   sh  h   Kh  h   sh  sh  ";
// The same pattern with the snare and the on-beat hats in capitals, so this part is louder without
// being busier.
constexpr std::string_view kShedBrushesFull =
    "KH  h   SH  h   KH  h   SH  h   | "
    "KH  h   SH  h   KH  h   SH  h   | "
    "KH  h   SH  h   KH  h   SH  h   | "
    "KH  h   SH  h   KH  h   SH  h   | "
    "KH  h   SH  h   KH  h   SH  h   | "
    "KH  h   SH  h   KH  h   SH  h   | "
    "KH  h   SH  h   KH  h   SH  h   | "
    "KH  h   SH  h   KH  h   SH  s   ";
// The kick goes soft and the snare waits for the last two steps, which lead back into the first
// tune.
constexpr std::string_view kShedBrushesSoft =
    "k   h   .   h   k   h   .   h   | "
    "k   h   .   h   k   h   .   h   | "
    "k   h   .   h   k   h   .   h   | "
    "k   h   .   h   k   h   s   s   ";

// 64 + 64 + 32 steps are 160, or 80 beats, about 52.2 s at 92 bpm. In the last phrase the lead is
// silent and the counter carries the melody. Each phrase has an even number of steps, so odd steps
// stay off the beat throughout and the swing falls where it should.
constexpr Phrase kShedOrder[] = {
    {kShedTuneA, "", kShedStrumA, kShedBassA, kShedBrushes8},
    {kShedTuneB, "", kShedStrumB, kShedBassB, kShedBrushesFull},
    {"", kShedPicking, kShedStrumPicking, kShedBassPicking, kShedBrushesSoft},
};

// A step is 60 / (92 * 2) = 0.326 s, so a swing of 0.15 makes odd steps about 0.049 s late.
// Counter and chords are plucked, so their wave is left at its default. With strum_s at 0.014 the
// top of the five-note G comes 4 * 0.014 = 0.056 s after the bottom. No instrument has echo set,
// so the echo values stay at their defaults too.
constexpr Song kShed{
    .name = "snd_music06",
    .bpm = 92.0f,
    .steps_per_beat = 2,
    .steps_per_bar = 8,
    .swing = 0.15f,
    .lead = {.wave = Wave::Triangle,
             .env = {0.025f, 0.3f, 0.75f, 0.12f},
             .gain = 0.34f,
             .lowpass_hz = 3500.0f,
             .vibrato_hz = 5.0f,
             .vibrato = 0.004f},
    .counter = {.env = {0.001f, 0.1f, 1.0f, 0.1f}, .gain = 0.8f, .pluck = true, .brightness = 0.55f},
    .chords = {.env = {0.001f, 0.1f, 1.0f, 0.12f},
               .gain = 0.45f,
               .pluck = true,
               .brightness = 0.45f,
               .strum_s = 0.014f},
    .bass = {.wave = Wave::Triangle,
             .env = {0.004f, 0.35f, 0.25f, 0.08f},
             .gain = 0.55f,
             .lowpass_hz = 1200.0f},
    .drums = {.kick = 0.6f,
              .kick_hz = 110.0f,
              .kick_to_hz = 50.0f,
              .kick_decay = 0.25f,
              .snare = 0.3f,
              .snare_lowpass = 3500.0f,
              .snare_decay = 0.22f,
              .hat = 0.15f,
              .hat_highpass = 5000.0f,
              .hat_attack = 0.012f,
              .hat_decay = 0.05f},
    .chord_table = kShedChords,
    .order = kShedOrder,
};

// ---------------------------------------------------------------------------------------
// snd_music05, the office: D major, busy and bright over a four-on-the-floor groove. The
// groove alone, the tune twice, a lift to F sharp minor, then a bridge of calls and answers.

constexpr Chord kOfficeChords[] = {
    {"D", "D4 F#4 A4"}, {"Bm", "D4 F#4 B4"},   {"G", "D4 G4 B4"},
    {"A", "C#4 E4 A4"}, {"F#m", "C#4 F#4 A4"}, {"Em", "E4 G4 B4"},
};

// The second bar repeats the first one's rhythm a third lower in the scale: F#5 becomes D5 and A5
// becomes F#5.
constexpr std::string_view kOfficeTune =
    "F#5 .   F#5 .   A5  -   F#5 .   E5  -   D5  -   E5  -   -   .   | "
    "D5  .   D5  .   F#5 -   D5  .   C#5 -   B4  -   C#5 -   -   .   | "
    "B4  .   D5  .   G5  -   F#5 .   E5  -   D5  -   B4  -   D5  -   | "
    "C#5 -   -   -   E5  -   -   .   A4  -   B4  -   C#5 -   E5  -   ";
// Two bars as before, then the line climbs to B5. The run A4, C#5, E5, A5 at the end spells the A
// chord and leads up to the B5 that opens the lift.
constexpr std::string_view kOfficeTuneAgain =
    "F#5 .   F#5 .   A5  -   F#5 .   E5  -   D5  -   E5  -   -   .   | "
    "D5  .   D5  .   F#5 -   D5  .   C#5 -   B4  -   C#5 -   -   .   | "
    "B4  .   D5  .   G5  -   A5  .   B5  -   A5  -   G5  -   F#5 -   | "
    "E5  -   -   -   -   -   -   .   A4  .   C#5 .   E5  .   A5  .   ";
// Bars two and four go silent for their last two steps, which parts the lift into two breaths.
constexpr std::string_view kOfficeLift =
    "B5  -   -   -   A5  -   G5  -   F#5 -   -   -   E5  -   D5  -   | "
    "E5  -   -   -   -   -   C#5 -   A4  -   -   -   -   -   .   .   | "
    "A5  -   -   -   F#5 -   C#5 -   E5  -   -   -   F#5 -   -   -   | "
    "D5  -   -   -   C#5 -   B4  -   F#5 -   -   -   -   -   .   .   ";
// Written together with kOfficeAnswers: each call is over before its answer enters, on step 8 in
// bars one and two and on step 10 in bar three. Lengthen a call and the two overlap.
constexpr std::string_view kOfficeCalls =
    "G5  .   F#5 .   E5  .   .   .   .   .   .   .   .   .   .   .   | "
    "A5  .   G5  .   E5  .   .   .   .   .   .   .   .   .   .   .   | "
    "B5  .   A5  .   G5  .   D5  .   .   .   .   .   .   .   .   .   | "
    "C#6 -   -   -   -   -   -   -   -   -   -   -   .   .   .   .   ";

// One four-step figure played four times a bar. In the opening phrase no chords play, so this line
// and the bass alone state the harmony.
constexpr std::string_view kOfficeArps =
    "A4  D5  F#5 D5  A4  D5  F#5 D5  A4  D5  F#5 D5  A4  D5  F#5 D5  | "
    "F#4 B4  D5  B4  F#4 B4  D5  B4  F#4 B4  D5  B4  F#4 B4  D5  B4  | "
    "G4  B4  D5  B4  G4  B4  D5  B4  G4  B4  D5  B4  G4  B4  D5  B4  | "
    "A4  C#5 E5  C#5 A4  C#5 E5  C#5 A4  C#5 E5  C#5 A4  C#5 E5  C#5 ";
// The last bar is all silence because the held C#6 gets no answer. Its sixteen dots must stay:
// each counts as a step, and without them the channel would be 48 steps against 64.
constexpr std::string_view kOfficeAnswers =
    ".   .   .   .   .   .   .   .   B4  E5  G5  B5  G5  E5  B4  G4  | "
    ".   .   .   .   .   .   .   .   C#5 E5  A5  C#6 A5  E5  C#5 A4  | "
    ".   .   .   .   .   .   .   .   .   .   D5  G5  B5  G5  D5  B4  | "
    ".   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   ";

// Chords start on steps 0, 6 and 12. The six-step gaps cut across the four-step beat, and the bar
// evens out with a last gap of four.
constexpr std::string_view kOfficePushes =
    "D   -   -   -   .   .   D   -   -   -   .   .   D   -   .   .   | "
    "Bm  -   -   -   .   .   Bm  -   -   -   .   .   Bm  -   .   .   | "
    "G   -   -   -   .   .   G   -   -   -   .   .   G   -   .   .   | "
    "A   -   -   -   .   .   A   -   -   -   .   .   A   -   .   .   ";
// Same rhythm over G, A, F#m and Bm. Names are matched as whole tokens, so "F#m" needs its own
// entry in the table.
constexpr std::string_view kOfficePushesLift =
    "G   -   -   -   .   .   G   -   -   -   .   .   G   -   .   .   | "
    "A   -   -   -   .   .   A   -   -   -   .   .   A   -   .   .   | "
    "F#m -   -   -   .   .   F#m -   -   -   .   .   F#m -   .   .   | "
    "Bm  -   -   -   .   .   Bm  -   -   -   .   .   Bm  -   .   .   ";
// Long chords leave the calls and answers in front. The last bar breaks into three shorter ones as
// the snare builds.
constexpr std::string_view kOfficeHolds =
    "Em  -   -   -   -   -   -   -   -   -   -   -   -   -   .   .   | "
    "A   -   -   -   -   -   -   -   -   -   -   -   -   -   .   .   | "
    "G   -   -   -   -   -   -   -   -   -   -   -   -   -   .   .   | "
    "A   -   -   -   -   -   -   -   A   -   .   .   A   -   .   .   ";

// Octave numbers turn over at C, not A, so B1 is the note just three semitones under D2 (35
// against 38). The bass therefore steps down from bar to bar and doesn't leap.
constexpr std::string_view kOfficeBass =
    "D2  .   D3  .   D2  D2  D3  .   D2  .   D3  .   D2  D2  D3  .   | "
    "B1  .   B2  .   B1  B1  B2  .   B1  .   B2  .   B1  B1  B2  .   | "
    "G1  .   G2  .   G1  G1  G2  .   G1  .   G2  .   G1  G1  G2  .   | "
    "A1  .   A2  .   A1  A1  A2  .   A1  .   A2  .   A1  A1  A2  .   ";
// Roots follow kOfficePushesLift bar by bar. F#1 is the lowest note of the song.
constexpr std::string_view kOfficeBassLift =
    "G1  .   G2  .   G1  G1  G2  .   G1  .   G2  .   G1  G1  G2  .   | "
    "A1  .   A2  .   A1  A1  A2  .   A1  .   A2  .   A1  A1  A2  .   | "
    "F#1 .   F#2 .   F#1 F#1 F#2 .   F#1 .   F#2 .   F#1 F#1 F#2 .   | "
    "B1  .   B2  .   B1  B1  B2  .   B1  .   B2  .   B1  B1  B2  .   ";
// The running octaves give way to three-step notes. The last bar shortens them again, and C#2
// leads up to the D2 of the returning groove.
constexpr std::string_view kOfficeBassBridge =
    "E2  -   -   .   E2  -   -   .   E2  -   -   .   B1  -   D2  .   | "
    "A1  -   -   .   A1  -   -   .   A1  -   -   .   E2  -   C#2 .   | "
    "G1  -   -   .   G1  -   -   .   G1  -   -   .   D2  -   B1  .   | "
    "A1  -   -   .   A1  -   -   .   A1  .   A1  .   A1  .   C#2 .   ";

// A kick on each beat, with the snare added on steps 4 and 12, so "KSH" is three drums in one
// step. The open hat on step 14 leads into the next bar.
constexpr std::string_view kOfficeGroove =
    "KO  h   H   h   KSH h   H   h   KH  h   H   h   KSH h   O   h   | "
    "KH  h   H   h   KSH h   H   h   KH  h   H   h   KSH h   O   h   | "
    "KH  h   H   h   KSH h   H   h   KH  h   H   h   KSH h   O   h   | "
    "KH  h   H   h   KSH h   H   h   KH  h   H   h   KSH h   O   h   ";
// The kick leaves the second and fourth beats to the snare. In the last bar snare hits come every
// other step from step 4, then on every step from step 8, so the roll doubles in speed.
constexpr std::string_view kOfficeBridgeBeat =
    "KO  .   H   .   SH  .   H   .   KH  .   H   .   SH  .   H   .   | "
    "KH  .   H   .   SH  .   H   .   KH  .   H   .   SH  .   H   .   | "
    "KH  .   H   .   SH  .   H   .   KH  .   H   .   SH  .   H   .   | "
    "KH  .   H   .   S   .   S   .   S   s   S   s   S   S   S   S   ";

// Five phrases of 64 steps are 80 beats, exactly 40 s at 120 bpm. The lead and chords are empty in
// the first phrase, so the loop drops from the full bridge back to arpeggio, bass and drums.
constexpr Phrase kOfficeOrder[] = {
    {"", kOfficeArps, "", kOfficeBass, kOfficeGroove},
    {kOfficeTune, "", kOfficePushes, kOfficeBass, kOfficeGroove},
    {kOfficeTuneAgain, kOfficeArps, kOfficePushes, kOfficeBass, kOfficeGroove},
    {kOfficeLift, "", kOfficePushesLift, kOfficeBassLift, kOfficeGroove},
    {kOfficeCalls, kOfficeAnswers, kOfficeHolds, kOfficeBassBridge, kOfficeBridgeBeat},
};

// A step is 0.125 s, so the echo comes 0.375 s behind, on the counter alone. The second saw, 6
// cents sharp, is about 1.0035 times the frequency: against 440 Hz it is 441.5 Hz, a slow beat of
// some 1.5 a second that thickens the chords.
constexpr Song kOffice{
    .name = "snd_music05",
    .bpm = 120.0f,
    .steps_per_beat = 4,
    .steps_per_bar = 16,
    .lead = {.wave = Wave::Square,
             .duty = 0.25f,
             .env = {0.003f, 0.2f, 0.6f, 0.06f},
             .gain = 0.28f,
             .lowpass_hz = 5000.0f,
             .vibrato_hz = 6.0f,
             .vibrato = 0.002f},
    .counter = {.wave = Wave::Square,
                .duty = 0.125f,
                .env = {0.001f, 0.08f, 0.0f, 0.02f},
                .gain = 0.29f,
                .lowpass_hz = 4000.0f,
                .echo = true},
    .chords = {.wave = Wave::Saw,
               .env = {0.005f, 0.3f, 0.4f, 0.1f},
               .gain = 0.18f,
               .lowpass_hz = 2000.0f,
               .detune_cents = 6.0f},
    .bass = {.wave = Wave::Square, .env = {0.002f, 0.15f, 0.5f, 0.03f}, .gain = 0.2f, .lowpass_hz = 700.0f},
    .drums = {.kick = 0.6f, .snare = 0.35f, .hat = 0.14f},
    .chord_table = kOfficeChords,
    .order = kOfficeOrder,
    .echo_steps = 3,
    .echo_level = 0.3f,
    .echo_feedback = 0.3f,
};

// ---------------------------------------------------------------------------------------
// snd_music03, the luxury office: F major, swung and unhurried. Vibes over electric piano,
// a walking bass and a ride cymbal; a muted horn takes the middle eight.

constexpr Chord kLuxuryChords[] = {
    {"Fmaj9", "A3 C4 E4 G4"}, {"Am7", "G3 C4 E4 A4"},    {"D9", "F#3 C4 E4 A4"},   {"Gm9", "Bb3 D4 F4 A4"},
    {"C13", "Bb3 E4 A4 D5"},  {"Bbmaj9", "A3 C4 D4 F4"}, {"Bbm6", "Db4 F4 G4 C5"}, {"D7b9", "F#3 C4 Eb4 A4"},
    {"Fmaj7", "F3 A3 C4 E4"}, {"C9sus", "Bb3 D4 F4 G4"},
};

// A hold may cross a bar line: the E5 that ends bar one lasts two more steps in bar two. The check
// passes over "|" without ending the note.
constexpr std::string_view kLuxuryVibes =
    ".   A4  C5  E5  -   -   G5  E5  | "
    "-   -   .   C5  F#5 -   E5  C5  | "
    "D5  -   -   -   .   Bb4 D5  F5  | "
    "E5  -   -   -   -   -   .   .   | "
    ".   A4  C5  E5  -   -   G5  E5  | "
    "-   -   .   C5  A5  -   F#5 E5  | "
    "D5  -   Bb4 G4  A4  -   G4  E4  | "
    "F4  -   -   -   -   -   .   .   ";
// A "b" lowers the note by one, so Db5 is 2 - 1 + 12 * 6 = 73, the same pitch as C#5. The last bar
// is left silent for kLuxuryVibesFill.
constexpr std::string_view kLuxuryHorn =
    "D5  -   -   C5  D5  -   F5  -   | "
    "F5  -   Db5 -   C5  -   Bb4 -   | "
    "C5  -   -   -   E5  -   G5  -   | "
    "F#5 -   Eb5 -   C5  -   A4  -   | "
    "Bb4 -   -   A4  Bb4 -   D5  -   | "
    "A5  -   -   G5  E5  -   -   .   | "
    "F5  -   -   -   -   -   .   .   | "
    ".   .   .   .   .   .   .   .   ";
// Seven silent bars place the fill in the eighth, where the horn rests. They are written out
// because a channel that plays must cover the whole phrase.
constexpr std::string_view kLuxuryVibesFill =
    ".   .   .   .   .   .   .   .   | "
    ".   .   .   .   .   .   .   .   | "
    ".   .   .   .   .   .   .   .   | "
    ".   .   .   .   .   .   .   .   | "
    ".   .   .   .   .   .   .   .   | "
    ".   .   .   .   .   .   .   .   | "
    ".   .   .   .   .   .   .   .   | "
    "G4  -   A4  -   Bb4 -   C5  -   ";

// Only white space parts the tokens, so the uneven columns are harmless; what counts is eight
// tokens a bar. Where a bar has one chord it comes back on step 5, an odd step that the swing
// delays; where it has two, the second falls on step 4.
constexpr std::string_view kLuxuryCompA =
    "Fmaj9 -  .  .  .  Fmaj9 -  .  | "
    "Am7   -  .  .  D9 -     .  .  | "
    "Gm9   -  .  .  .  Gm9   -  .  | "
    "C13   -  .  .  .  C13   -  .  | "
    "Fmaj9 -  .  .  .  Fmaj9 -  .  | "
    "Am7   -  .  .  D9 -     .  .  | "
    "Gm9   -  .  .  C13 -    .  .  | "
    "Fmaj9 -  -  -  -  -     .  .  ";
// One chord a bar, struck on steps 0 and 5, until the last is held for six steps under the fill.
constexpr std::string_view kLuxuryCompB =
    "Bbmaj9 -  .  .  .  Bbmaj9 -  .  | "
    "Bbm6   -  .  .  .  Bbm6   -  .  | "
    "Am7    -  .  .  .  Am7    -  .  | "
    "D7b9   -  .  .  .  D7b9   -  .  | "
    "Gm9    -  .  .  .  Gm9    -  .  | "
    "C13    -  .  .  .  C13    -  .  | "
    "Fmaj7  -  .  .  .  Fmaj7  -  .  | "
    "C9sus  -  -  -  -  -      .  .  ";

// One note on each beat, all on even steps, so the swing doesn't move them and the bass stays
// steady. The last note of a bar often sits a semitone from the next: G#2 to A2, Db3 to C3, and B2
// to the Bb2 of the next phrase.
constexpr std::string_view kLuxuryWalkA =
    "F2  -   A2  -   C3  -   G#2 -   | "
    "A2  -   E2  -   D2  -   F#2 -   | "
    "G2  -   Bb2 -   D3  -   Db3 -   | "
    "C3  -   Bb2 -   G2  -   E2  -   | "
    "F2  -   A2  -   C3  -   E3  -   | "
    "A2  -   G2  -   F#2 -   D2  -   | "
    "G2  -   D2  -   C2  -   E2  -   | "
    "F2  -   C3  -   A2  -   B2  -   ";
// The semitone approaches go on, Eb3 to D3, Ab2 to G2 and F#2 to F2. The final E2 leads to the F2
// at the start of the loop.
constexpr std::string_view kLuxuryWalkB =
    "Bb2 -   D3  -   F3  -   D3  -   | "
    "Bb2 -   Db3 -   F2  -   Bb2 -   | "
    "A2  -   C3  -   E3  -   Eb3 -   | "
    "D3  -   C3  -   A2  -   Ab2 -   | "
    "G2  -   Bb2 -   D3  -   F3  -   | "
    "E3  -   C3  -   Bb2 -   F#2 -   | "
    "F2  -   A2  -   C3  -   D3  -   | "
    "C3  -   G2  -   C2  -   E2  -   ";

// Loud ride on the beats and a soft one on steps 3 and 7, which the swing pushes late. The kick is
// lower case throughout, felt more than heard.
constexpr std::string_view kLuxuryRide =
    "Rk  .   Rh  r   Rk  .   Rh  r   | "
    "Rk  .   Rh  r   Rk  .   Rh  r   | "
    "Rk  .   Rh  r   Rk  .   Rh  r   | "
    "Rk  .   Rh  r   Rk  .   Rh  rs  | "
    "Rk  .   Rh  r   Rk  .   Rh  r   | "
    "Rk  .   Rh  r   Rk  .   Rh  r   | "
    "Rk  .   Rh  r   Rk  .   Rh  r   | "
    "Rk  .   Rh  r   Rk  s   Rh  rs  ";
// Adds a soft snare on steps 2 and 6, then drops it in the last bar so the vibes fill stands
// clear.
constexpr std::string_view kLuxuryRideBrush =
    "Rk  .   Rhs r   Rk  .   Rhs r   | "
    "Rk  .   Rhs r   Rk  .   Rhs r   | "
    "Rk  .   Rhs r   Rk  .   Rhs r   | "
    "Rk  .   Rhs r   Rk  .   Rhs rs  | "
    "Rk  .   Rhs r   Rk  .   Rhs r   | "
    "Rk  .   Rhs r   Rk  .   Rhs r   | "
    "Rk  .   Rhs r   Rk  .   Rhs r   | "
    "Rk  .   Rh  r   Rk  .   Rh  r   ";

// The tune of the first phrase is in the counter column, because the lead is the horn and waits
// for the second. Two phrases of 64 steps are 64 beats, about 45.7 s at 84 bpm.
constexpr Phrase kLuxuryOrder[] = {
    {"", kLuxuryVibes, kLuxuryCompA, kLuxuryWalkA, kLuxuryRide},
    {kLuxuryHorn, kLuxuryVibesFill, kLuxuryCompB, kLuxuryWalkB, kLuxuryRideBrush},
};

// A step is 60 / (84 * 2) = 0.357 s. A swing of 0.3 makes odd steps 0.107 s late, so a pair of
// steps lasts about 0.464 s and 0.250 s. On the counter, partial_ratio 4 puts the bright partial
// of A4 at 1760 Hz, and its time constant of 0.08 s keeps it to the start of the note.
constexpr Song kLuxury{
    .name = "snd_music03",
    .bpm = 84.0f,
    .steps_per_beat = 2,
    .steps_per_bar = 8,
    .swing = 0.3f,
    .lead = {.wave = Wave::Square,
             .duty = 0.4f,
             .env = {0.03f, 0.4f, 0.7f, 0.15f},
             .gain = 0.23f,
             .lowpass_hz = 1400.0f,
             .vibrato_hz = 4.5f,
             .vibrato = 0.005f},
    .counter = {.wave = Wave::Sine,
                .env = {0.002f, 1.2f, 0.0f, 0.3f},
                .gain = 0.32f,
                .vibrato_hz = 5.5f,
                .vibrato = 0.002f,
                .partial_ratio = 4,
                .partial = 0.5f,
                .partial_decay_s = 0.08f},
    .chords = {.wave = Wave::Sine,
               .env = {0.003f, 1.5f, 0.35f, 0.25f},
               .gain = 0.12f,
               .partial_ratio = 7,
               .partial = 0.25f,
               .partial_decay_s = 0.05f,
               .strum_s = 0.006f},
    .bass = {.wave = Wave::Triangle,
             .env = {0.004f, 0.5f, 0.35f, 0.08f},
             .gain = 0.25f,
             .lowpass_hz = 900.0f,
             .partial_ratio = 2,
             .partial = 0.5f,
             .partial_decay_s = 0.05f},
    .drums = {.kick = 0.5f,
              .snare = 0.3f,
              .snare_lowpass = 3000.0f,
              .snare_decay = 0.25f,
              .hat = 0.15f,
              .ride = 0.3f,
              .ride_decay = 0.7f},
    .chord_table = kLuxuryChords,
    .order = kLuxuryOrder,
};

// ---------------------------------------------------------------------------------------
// snd_music07, the space station: A minor, slow pads and a running arpeggio with echoes,
// a sine lead that floats in, and a quiet breakdown before it starts again.

// Voiced in four notes about middle C, some without their root: the bass or the arpeggio has it.
constexpr Chord kSpaceChords[] = {
    {"Am9", "A3 C4 E4 B4"}, {"Fmaj7", "A3 C4 E4 G4"}, {"Cmaj7", "C4 E4 G4 B4"}, {"G6", "G3 B3 D4 E4"},
    {"Dm9", "F3 A3 C4 E4"}, {"E7sus", "E3 A3 B3 D4"}, {"E7", "E3 G#3 B3 D4"},   {"Em7", "E3 G3 B3 D4"},
};

// An eight-step rise and fall, twice a bar. Its lowest notes A3, F3, C4 and G3 supply the roots in
// the opening phrase, which has no bass.
constexpr std::string_view kSpaceArpHome =
    "A3  E4  G4  B4  C5  B4  G4  E4  A3  E4  G4  B4  C5  B4  G4  E4  | "
    "F3  C4  E4  A4  C5  A4  E4  C4  F3  C4  E4  A4  C5  A4  E4  C4  | "
    "C4  E4  G4  B4  E5  B4  G4  E4  C4  E4  G4  B4  E5  B4  G4  E4  | "
    "G3  D4  E4  B4  D5  B4  E4  D4  G3  D4  E4  B4  D5  B4  E4  D4  ";
// In the last bar A4 gives way to G#4 on step 8, the step where kSpacePadsAway turns from E7sus to
// E7. The two changes have to stay together.
constexpr std::string_view kSpaceArpAway =
    "D4  A4  C5  E5  F5  E5  C5  A4  D4  A4  C5  E5  F5  E5  C5  A4  | "
    "A3  E4  G4  B4  C5  B4  G4  E4  A3  E4  G4  B4  C5  B4  G4  E4  | "
    "F3  C4  E4  A4  C5  A4  E4  C4  F3  C4  E4  A4  C5  A4  E4  C4  | "
    "E4  A4  B4  D5  E5  D5  B4  A4  E4  G#4 B4  D5  E5  D5  B4  G#4 ";
// One short note to a beat. The echo falls three steps later, in the gap before the next note, so
// the sparse line sounds fuller than it is written.
constexpr std::string_view kSpaceBells =
    "C5  .   .   .   G5  .   .   .   E5  .   .   .   C5  .   .   .   | "
    "D5  .   .   .   B5  .   .   .   G5  .   .   .   D5  .   .   .   | "
    "B4  .   .   .   G5  .   .   .   E5  .   .   .   B4  .   .   .   | "
    "C5  .   .   .   B5  .   .   .   E5  .   .   .   .   .   .   .   ";

// Each bar is one or two long gestures over the moving arpeggio, and the last four steps are
// silent so the phrase can be heard to end.
constexpr std::string_view kSpaceTune =
    "E5  -   -   -   -   -   -   -   F5  -   -   -   A5  -   -   -   | "
    "G5  -   -   -   -   -   -   -   E5  -   -   -   -   -   -   -   | "
    "A5  -   -   -   G5  -   -   -   E5  -   -   -   C5  -   -   -   | "
    "B4  -   -   -   -   -   -   -   -   -   -   -   .   .   .   .   ";
// Opens like kSpaceTune, then goes up to C6 where that one stayed at G5.
constexpr std::string_view kSpaceTuneHigh =
    "E5  -   -   -   -   -   -   -   F5  -   -   -   A5  -   -   -   | "
    "C6  -   -   -   -   -   -   -   B5  -   -   -   G5  -   -   -   | "
    "A5  -   -   -   -   -   -   -   G5  -   -   -   E5  -   -   -   | "
    "G#5 -   -   -   -   -   -   -   E5  -   -   -   .   .   .   .   ";
// No note is shorter than eight steps, 1.25 s at this tempo, which suits the slow attack of the
// lead.
constexpr std::string_view kSpaceTuneLow =
    "C5  -   -   -   -   -   -   -   -   -   -   -   .   .   .   .   | "
    "D5  -   -   -   -   -   -   -   E5  -   -   -   -   -   -   -   | "
    "B4  -   -   -   -   -   -   -   G4  -   -   -   -   -   -   -   | "
    "A4  -   -   -   -   -   -   -   -   -   -   -   .   .   .   .   ";

// Each chord is held right to the end of its bar, 16 steps or 2.5 s. The pads take half a second
// to swell, so much shorter chords would hardly reach full level.
constexpr std::string_view kSpacePadsHome =
    "Am9   -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  | "
    "Fmaj7 -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  | "
    "Cmaj7 -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  | "
    "G6    -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  ";
// E7sus and E7 differ in one note, A3 falling to G#3, so the last bar resolves while the rest of
// the chord stands still.
constexpr std::string_view kSpacePadsAway =
    "Dm9   -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  | "
    "Am9   -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  | "
    "Fmaj7 -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  | "
    "E7sus -  -  -  -  -  -  -  E7 -  -  -  -  -  -  -  ";
// Ends on Am9, the chord the song starts with, so the harmony doesn't jump at the loop.
constexpr std::string_view kSpacePadsDrift =
    "Fmaj7 -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  | "
    "G6    -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  | "
    "Em7   -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  | "
    "Am9   -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  ";

// Notes start on steps 0, 6 and 12. The root sounds twice and the third, shorter note moves on, as
// G2 does towards F2.
constexpr std::string_view kSpaceBassHome =
    "A2  -   -   -   -   -   A2  -   -   -   -   -   G2  -   -   -   | "
    "F2  -   -   -   -   -   F2  -   -   -   -   -   E2  -   -   -   | "
    "C3  -   -   -   -   -   C3  -   -   -   -   -   B2  -   -   -   | "
    "G2  -   -   -   -   -   G2  -   -   -   -   -   E2  -   -   -   ";
// The same rhythm under the Away chords. The last bar stays on E2 throughout, since both of its
// chords are built on E.
constexpr std::string_view kSpaceBassAway =
    "D2  -   -   -   -   -   D2  -   -   -   -   -   C3  -   -   -   | "
    "A2  -   -   -   -   -   A2  -   -   -   -   -   G2  -   -   -   | "
    "F2  -   -   -   -   -   F2  -   -   -   -   -   E2  -   -   -   | "
    "E2  -   -   -   -   -   E2  -   -   -   -   -   E2  -   -   -   ";
// One note to a bar. The last stops two steps early, leaving a small gap before the opening, where
// the bass is silent.
constexpr std::string_view kSpaceBassDrift =
    "F2  -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   | "
    "G2  -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   | "
    "E2  -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   | "
    "A2  -   -   -   -   -   -   -   -   -   -   -   -   -   .   .   ";

// Only a soft hat on the second and fourth beats, with one more near the end to announce the next
// phrase.
constexpr std::string_view kSpaceClock =
    ".   .   .   .   h   .   .   .   .   .   .   .   h   .   .   .   | "
    ".   .   .   .   h   .   .   .   .   .   .   .   h   .   .   .   | "
    ".   .   .   .   h   .   .   .   .   .   .   .   h   .   .   .   | "
    ".   .   .   .   h   .   .   .   .   .   .   .   h   .   h   .   ";
// Kicks on steps 0 and 10. Step 8 is left empty, and that is where kSpaceBeat puts its snare.
constexpr std::string_view kSpacePulse =
    "KO  .   h   .   H   .   h   .   .   .   K   .   H   .   h   h   | "
    "K   .   h   .   H   .   h   .   .   .   K   .   H   .   h   h   | "
    "K   .   h   .   H   .   h   .   .   .   K   .   H   .   h   h   | "
    "K   .   h   .   H   .   h   .   .   .   K   .   H   .   h   h   ";
// The pulse with a snare and hat on step 8, so the drums grow by one hit a bar when the lead
// enters.
constexpr std::string_view kSpaceBeat =
    "KO  .   h   .   H   .   h   .   SH  .   K   .   H   .   h   h   | "
    "K   .   h   .   H   .   h   .   SH  .   K   .   H   .   h   h   | "
    "K   .   h   .   H   .   h   .   SH  .   K   .   H   .   h   h   | "
    "K   .   h   .   H   .   h   .   SH  .   K   .   H   .   h   h   ";
// Three bars of kSpaceBeat, then the second half of the last bar goes to the snare, closing in
// from every other step to each step.
constexpr std::string_view kSpaceBeatFill =
    "KO  .   h   .   H   .   h   .   SH  .   K   .   H   .   h   h   | "
    "K   .   h   .   H   .   h   .   SH  .   K   .   H   .   h   h   | "
    "K   .   h   .   H   .   h   .   SH  .   K   .   H   .   h   h   | "
    "K   .   h   .   H   .   h   .   S   .   S   .   S   s   S   s   ";

// The parts come in by layers: arpeggio and pads, then bass and pulse, then the lead. The last
// phrase drops the drums altogether. Five phrases of 64 steps are 80 beats, exactly 50 s at 96
// bpm.
constexpr Phrase kSpaceOrder[] = {
    {"", kSpaceArpHome, kSpacePadsHome, "", kSpaceClock},
    {"", kSpaceArpHome, kSpacePadsHome, kSpaceBassHome, kSpacePulse},
    {kSpaceTune, kSpaceArpAway, kSpacePadsAway, kSpaceBassAway, kSpaceBeat},
    {kSpaceTuneHigh, kSpaceArpAway, kSpacePadsAway, kSpaceBassAway, kSpaceBeatFill},
    {kSpaceTuneLow, kSpaceBells, kSpacePadsDrift, kSpaceBassDrift, ""},
};

// Lead and counter both play through the echo. At 60 / (96 * 4) = 0.156 s a step it comes 0.469 s
// behind, and its repeats fade as 0.42, then 0.42 * 0.45 = 0.189, then 0.085. A feedback of 1 or
// more would keep them from fading.
constexpr Song kSpace{
    .name = "snd_music07",
    .bpm = 96.0f,
    .steps_per_beat = 4,
    .steps_per_bar = 16,
    .lead = {.wave = Wave::Sine,
             .env = {0.06f, 0.5f, 0.8f, 0.5f},
             .gain = 0.2f,
             .vibrato_hz = 5.0f,
             .vibrato = 0.006f,
             .echo = true},
    .counter = {.wave = Wave::Square,
                .duty = 0.25f,
                .env = {0.002f, 0.15f, 0.0f, 0.05f},
                .gain = 0.21f,
                .lowpass_hz = 2800.0f,
                .echo = true},
    .chords = {.wave = Wave::Saw,
               .env = {0.5f, 1.0f, 0.8f, 0.8f},
               .gain = 0.1f,
               .lowpass_hz = 1100.0f,
               .detune_cents = 9.0f},
    .bass = {.wave = Wave::Triangle, .env = {0.01f, 0.6f, 0.7f, 0.2f}, .gain = 0.26f, .lowpass_hz = 600.0f},
    .drums = {.kick = 0.6f,
              .kick_hz = 120.0f,
              .kick_to_hz = 42.0f,
              .kick_decay = 0.45f,
              .snare = 0.3f,
              .snare_lowpass = 7000.0f,
              .snare_decay = 0.25f,
              .hat = 0.1f,
              .hat_highpass = 8000.0f,
              .hat_decay = 0.03f,
              .open_decay = 0.2f},
    .chord_table = kSpaceChords,
    .order = kSpaceOrder,
    .echo_steps = 3,
    .echo_level = 0.42f,
    .echo_feedback = 0.45f,
};

// Each Song is copied in, but its spans still point at the chord and order arrays above, which
// last as long as the program. The size is written out: a sixth song without a new size fails to
// build, while too large a size would add blank songs. A new song also needs its own assertion
// below, since the checks name the songs one by one.
constexpr std::array<Song, 5> kSongs{kIntro, kShed, kOffice, kLuxury, kSpace};

// Every tune reads: a wrong note name or a bar of the wrong length stops the build.
static_assert(text::check(kIntro).empty());
// Works at compile time because the song, its tables and text::check are all constexpr. Bars are
// counted by the song's own steps_per_bar, 8 here, so the 32-step phrase passes as four bars.
static_assert(text::check(kShed).empty());
// The check reads only phrases named in the order. A channel text that is declared but not used
// there is not looked at.
static_assert(text::check(kOffice).empty());
// Passing means the text can be read, not that it is the right tune: A4 typed for Ab4 is still a
// valid note.
static_assert(text::check(kLuxury).empty());
// The empty drum channel of the last phrase is skipped, and the phrase takes its length from the
// channels that do play.
static_assert(text::check(kSpace).empty());

}  // namespace

// A view of the static array, in the order listed there. Nothing is copied or allocated, and the
// span stays valid for the whole run.
std::span<const Song> songs() { return kSongs; }

}  // namespace cf::music

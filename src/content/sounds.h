#pragma once

#include "content/synth.h"
#include "platform/audio.h"

namespace cf {

inline constexpr int kSampleRate = synth::kRate;

// Every sound effect and music track of the game, synthesised: the effects and, for a game
// somebody hears, the title's track at once; the other tracks on demand (each is heard only in its
// own room), and the title's too where nobody listens (a run without a window keeps only how long
// each sound lasts, known without making it).
void add_sounds(SoundRegistry& sounds, bool heard = true);

}  // namespace cf

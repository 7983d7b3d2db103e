#pragma once

#include "content/synth.h"
#include "platform/audio.h"

namespace cf {

inline constexpr int kSampleRate = synth::kRate;

// Every sound effect and music track of the game, synthesised: the effects and the title's track
// at once, the other tracks on demand (each is heard only in its own room).
void add_sounds(SoundRegistry& sounds);

}  // namespace cf

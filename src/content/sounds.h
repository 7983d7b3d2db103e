#pragma once

#include "content/synth.h"
#include "platform/audio.h"

namespace cf {

inline constexpr int kSampleRate = synth::kRate;

// Every sound effect and music track of the game, synthesised.
void add_sounds(SoundRegistry& sounds);

}  // namespace cf

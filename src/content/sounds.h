#pragma once

#include "platform/audio.h"

namespace cf {

inline constexpr int kSampleRate = 44100;

// Every sound effect and music track of the game, synthesised.
void add_sounds(SoundRegistry& sounds);

}  // namespace cf

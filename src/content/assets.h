#pragma once
// Every sprite and sound of the game, built once per process at start-up and shared by every
// game that runs in it.

#include "platform/audio.h"
#include "platform/sprites.h"

namespace cf {

// How long each part of the build took, in milliseconds of wall time (for --timings).
struct AssetBuildTimes {
  double art_ms = 0;
  double fonts_ms = 0;
  double sounds_ms = 0;
};

// The set is built in its constructor (the music tracks of the rooms are made on demand, by the
// sound registry).
class Assets {
 public:
  Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  SpriteRegistry sprites;
  SoundRegistry sounds;
  AssetBuildTimes times;
};

// The one shared set of this process, built on first use.
const Assets& shared_assets();

}  // namespace cf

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
// Whether anybody will hear the sounds of the games that use the set: a window's and a page's
// do; the headless runs and the bot's games play without.
enum class Listener { somebody, nobody };

class Assets {
 public:
  explicit Assets(Listener listener = Listener::somebody);
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  SpriteRegistry sprites;
  SoundRegistry sounds;
  AssetBuildTimes times;
};

// The one shared set of this process, built on first use, for the listener that first use names
// (a later use gets the same set: a sound nobody made at once is made when asked for, so it serves
// both).
const Assets& shared_assets(Listener listener = Listener::somebody);

}  // namespace cf

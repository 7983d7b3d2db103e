#pragma once
// Every sprite and sound of the game, built once per process at start-up and shared by every
// game that runs in it.

#include "platform/audio.h"
#include "platform/sprites.h"

namespace cf {

struct Assets {
  SpriteRegistry sprites;
  SoundRegistry sounds;
};

// Builds the whole set: the art, the fonts' glyph sheets, the sounds and the music.
Assets build_assets();
// The one shared set of this process, built on first use.
const Assets& shared_assets();

}  // namespace cf

#include "content/assets.h"

#include <chrono>

#include "content/art_builders.h"
#include "content/sounds.h"
#include "content/sprite_names.h"
#include "platform/beside.h"

namespace cf {

namespace {

double ms_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Each name takes its slot, empty, before anything is drawn, so its id is its place in the list
// whichever builder draws it.
void reserve_slots(SpriteRegistry& sprites) {
  for (std::string_view name : kSpriteNames) sprites.add(name, {}, 0, 0);
}

}  // namespace

Assets::Assets(Listener listener) {
  Assets& a = *this;
  // The sounds and the art share nothing: the sounds render beside the art (before it, where
  // there are no threads).
  Beside sound_builder([&a, listener] {
    const auto t = std::chrono::steady_clock::now();
    add_sounds(a.sounds, listener == Listener::somebody);
    a.times.sounds_ms = ms_since(t);
  });
  const auto t0 = std::chrono::steady_clock::now();
  reserve_slots(a.sprites);
  a.times.art_ms += ms_since(t0);
  for (const ArtBuilder& builder : kArtBuilders) {
    const auto t = std::chrono::steady_clock::now();
    builder.add(a.sprites);
    a.times.*builder.time += ms_since(t);
  }
  sound_builder.join();
}

const Assets& shared_assets(Listener listener) {
  static const Assets kAssets(listener);
  return kAssets;
}

}  // namespace cf

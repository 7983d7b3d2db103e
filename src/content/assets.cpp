#include "core/assets.h"

#include <chrono>
#include <thread>

#include "content/cast_art.h"
#include "content/disabled_looks.h"
#include "content/fonts_art.h"
#include "content/icon_art.h"
#include "content/office_art.h"
#include "content/screens_art.h"
#include "content/sounds.h"
#include "content/sprite_names.h"
#include "content/ui_art.h"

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

Assets::Assets() {
  Assets& a = *this;
  // The sounds and the art share nothing: the sounds render beside the art.
  std::thread sound_builder([&a] {
    const auto t = std::chrono::steady_clock::now();
    add_sounds(a.sounds);
    a.times.sounds_ms = ms_since(t);
  });
  auto t0 = std::chrono::steady_clock::now();
  reserve_slots(a.sprites);
  a.times.art_ms += ms_since(t0);
  t0 = std::chrono::steady_clock::now();
  add_font_sheets(a.sprites);
  a.times.fonts_ms = ms_since(t0);
  // Each builder may use what those before it drew: the lettering reads the font sheets, the
  // screens the rooms, the cast and the interface's close cross, and the disabled looks hatch the
  // finished buttons.
  t0 = std::chrono::steady_clock::now();
  add_cast_sprites(a.sprites);
  add_office_sprites(a.sprites);
  add_interface_sprites(a.sprites);
  add_screen_sprites(a.sprites);
  add_disabled_looks(a.sprites);
  add_icon_sprite(a.sprites);
  a.times.art_ms += ms_since(t0);
  sound_builder.join();
}

const Assets& shared_assets() {
  static const Assets kAssets;
  return kAssets;
}

}  // namespace cf

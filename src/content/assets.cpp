#include "core/assets.h"

#include <chrono>
#include <thread>

#include "content/cast_art.h"
#include "content/cast_placeholder.h"
#include "content/disabled_looks.h"
#include "content/fonts_art.h"
#include "content/frontend_placeholders.h"
#include "content/icon_art.h"
#include "content/management_placeholders.h"
#include "content/menu_placeholders.h"
#include "content/office_art.h"
#include "content/outcome_placeholders.h"
#include "content/placeholder_art.h"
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
  // The boxes first; the real art below draws over them by name.
  add_placeholder_sprites(a.sprites);
  add_menu_placeholders(a.sprites);
  add_management_placeholders(a.sprites);
  a.times.art_ms += ms_since(t0);
  t0 = std::chrono::steady_clock::now();
  add_font_sheets(a.sprites);
  a.times.fonts_ms = ms_since(t0);
  t0 = std::chrono::steady_clock::now();
  add_cast_placeholders(a.sprites);
  add_cast_sprites(a.sprites);
  add_frontend_placeholders(a.sprites);
  add_office_sprites(a.sprites);
  add_outcome_placeholders(a.sprites);
  add_interface_sprites(a.sprites);  // last: the interface replaces every stand-in of its names
  add_screen_sprites(a.sprites);     // and the screens theirs, after it
  add_disabled_looks(a.sprites);     // the disabled looks hatched, over the finished art
  add_icon_sprite(a.sprites);
  a.times.art_ms += ms_since(t0);
  sound_builder.join();
}

const Assets& shared_assets() {
  static const Assets kAssets;
  return kAssets;
}

}  // namespace cf

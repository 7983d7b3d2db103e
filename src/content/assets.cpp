#include "core/assets.h"

#include "content/placeholder_art.h"
#include "content/sounds.h"

namespace cf {

Assets build_assets() {
  Assets a;
  add_placeholder_sprites(a.sprites);
  add_placeholder_font_sheets(a.sprites);
  add_sounds(a.sounds);
  return a;
}

const Assets& shared_assets() {
  static const Assets kAssets = build_assets();
  return kAssets;
}

}  // namespace cf

#pragma once
// The builders of the game's pictures, in the order they run. Each draws its own sprites and
// registers every one under its name, once, into the slot the list of sprite names gives it. A
// builder may use what the ones before it drew: the lettering reads the font sheets, the office
// screen's views the rooms and the desks, the tutorial's cross the interface's close cross, the
// credits' walker the cast, and the disabled looks hatch the finished buttons in place.

#include <array>

#include "content/assets.h"
#include "content/cast_art.h"
#include "content/disabled_looks.h"
#include "content/fonts_art.h"
#include "content/icon_art.h"
#include "content/office_art.h"
#include "content/screens_art.h"
#include "content/ui_art.h"

namespace cf {

struct ArtBuilder {
  void (*add)(SpriteRegistry& sprites);
  double AssetBuildTimes::*time;  // the figure of the timings its time counts into
  bool redraws_finished_art;      // draws pictures of other builders again, besides its own
};

inline constexpr std::array<ArtBuilder, 7> kArtBuilders{{
    {add_font_sheets, &AssetBuildTimes::fonts_ms, false},
    {add_cast_sprites, &AssetBuildTimes::art_ms, false},
    {add_office_sprites, &AssetBuildTimes::art_ms, false},
    {add_interface_sprites, &AssetBuildTimes::art_ms, false},
    {add_screen_sprites, &AssetBuildTimes::art_ms, false},
    {add_disabled_looks, &AssetBuildTimes::art_ms, true},
    {add_icon_sprite, &AssetBuildTimes::art_ms, false},
}};

}  // namespace cf

#pragma once

#include "platform/sprites.h"

namespace cf {

// The interface: the top bar and its gauges, the MENU button and the menu entries, the pager
// arrows, the close cross, the info panel and the dimming layer, the call and agent overlays, the
// pop-ups and the speech bubble, the campaign outcome panels and the yearly report.
void add_interface_sprites(SpriteRegistry& sprites);

}  // namespace cf

#include "content/office_art.h"

namespace cf {

// The offices are still to be drawn; the placeholders stand in.
void add_office_sprites(SpriteRegistry& /*sprites*/) {}

}  // namespace cf

#include "content/cast_art.h"

namespace cf {

// The cast is still to be drawn.
void add_cast_sprites(SpriteRegistry& /*sprites*/) {}

}  // namespace cf

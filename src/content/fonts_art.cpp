#include "content/fonts_art.h"

namespace cf {

// The box glyphs of placeholder_art stand until the real sheets are drawn.
void add_font_sheets(SpriteRegistry& /*sprites*/) {}

}  // namespace cf

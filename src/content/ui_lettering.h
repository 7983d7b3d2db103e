#pragma once
// Lettering for the interface pictures: a label stamped into an image with the glyphs of one of
// the game's own fonts, so that a button's word reads exactly like the text the game draws.

#include <cstdint>
#include <string_view>

#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/sprites.h"

namespace cf::ui {

class Lettering {
 public:
  // The body font (fnt_mario, fixed 5×9 cells) and the heading font (fnt_luigi, proportional).
  static Lettering body(const SpriteRegistry& sprites);
  static Lettering heading(const SpriteRegistry& sprites);

  // The sheet is copied, so the registry may grow while the lettering is in use.
  Lettering(const SpriteRegistry& sprites, std::string_view sheet, bool proportional, int space_width);

  bool ready() const { return font_ != nullptr; }
  int width(std::string_view text) const;
  int height() const { return font_ ? font_->height : 0; }

  // Stamps one line with its left edge at x and the top of its cell at top.
  void stamp(Image& img, std::string_view text, int x, int top, std::uint32_t ink) const;
  // The same, centred on cx.
  void stamp_centred(Image& img, std::string_view text, int cx, int top, std::uint32_t ink) const;
  // Centred, over a copy of itself one pixel lower: light lettering on a coloured face.
  void stamp_raised(Image& img, std::string_view text, int cx, int top, std::uint32_t ink,
                    std::uint32_t shadow) const;

 private:
  Sprite sheet_;
  FontRegistry fonts_;
  const Font* font_ = nullptr;
};

}  // namespace cf::ui

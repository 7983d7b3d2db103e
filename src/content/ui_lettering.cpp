/*
 * Builds a font from a named glyph sheet and uses it to write labels into images pixel by pixel.
 * The two factories choose the sheet and its spacing, and the constructor copies the sheet and
 * makes the font from that copy. Both drawing variants end in stamp, which shares its glyph
 * metrics with width. If the sheet is not found there is no font, so widths are 0 and nothing is
 * drawn.
 */
#include "content/ui_lettering.h"

namespace cf::ui {

namespace {
// The same spaces the game's fonts are made with.
constexpr int kBodySpace = 5;
constexpr int kHeadingSpace = 4;
}  // namespace

Lettering Lettering::body(const SpriteRegistry& sprites) {
  return Lettering(sprites, "spr_fnt_mario", false, kBodySpace);
}

Lettering Lettering::heading(const SpriteRegistry& sprites) {
  return Lettering(sprites, "spr_fnt_luigi", true, kHeadingSpace);
}

Lettering::Lettering(const SpriteRegistry& sprites, std::string_view sheet, bool proportional,
                     int space_width) {
  const Sprite* s = sprites.get(sheet);
  if (!s) return;
  sheet_ = *s;
  font_ = fonts_.get(fonts_.add_from_sprite("lettering", sheet_, proportional, space_width));
}

int Lettering::width(std::string_view text) const { return font_ ? text_width(*font_, text) : 0; }

void Lettering::stamp(Image& img, std::string_view text, int x, int top, std::uint32_t ink) const {
  if (!font_) return;
  for (const TextLine& line : layout_text(*font_, text).lines) {
    int pen = x;
    for (char ch : line.text) {
      const auto c = static_cast<unsigned char>(ch);
      if (c != ' ' && font_->has_glyph(c)) {
        // The glyph gives the columns, from x0 for width pixels, while the rows are the whole
        // height of its frame.
        const Glyph& g = font_->glyphs[c];
        const Image& frame = sheet_.frames[static_cast<std::size_t>(g.frame)];
        for (int j = 0; j < frame.height; ++j)
          for (int i = 0; i < g.width; ++i)
            if (alpha_of(frame.at(g.x0 + i, j)) != 0) img.set(pen + i, top + j, ink);
      }
      // Spaces and characters without a glyph draw nothing, but still move the pen.
      pen += font_->advance(c);
    }
    top += font_->height;
  }
}

void Lettering::stamp_centred(Image& img, std::string_view text, int cx, int top, std::uint32_t ink) const {
  // Integer halving: a 21-pixel text centred on 88 starts at 78.
  stamp(img, text, cx - width(text) / 2, top, ink);
}

void Lettering::stamp_raised(Image& img, std::string_view text, int cx, int top, std::uint32_t ink,
                             std::uint32_t shadow) const {
  // The shadow goes first, so the lettering covers it where they overlap.
  stamp_centred(img, text, cx, top + 1, shadow);
  stamp_centred(img, text, cx, top, ink);
}

}  // namespace cf::ui

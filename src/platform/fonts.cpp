/*
 * Builds fonts from glyph sheets and measures text with them. add_from_sprite fills the glyph
 * table that advance reads, and text_width sums those advances. layout_text and measure_text both
 * take their lines from for_each_line, so their sizes agree; the first copies each line, the
 * second only counts. A font's id is its index in fonts_.
 */
#include "platform/fonts.h"

#include <algorithm>

namespace cf {

int Font::advance(unsigned char c) const {
  if (c == ' ') return space_width + separation;
  // Bytes of 128 and above land here too, so a two-byte UTF-8 character takes the room of two
  // spaces.
  if (!has_glyph(c)) return space_width + separation;
  return glyphs[c].width + separation;
}

int FontRegistry::add_from_sprite(std::string_view name, const Sprite& sheet, bool proportional,
                                  int space_width, int separation) {
  Font f;
  f.name = std::string(name);
  f.sprite = sheet.id;
  f.proportional = proportional;
  f.height = sheet.height;
  f.space_width = space_width;
  f.separation = separation;
  for (int i = 0; i < sheet.frame_count() && Font::kFirstChar + i < 128; ++i) {
    const Image& img = sheet.frames[static_cast<std::size_t>(i)];
    Glyph g;
    g.frame = i;
    if (proportional) {
      // The bounds start inside out, so r stays -1 for a blank frame. Opaque columns 2 to 5 give
      // x0 2 and width 4.
      int l = img.width, r = -1;
      for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
          if (alpha_of(img.at(x, y)) != 0) {
            l = std::min(l, x);
            r = std::max(r, x);
          }
      if (r < 0) {
        g.x0 = 0;
        g.width = space_width;
      } else {
        g.x0 = l;
        g.width = r - l + 1;
      }
    } else {
      g.x0 = 0;
      g.width = img.width;
    }
    f.glyphs[static_cast<std::size_t>(Font::kFirstChar + i)] = g;
  }
  // A name added again replaces its font in place, so ids already handed out stay valid.
  if (int existing = find(name); existing >= 0) {
    f.id = existing;
    fonts_[static_cast<std::size_t>(existing)] = std::move(f);
    return existing;
  }
  f.id = static_cast<int>(fonts_.size());
  fonts_.push_back(std::move(f));
  return fonts_.back().id;
}

int FontRegistry::find(std::string_view name) const {
  for (const Font& f : fonts_)
    if (f.name == name) return f.id;
  return -1;
}

int text_width(const Font& font, std::string_view line) {
  int w = 0;
  for (char ch : line) w += font.advance(static_cast<unsigned char>(ch));
  // Two glyphs 5 wide with separation 1 give 6 + 6 - 1 = 11.
  if (!line.empty()) w -= font.separation;  // no gap after the last character
  return std::max(w, 0);
}

TextLayout layout_text(const Font& font, std::string_view text, int line_spacing, int wrap_width) {
  TextLayout out;
  out.line_height = line_spacing > 0 ? line_spacing : font.height;
  for_each_line(font, text, wrap_width, [&](std::string_view s, int width) {
    out.width = std::max(out.width, width);
    out.lines.push_back(TextLine{std::string(s), width});
  });
  // Empty text still yields one empty line, so the height is one line_height.
  out.height = static_cast<int>(out.lines.size()) * out.line_height;
  return out;
}

TextExtent measure_text(const Font& font, std::string_view text, int line_spacing, int wrap_width) {
  TextExtent out;
  out.line_height = line_spacing > 0 ? line_spacing : font.height;
  int lines = 0;
  for_each_line(font, text, wrap_width, [&](std::string_view, int width) {
    out.width = std::max(out.width, width);
    ++lines;
  });
  out.height = lines * out.line_height;
  return out;
}

}  // namespace cf

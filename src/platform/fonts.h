#pragma once
// Sprite fonts: a glyph sheet whose frames are the characters from code 33 ("!") upward, one
// pixel between characters, fixed-width or proportional. Layout and measurement live here so
// that every backend places text the same way.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sprites.h"

namespace cf {

struct Glyph {
  int frame = -1;  // frame of the glyph sheet, -1 when the font has no such character
  int x0 = 0;      // first column drawn from the frame
  int width = 0;   // columns drawn
};

struct Font {
  static constexpr int kFirstChar = 33;
  int id = -1;
  std::string name;
  int sprite = -1;
  bool proportional = false;
  int height = 0;       // one line, in pixels
  int space_width = 0;  // the advance of " "
  int separation = 1;   // pixels between two characters
  std::array<Glyph, 128> glyphs{};

  bool has_glyph(unsigned char c) const { return c < 128 && glyphs[c].frame >= 0; }
  int advance(unsigned char c) const;
};

struct TextLine {
  std::string text;
  int width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  int width = 0;        // the widest line
  int height = 0;       // lines * line spacing
  int line_height = 0;  // the spacing used
};

class FontRegistry {
 public:
  // Makes a font from a glyph sheet. A proportional font takes each glyph's width from its
  // opaque columns; a fixed-width one uses the whole frame for every character.
  int add_from_sprite(std::string_view name, const Sprite& sheet, bool proportional, int space_width,
                      int separation = 1);
  void remove_all() { fonts_.clear(); }

  int find(std::string_view name) const;
  const Font* get(int id) const {
    return id >= 0 && id < static_cast<int>(fonts_.size()) ? &fonts_[static_cast<std::size_t>(id)] : nullptr;
  }
  const std::vector<Font>& all() const { return fonts_; }

 private:
  std::vector<Font> fonts_;
};

// "#" and "\n" start a new line. With wrap_width > 0, lines break at spaces so that none is
// wider than wrap_width (a single word wider than that keeps its own line). line_spacing <= 0
// takes the font's height.
TextLayout layout_text(const Font& font, std::string_view text, int line_spacing = -1, int wrap_width = -1);
int text_width(const Font& font, std::string_view line);

// The same lines, handed one by one to line(text, width) as views into `text`: nothing is
// allocated, so drawing and measuring every frame stay off the heap.
template <typename Line>
void for_each_line(const Font& font, std::string_view text, int wrap_width, Line&& line) {
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find_first_of("#\n", start);
    const std::string_view para =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const int para_width = text_width(font, para);
    if (wrap_width <= 0 || para_width <= wrap_width) {
      line(para, para_width);
    } else {
      // Greedy wrap at spaces.
      std::size_t line_start = 0;
      std::size_t last_break = std::string_view::npos;
      std::size_t i = 0;
      while (i <= para.size()) {
        if (i == para.size() || para[i] == ' ') {
          const std::string_view candidate = para.substr(line_start, i - line_start);
          const int candidate_width = text_width(font, candidate);
          if (candidate_width > wrap_width && last_break != std::string_view::npos) {
            const std::string_view done = para.substr(line_start, last_break - line_start);
            line(done, text_width(font, done));
            line_start = last_break + 1;
            last_break = std::string_view::npos;
            continue;  // look at the same position again from the new line start
          }
          if (i == para.size()) {
            line(candidate, candidate_width);
            break;
          }
          last_break = i;
        }
        ++i;
      }
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

struct TextExtent {
  int width = 0;        // the widest line
  int height = 0;       // lines * line spacing
  int line_height = 0;  // the spacing used
};
TextExtent measure_text(const Font& font, std::string_view text, int line_spacing = -1, int wrap_width = -1);

}  // namespace cf

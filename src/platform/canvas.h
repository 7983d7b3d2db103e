#pragma once
// Drawing goes through the Canvas: sprites with frame, scale, blend and alpha; text with the
// current font, colour and alignment; rectangles. The pen (font, colour, alignment, alpha)
// persists between calls. The canvas records what is drawn as a list of commands that a backend
// renders (or the state dump lists); with recording off, calls cost only the pen bookkeeping.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/sprites.h"

namespace cf {

enum class HAlign { left = 0, center = 1, right = 2 };
enum class VAlign { top = 0, middle = 1, bottom = 2 };

struct DrawSpriteCmd {
  int sprite = -1;
  int frame = 0;  // already wrapped into the sprite's frames
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counter-clockwise
  Rgb blend{255, 255, 255};
  double alpha = 1;
  double lighten = 0;  // 0 to 1: the share of white added to its own pixels (a button under the pointer)
};

struct DrawTextCmd {
  std::string text;
  double x = 0, y = 0;
  int font = -1;
  Rgb color{255, 255, 255};
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  double alpha = 1;
  int line_spacing = -1;  // <= 0: the font's height
  int wrap_width = -1;    // <= 0: no wrapping
};

struct DrawRectCmd {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Rgb color{255, 255, 255};
  double alpha = 1;
  bool outline = false;
  bool rounded = false;
};

using DrawCommand = std::variant<DrawSpriteCmd, DrawTextCmd, DrawRectCmd>;

class Canvas {
 public:
  Canvas(const SpriteRegistry& sprites, const FontRegistry& fonts);

  // Starts a frame: clears the recorded commands; with record false nothing is kept.
  void begin_frame(bool record);
  bool recording() const { return recording_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }

  // The pen.
  void reset_pen();  // no font, white, left and top, opaque
  void set_font(int font) { font_ = font; }
  void set_color(Rgb c) { color_ = c; }
  void set_halign(HAlign h) { halign_ = h; }
  void set_valign(VAlign v) { valign_ = v; }
  void set_alpha(double a) { alpha_ = a; }
  int font() const { return font_; }
  Rgb color() const { return color_; }
  HAlign halign() const { return halign_; }
  VAlign valign() const { return valign_; }
  double alpha() const { return alpha_; }

  void draw_sprite(int sprite, double image_index, double x, double y);
  void draw_sprite_ext(int sprite, double image_index, double x, double y, double xscale, double yscale,
                       double angle, Rgb blend, double alpha, double lighten = 0);
  void draw_text(double x, double y, std::string_view text);
  void draw_text_ext(double x, double y, std::string_view text, int line_spacing, int wrap_width);
  void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
  void draw_roundrect(double x1, double y1, double x2, double y2, bool outline);

  // Measurement in the current font ("#" breaks lines).
  int string_width(std::string_view text) const;
  int string_height(std::string_view text) const;
  int string_width_ext(std::string_view text, int line_spacing, int wrap_width) const;
  int string_height_ext(std::string_view text, int line_spacing, int wrap_width) const;

  const SpriteRegistry& sprites() const { return sprites_; }
  const FontRegistry& fonts() const { return fonts_; }

  // The frame a sprite shows for an image index: whole part, wrapped into its frames.
  static int wrap_frame(const Sprite* s, double image_index);

 private:
  const SpriteRegistry& sprites_;
  const FontRegistry& fonts_;
  // A string for a text command, taken from the pool of last frame's texts where one has room.
  std::string text_string(std::string_view text);

  std::vector<DrawCommand> commands_;
  std::vector<std::string> spare_texts_;  // their room kept, so a frame's texts need no new memory
  bool texts_ready_ = false;              // the pool made ready, at the first recorded frame
  bool recording_ = false;
  int font_ = -1;
  Rgb color_{255, 255, 255};
  HAlign halign_ = HAlign::left;
  VAlign valign_ = VAlign::top;
  double alpha_ = 1;
};

}  // namespace cf

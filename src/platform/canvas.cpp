#include "platform/canvas.h"

#include <cmath>

namespace cf {

int Canvas::wrap_frame(const Sprite* s, double image_index) {
  if (!s || s->frame_count() <= 0) return 0;
  const int n = s->frame_count();
  long long f = static_cast<long long>(std::floor(image_index));
  f %= n;
  if (f < 0) f += n;
  return static_cast<int>(f);
}

void Canvas::draw_sprite(int sprite, double image_index, double x, double y) {
  draw_sprite_ext(sprite, image_index, x, y, 1, 1, 0, Rgb{255, 255, 255}, alpha_);
}

void Canvas::draw_sprite_ext(int sprite, double image_index, double x, double y, double xscale, double yscale,
                             double angle, Rgb blend, double alpha) {
  if (!recording_) return;
  const Sprite* s = sprites_.get(sprite);
  if (!s) return;
  commands_.emplace_back(
      DrawSpriteCmd{sprite, wrap_frame(s, image_index), x, y, xscale, yscale, angle, blend, alpha});
}

void Canvas::draw_text(double x, double y, std::string_view text) { draw_text_ext(x, y, text, -1, -1); }

void Canvas::draw_text_ext(double x, double y, std::string_view text, int line_spacing, int wrap_width) {
  if (!recording_) return;
  commands_.emplace_back(DrawTextCmd{std::string(text), x, y, font_, color_, halign_, valign_, alpha_,
                                     line_spacing, wrap_width});
}

void Canvas::draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  if (!recording_) return;
  commands_.emplace_back(DrawRectCmd{x1, y1, x2, y2, color_, alpha_, outline, false});
}

void Canvas::draw_roundrect(double x1, double y1, double x2, double y2, bool outline) {
  if (!recording_) return;
  commands_.emplace_back(DrawRectCmd{x1, y1, x2, y2, color_, alpha_, outline, true});
}

int Canvas::string_width(std::string_view text) const { return string_width_ext(text, -1, -1); }
int Canvas::string_height(std::string_view text) const { return string_height_ext(text, -1, -1); }

int Canvas::string_width_ext(std::string_view text, int line_spacing, int wrap_width) const {
  const Font* f = fonts_.get(font_);
  return f ? layout_text(*f, text, line_spacing, wrap_width).width : 0;
}

int Canvas::string_height_ext(std::string_view text, int line_spacing, int wrap_width) const {
  const Font* f = fonts_.get(font_);
  return f ? layout_text(*f, text, line_spacing, wrap_width).height : 0;
}

}  // namespace cf

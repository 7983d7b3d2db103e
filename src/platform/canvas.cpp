#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {
// Room for any short text (a figure, a label, a remark's line): a figure that gains a digit (a
// count reaching 1000) never sends a warm canvas to the heap again.
constexpr std::size_t kShortText = 48;
constexpr std::size_t kLongText = 4 * kShortText;
// Strings made ready at the first recorded frame: more texts than the busiest floor draws at once (a
// full station with every agent talking), so no frame grows the pool.
constexpr std::size_t kReadyTexts = 160;
}  // namespace

Canvas::Canvas(const SpriteRegistry& sprites, const FontRegistry& fonts) : sprites_(sprites), fonts_(fonts) {}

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
                             double angle, Rgb blend, double alpha, double lighten) {
  if (!recording_) return;
  const Sprite* s = sprites_.get(sprite);
  if (!s) return;
  commands_.emplace_back(
      DrawSpriteCmd{sprite, wrap_frame(s, image_index), x, y, xscale, yscale, angle, blend, alpha, lighten});
}

void Canvas::draw_text(double x, double y, std::string_view text) { draw_text_ext(x, y, text, -1, -1); }

void Canvas::begin_frame(bool record) {
  // The texts' strings go back to the pool with their room, for the next frame's texts.
  for (DrawCommand& c : commands_)
    if (auto* t = std::get_if<DrawTextCmd>(&c)) spare_texts_.push_back(std::move(t->text));
  commands_.clear();
  recording_ = record;
  // The strings are made ready with the first frame that records: a run that never draws (the
  // bot's games, a headless run without a dump) never pays for them.
  if (record && !texts_ready_) {
    texts_ready_ = true;
    spare_texts_.reserve(spare_texts_.size() + 2 * kReadyTexts);
    for (std::size_t i = 0; i < kReadyTexts; ++i) spare_texts_.emplace_back().reserve(kShortText);
  }
}

void Canvas::reset_pen() {
  font_ = -1;
  color_ = Rgb{255, 255, 255};
  halign_ = HAlign::left;
  valign_ = VAlign::top;
  alpha_ = 1;
}

std::string Canvas::text_string(std::string_view text) {
  // Frames draw much the same texts in much the same order: the string last given back
  // (the end of the pool) usually has the room already; otherwise the nearest one that does. A
  // short text leaves the few long strings (a tooltip's) to the long texts, which would otherwise
  // find none and go to the heap whenever the order changes.
  const bool short_text = text.size() <= kShortText;
  std::string out;
  for (auto it = spare_texts_.rbegin(); it != spare_texts_.rend(); ++it)
    if (it->capacity() >= text.size() && (!short_text || it->capacity() <= 2 * kShortText)) {
      out = std::move(*it);
      *it = std::move(spare_texts_.back());
      spare_texts_.pop_back();
      break;
    }
  if (out.capacity() < text.size() && !spare_texts_.empty()) {
    out = std::move(spare_texts_.back());
    spare_texts_.pop_back();
  }
  // A long text (a tooltip's) gets room to grow by a digit or a line, as a short one does.
  if (out.capacity() < text.size()) out.reserve(short_text ? kShortText : std::max(text.size(), kLongText));
  out.assign(text);
  return out;
}

void Canvas::draw_text_ext(double x, double y, std::string_view text, int line_spacing, int wrap_width) {
  if (!recording_) return;
  commands_.emplace_back(DrawTextCmd{text_string(text), x, y, font_, color_, halign_, valign_, alpha_,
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
  return f ? measure_text(*f, text, line_spacing, wrap_width).width : 0;
}

int Canvas::string_height_ext(std::string_view text, int line_spacing, int wrap_width) const {
  const Font* f = fonts_.get(font_);
  return f ? measure_text(*f, text, line_spacing, wrap_width).height : 0;
}

}  // namespace cf

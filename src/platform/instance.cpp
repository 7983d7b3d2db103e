/*
 * Works out an instance's size, box and shown frame from its current sprite, draws it, and aims
 * its motion at a point. The sprite is looked up again on each call, so a new index takes effect
 * at once. With no world or no such sprite, sizes are zero and bbox() fails.
 */
#include "platform/instance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/canvas.h"
#include "platform/world.h"

namespace cf {

const std::vector<const TypeInfo*>& Instance::collision_types() const {
  static const std::vector<const TypeInfo*> kNone;
  return kNone;
}

const Sprite* Instance::sprite() const { return world_ ? world_->sprites().get(sprite_index) : nullptr; }
int Instance::sprite_width() const {
  const Sprite* s = sprite();
  return s ? s->width : 0;
}
int Instance::sprite_height() const {
  const Sprite* s = sprite();
  return s ? s->height : 0;
}

namespace {
// How much lighter a lit face is: a fifth of the way to white.
constexpr double kLitLighten = 0.2;
}  // namespace

void Instance::draw_self(Canvas& canvas) const {
  if (sprite_index < 0) return;
  canvas.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                         image_blend, image_alpha, lit() ? kLitLighten : 0);
}

bool Instance::bbox(BBox& out) const {
  const Sprite* s = sprite();
  if (!s) return false;
  double l = x + (s->bbox.left - s->xorigin) * image_xscale;
  // The box's right edge is inclusive, so it is widened by one before scaling and narrowed after:
  // at x 0 and origin 0, right 9 at scale 2 gives 19.
  double r = x + (s->bbox.right + 1 - s->xorigin) * image_xscale - 1;
  double t = y + (s->bbox.top - s->yorigin) * image_yscale;
  double b = y + (s->bbox.bottom + 1 - s->yorigin) * image_yscale - 1;
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  out = BBox{std::floor(l), std::floor(t), std::floor(r), std::floor(b)};
  return true;
}

int Instance::frame_drawn() const { return Canvas::wrap_frame(sprite(), image_index); }

void Instance::move_towards_point(double tx, double ty, double spd) {
  const double dx = tx - x;
  const double dy = ty - y;
  // y grows downwards, hence the minus; a point straight below gives -90, stored as 270.
  direction = std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
  if (direction < 0) direction += 360.0;
  speed = spd;
}

}  // namespace cf

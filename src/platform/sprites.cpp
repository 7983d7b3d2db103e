/*
 * Keeps sprites by id, which is their index, and by name. Both ways of adding end in
 * add_with_bbox, where a known name replaces its sprite under the same id, so ids held elsewhere
 * stay valid. Each addition raises the revision, which tells holders of derived textures to
 * rebuild.
 */
#include "platform/sprites.h"

#include <algorithm>

namespace cf {

namespace {
BBox opaque_bounds(const std::vector<Image>& frames, int w, int h) {
  int l = w, t = h, r = -1, b = -1;
  for (const Image& f : frames)
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x)
        if (alpha_of(f.at(x, y)) != 0) {
          l = std::min(l, x);
          t = std::min(t, y);
          r = std::max(r, x);
          b = std::max(b, y);
        }
  // No visible pixel in any frame: the box covers the whole frame. Edges are inclusive, so 16 by
  // 16 gives 0 to 15.
  if (r < 0)
    return BBox{0, 0, static_cast<double>(std::max(w - 1, 0)), static_cast<double>(std::max(h - 1, 0))};
  return BBox{static_cast<double>(l), static_cast<double>(t), static_cast<double>(r), static_cast<double>(b)};
}
}  // namespace

int SpriteRegistry::add(std::string_view name, std::vector<Image> frames, int xorigin, int yorigin) {
  const int w = frames.empty() ? 0 : frames.front().width;
  const int h = frames.empty() ? 0 : frames.front().height;
  // Measured before the frames are moved away below.
  BBox box = opaque_bounds(frames, w, h);
  return add_with_bbox(name, std::move(frames), xorigin, yorigin, box);
}

int SpriteRegistry::add_with_bbox(std::string_view name, std::vector<Image> frames, int xorigin, int yorigin,
                                  BBox bbox) {
  // Guarantees at least one frame, which front() needs.
  if (frames.empty()) frames.emplace_back(1, 1);
  Sprite s;
  s.name = std::string(name);
  s.width = frames.front().width;
  s.height = frames.front().height;
  s.xorigin = xorigin;
  s.yorigin = yorigin;
  s.bbox = bbox;
  s.frames = std::move(frames);
  ++revision_;
  if (auto it = by_name_.find(s.name); it != by_name_.end()) {
    s.id = it->second;
    sprites_[static_cast<std::size_t>(s.id)] = std::move(s);
    return it->second;
  }
  s.id = static_cast<int>(sprites_.size());
  by_name_.emplace(s.name, s.id);
  sprites_.push_back(std::move(s));
  return sprites_.back().id;
}

int SpriteRegistry::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? -1 : it->second;
}

}  // namespace cf

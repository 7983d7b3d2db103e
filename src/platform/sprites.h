#pragma once
// The sprite registry: every picture of the game by its name (spr_door), with its frames, size,
// origin and bounding box. A sprite's id is the number stored in table cells; -1 is none.

#include <string>
#include <string_view>
#include <unordered_map>

#include <vector>
#include "platform/name_hash.h"

#include "platform/image.h"

namespace cf {

struct BBox {
  double left = 0, top = 0, right = 0, bottom = 0;  // right and bottom inclusive
  bool overlaps(const BBox& o) const {
    return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
  }
  bool contains(double px, double py) const { return px >= left && px <= right && py >= top && py <= bottom; }
};

struct Sprite {
  int id = -1;
  std::string name;
  int width = 0;
  int height = 0;
  int xorigin = 0;
  int yorigin = 0;
  BBox bbox;  // in frame pixels, inclusive
  std::vector<Image> frames;
  int frame_count() const { return static_cast<int>(frames.size()); }
};

class SpriteRegistry {
 public:
  // Adds a sprite; all frames must share one size. The bounding box is the union of the opaque
  // pixels of every frame (the whole frame if none is opaque). Replaces a sprite of the same
  // name in place, keeping its id, so art can be drawn into a slot kept for its name.
  int add(std::string_view name, std::vector<Image> frames, int xorigin, int yorigin);
  int add_with_bbox(std::string_view name, std::vector<Image> frames, int xorigin, int yorigin, BBox bbox);

  int find(std::string_view name) const;  // -1 when unknown
  const Sprite* get(int id) const {
    return id >= 0 && id < static_cast<int>(sprites_.size()) ? &sprites_[static_cast<std::size_t>(id)]
                                                             : nullptr;
  }
  const Sprite* get(std::string_view name) const { return get(find(name)); }
  const std::vector<Sprite>& all() const { return sprites_; }
  // Bumped whenever a sprite is added or replaced, so a renderer knows its textures are stale.
  int revision() const { return revision_; }

 private:
  std::vector<Sprite> sprites_;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> by_name_;
  int revision_ = 0;
};

}  // namespace cf

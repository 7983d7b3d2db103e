#pragma once
// What the code that draws a picture relies on: its frames, size and origin.

#include <gtest/gtest.h>

#include <string_view>

#include "content/assets.h"

namespace cf::test {

struct ExpectedSprite {
  std::string_view name;
  int frames, width, height, xorigin, yorigin;
};

// The registered sprite of that name (an empty one, and a failure, when there is none).
inline const Sprite& registered_sprite(std::string_view name) {
  static const Sprite kNone;
  const Sprite* s = shared_assets().sprites.get(name);
  EXPECT_NE(s, nullptr) << name;
  return s ? *s : kNone;
}

inline void expect_sprite_as_expected(const ExpectedSprite& e) {
  const Sprite& s = registered_sprite(e.name);
  EXPECT_EQ(s.frame_count(), e.frames) << e.name;
  EXPECT_EQ(s.width, e.width) << e.name;
  EXPECT_EQ(s.height, e.height) << e.name;
  EXPECT_EQ(s.xorigin, e.xorigin) << e.name;
  EXPECT_EQ(s.yorigin, e.yorigin) << e.name;
  for (const Image& f : s.frames) {
    EXPECT_EQ(f.width, e.width) << e.name;
    EXPECT_EQ(f.height, e.height) << e.name;
  }
}

}  // namespace cf::test

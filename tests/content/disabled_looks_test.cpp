#include <gtest/gtest.h>

#include "content/assets.h"
#include "content/disabled_looks.h"

namespace cf {
namespace {

// How many opaque pixels on the hatching's diagonals are darker than the pixel beside them.
int hatch_marks(const Image& img) {
  int marks = 0;
  for (int y = 1; y + 1 < img.height; ++y)
    for (int x = 1; x + 1 < img.width; ++x)
      if ((x + y) % 4 == 0 && alpha_of(img.at(x, y)) != 0 &&
          (img.at(x, y) & 0xFFFFFF) < (img.at(x + 1, y) & 0xFFFFFF))
        ++marks;
  return marks;
}

TEST(DisabledLooks, AreHatchedNotOnlyGreyed) {
  const SpriteRegistry& s = shared_assets().sprites;
  struct Look {
    const char* sprite;
    int frame;
  };
  for (Look l : {Look{"spr_button_options_off", 0}, Look{"spr_button_options_off", 4},
                 Look{"spr_hiring_methods_grey", 3}, Look{"spr_button_hire", 0}, Look{"spr_train_option", 1},
                 Look{"spr_title_options_off", 2}, Look{"spr_button_office", 1}}) {
    const Sprite* sp = s.get(l.sprite);
    ASSERT_NE(sp, nullptr) << l.sprite;
    ASSERT_LT(l.frame, sp->frame_count()) << l.sprite;
    const Image& img = sp->frames[static_cast<std::size_t>(l.frame)];
    EXPECT_GT(hatch_marks(img), img.width * img.height / 40) << l.sprite << " frame " << l.frame;
  }
  // The looks one can press carry no hatching.
  EXPECT_LT(hatch_marks(s.get("spr_button_hire")->frames[1]),
            hatch_marks(s.get("spr_button_hire")->frames[0]) / 4);
  EXPECT_EQ(s.get("spr_title_options_off")->frame_count(), s.get("spr_title_options")->frame_count());
}

// The hatching lies on the face only: a word's pixels, and the outline, are kept as they were.
TEST(DisabledLooks, TheHatchingLeavesTheLetteringWhole) {
  const std::uint32_t face = argb(150, 146, 140, 255), ink = argb(220, 218, 214, 255),
                      rim = argb(40, 30, 30, 255);
  Image img(24, 12, face);
  img.fill_rect(0, 0, 24, 1, rim);
  img.fill_rect(6, 3, 9, 5, ink);  // a block of lettering
  const Image out = hatched(img);
  int darkened = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      if (img.at(x, y) != face) {
        EXPECT_EQ(out.at(x, y), img.at(x, y)) << x << "," << y;
      } else if (out.at(x, y) != face) {
        ++darkened;
        EXPECT_LT(out.at(x, y) & 0xFF, face & 0xFF);
      }
    }
  EXPECT_GT(darkened, 24 * 12 / 8);
}

}  // namespace
}  // namespace cf

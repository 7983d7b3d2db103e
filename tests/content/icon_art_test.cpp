// The desktop icon: a drawing for every size an icon theme asks for, each whole.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/icon_art.h"

namespace cf {
namespace {

TEST(IconArt, EachDesktopSizeIsADrawingBlownUpByAWholeNumber) {
  struct Case {
    int size, drawing;
  };
  for (const Case c :
       {Case{16, 16}, Case{24, 24}, Case{32, 32}, Case{48, 24}, Case{64, 32}, Case{128, 32}, Case{256, 32}}) {
    const Image d = app_icon_drawing(c.size);
    EXPECT_EQ(d.width, c.drawing) << c.size;
    EXPECT_EQ(d.height, c.drawing) << c.size;
  }
  for (const int size : {0, -32, 8, 20, 40, 100}) EXPECT_EQ(app_icon_drawing(size).width, 0) << size;
  EXPECT_EQ(app_icon_drawing(32).pixels, app_icon().pixels) << "the window's icon is the 32 drawing";
}

TEST(IconArt, EveryDrawingIsOpaqueBarItsRoundedCorners) {
  // A letter the palette does not know, or a row cut short, would leave a see-through pixel.
  for (const int size : {16, 24, 32}) {
    const Image d = app_icon_drawing(size);
    ASSERT_EQ(d.width, size);
    for (int y = 0; y < d.height; ++y)
      for (int x = 0; x < d.width; ++x) {
        const bool corner = std::min(x, d.width - 1 - x) + std::min(y, d.height - 1 - y) < 2;
        const bool opaque = (d.at(x, y) >> 24) == 0xff;
        EXPECT_EQ(opaque, !corner) << size << ": " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace cf

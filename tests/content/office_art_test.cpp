/*
 * Checks the registered office pictures against the sizes, origins and floor layouts that the game
 * relies on. A table fixes each sprite's frame count, size and origin, and the later tests look at
 * the pixels themselves: solid floor behind desks, windows beside them, offices and skies that
 * differ, doors that match the hatch, and loops that move. The office number ties these together,
 * since it picks both the frame of a room, sky or door sprite and the entry of kOfficeFloors.
 * Tests that index frames directly assert the count first, so a short sprite fails there instead
 * of being read past its end.
 */
#include <gtest/gtest.h>

#include "support/sprite_checks.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "content/assets.h"
#include "model/office_floor.h"

namespace cf {
namespace {

const Sprite& sprite(std::string_view name) { return test::registered_sprite(name); }

// Any alpha above zero counts, so a half-transparent pixel is opaque here too.
bool opaque(const Image& img, int x, int y) { return alpha_of(img.at(x, y)) != 0; }

using Expected = test::ExpectedSprite;

// Each row gives name, frames, width, height, x origin and y origin. Things that stand on the
// floor have their origin in the bottom row: the door is 36 high with y origin 35, so its y is
// where it meets the ground. The array's size must follow the rows, as a size too large would
// leave blank entries to be looked up.
constexpr std::array<Expected, 19> kSprites{{
    {"spr_room_sky", 4, 256, 384, 0, 0},
    {"spr_room_1", 4, 256, 384, 0, 0},
    {"spr_desk", 4, 36, 16, 18, 1},
    {"spr_desk_space", 4, 36, 16, 18, 1},
    {"spr_door", 4, 20, 36, 10, 35},
    {"spr_door_open", 4, 20, 36, 10, 35},
    {"spr_door_final", 6, 20, 36, 10, 35},
    {"spr_chair", 4, 14, 14, 7, 13},
    {"spr_wall", 4, 8, 20, 4, 19},
    {"spr_water_dispenser", 6, 12, 28, 6, 27},
    {"spr_space_rocket", 4, 16, 32, 8, 31},
    {"spr_manWithDog", 4, 32, 24, 16, 23},
    {"spr_manWithDog_look", 4, 32, 24, 16, 23},
    {"spr_bird_00", 4, 10, 8, 5, 4},
    {"spr_bird_01", 4, 10, 8, 5, 4},
    {"spr_bird_02", 4, 10, 8, 5, 4},
    {"spr_bird_03", 4, 10, 8, 5, 4},
    {"spr_cloud_00", 1, 48, 20, 24, 10},
    {"spr_cloud_01", 1, 64, 24, 32, 12},
}};

TEST(OfficeArt, EverySpriteHasItsFramesSizeAndOrigin) {
  for (const Expected& e : kSprites) {
    test::expect_sprite_as_expected(e);
    for (const Image& f : sprite(e.name).frames) {
      EXPECT_TRUE(
          std::any_of(f.pixels.begin(), f.pixels.end(), [](std::uint32_t p) { return alpha_of(p) != 0; }))
          << e.name << " has an empty frame";
    }
  }
}

TEST(OfficeArt, TheRoomIsSolidBehindEveryDeskAndTheAgentSeatedAtIt) {
  const Sprite& room = sprite("spr_room_1");
  ASSERT_EQ(room.frame_count(), 4);
  for (std::size_t office = 0; office < kOfficeFloors.size(); ++office) {
    const Image& img = room.frames[office];
    for (const Spot& desk : kOfficeFloors[office].desks) {
      const int dx = static_cast<int>(desk.x), dy = static_cast<int>(desk.y);
      // The desk's 36x16 from 18 left of its origin and 1 above, and the head and shoulders
      // of the agent behind it, 16 wide and 13 rows above the desk.
      for (int y = dy - 13; y < dy + 15; ++y)
        for (int x = dx - 18; x < dx + 18; ++x)
          ASSERT_TRUE(opaque(img, x, y))
              << "office " << office << ", desk at " << dx << "," << dy << ": a hole at " << x << "," << y;
    }
  }
}

// True when the rows [top, bottom] of column x are all transparent.
bool clear_column(const Image& img, int x, int top, int bottom) {
  // Both ends are included, and a single opaque pixel spoils the column.
  for (int y = top; y <= bottom; ++y)
    if (opaque(img, x, y)) return false;
  return true;
}

TEST(OfficeArt, BirdsAndCloudsShowThroughWindowsOnBothSidesOfTheFloor) {
  const Sprite& room = sprite("spr_room_1");
  ASSERT_EQ(room.frame_count(), 4);
  // Birds pass the luxury office 192 +- 30 from the top, clouds the station 192 +- 50.
  struct Band {
    std::size_t office;
    int top, bottom;
  };
  for (const Band b : {Band{2, 162, 222}, Band{3, 142, 242}}) {
    const Image& img = room.frames[b.office];
    // Starting values that any desk inside the 256 wide room replaces.
    int leftmost = 256, rightmost = 0;
    for (const Spot& d : kOfficeFloors[b.office].desks) {
      // A desk 36 wide with origin 18 covers x - 18 to x + 17: one at 100 spans 82 to 117.
      leftmost = std::min(leftmost, static_cast<int>(d.x) - 18);
      rightmost = std::max(rightmost, static_cast<int>(d.x) + 17);
    }
    bool left = false, right = false;
    // One column clear over the whole band is enough, and it must lie wholly outside the desks'
    // span.
    for (int x = 0; x < leftmost; ++x) left = left || clear_column(img, x, b.top, b.bottom);
    for (int x = rightmost + 1; x < 256; ++x) right = right || clear_column(img, x, b.top, b.bottom);
    EXPECT_TRUE(left) << "office " << b.office << ": no window left of the desks";
    EXPECT_TRUE(right) << "office " << b.office << ": no window right of the desks";
  }
}

TEST(OfficeArt, TheFourOfficesDifferAndTheirSkiesLeaveNoHoles) {
  const Sprite& room = sprite("spr_room_1");
  const Sprite& sky = sprite("spr_room_sky");
  ASSERT_EQ(room.frame_count(), 4);
  ASSERT_EQ(sky.frame_count(), 4);
  for (std::size_t a = 0; a < 4; ++a)
    for (std::size_t b = a + 1; b < 4; ++b) {
      // Counts equal pixels place by place. For a 256x384 room the limit is a quarter of 98304, so
      // 24576 matches already fail.
      int same = 0;
      for (std::size_t i = 0; i < room.frames[a].pixels.size(); ++i)
        same += room.frames[a].pixels[i] == room.frames[b].pixels[i];
      // Not one office may be a recolour-free copy of another over most of the room.
      EXPECT_LT(same, static_cast<int>(room.frames[a].pixels.size()) / 4) << "offices " << a << " and " << b;
      EXPECT_NE(sky.frames[a].pixels, sky.frames[b].pixels) << "skies " << a << " and " << b;
    }
  // The sky is the back of everything: a hole in it would show the window's clear colour.
  for (const Image& f : sky.frames)
    for (std::uint32_t p : f.pixels) ASSERT_EQ(alpha_of(p), 255);
}

TEST(OfficeArt, TheHatchOpensFromTheClosedDoorToTheOpenOne) {
  const Sprite& closed = sprite("spr_door");
  const Sprite& open = sprite("spr_door_open");
  const Sprite& hatch = sprite("spr_door_final");
  ASSERT_EQ(closed.frame_count(), 4);
  ASSERT_EQ(open.frame_count(), 4);
  ASSERT_GE(hatch.frame_count(), 2);
  // Frame 3 is the last office's door. The hatch must begin and end on exactly these pixels, or
  // the picture would jump when one sprite takes over from the other.
  EXPECT_EQ(hatch.frames.front().pixels, closed.frames[3].pixels);
  EXPECT_EQ(hatch.frames.back().pixels, open.frames[3].pixels);
  for (std::size_t office = 0; office < 4; ++office)
    EXPECT_NE(closed.frames[office].pixels, open.frames[office].pixels) << "office " << office;
}

TEST(OfficeArt, AnimatedSpritesChangeFromEveryFrameToTheNext) {
  for (std::string_view name :
       {"spr_desk_space", "spr_door_final", "spr_water_dispenser", "spr_space_rocket", "spr_manWithDog",
        "spr_manWithDog_look", "spr_bird_00", "spr_bird_01", "spr_bird_02", "spr_bird_03"}) {
    const Sprite& s = sprite(name);
    for (int f = 0; f < s.frame_count(); ++f) {
      // Wraps round, so with four frames the last is compared with the first. Only neighbours are
      // compared: frames 0 and 2 may be alike.
      const int next = (f + 1) % s.frame_count();
      // A looped animation changes at every step; the hatch's last frame is where it stops.
      if (name == "spr_door_final" && next == 0) continue;
      // A sprite of one frame would be compared with itself and fail.
      if (next == f) continue;
      EXPECT_NE(s.frames[static_cast<std::size_t>(f)].pixels, s.frames[static_cast<std::size_t>(next)].pixels)
          << name << " frames " << f << " and " << next;
    }
  }
}

}  // namespace
}  // namespace cf

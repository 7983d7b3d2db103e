/*
 * Checks the drawn agents pixel by pixel: frame counts, sizes and origins, where seated and
 * standing bodies end, and that pictures which should differ do differ. The tests walk over the
 * cast rows, mostly crossed with the pose table, and fetch each picture by the name built from row
 * and pose. They work on a registry filled here by the cast code alone. The last test then
 * compares a sample of it with the shared asset set, which ties the other results to what the game
 * loads.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets.h"
#include "content/cast_art.h"
#include "content/cast_poses.h"

namespace cf {
namespace {

// What one pose must look like, the same for every character.
struct PoseSpec {
  std::string_view suffix;
  // Both bounds are inclusive. Equal bounds fix the count; "sad" alone leaves a choice, from 2 to
  // 4 frames.
  int min_frames, max_frames;
  bool seated;
};

// In the order of kPoseSuffixes.
constexpr std::array<PoseSpec, 8> kPoses{{
    {"in", 4, 4, false},
    {"out", 4, 4, false},
    {"idle", 1, 1, true},
    {"phone", 4, 4, true},
    {"sale", 4, 4, true},
    {"sad", 2, 4, true},
    {"train", 4, 4, false},
    {"aura", 4, 4, true},
}};

// Drawn on the first call and kept for the later ones, so the tests share one registry and must
// not change it.
const SpriteRegistry& cast() {
  static const SpriteRegistry kCast = [] {
    SpriteRegistry r;
    add_cast_sprites(r);
    return r;
  }();
  return kCast;
}

// A missing sprite is reported here and replaced by an empty one, so that the caller still gets a
// valid reference. The empty sprite has no frames: loops over it do nothing, while frames.at(0)
// throws.
const Sprite& sprite(int row, std::string_view pose) {
  const Sprite* s = cast().get(cast_sprite_name(row, pose));
  EXPECT_NE(s, nullptr) << cast_sprite_name(row, pose);
  static const Sprite kEmpty;
  return s ? *s : kEmpty;
}

// Any alpha above zero counts, so half-transparent pixels are opaque to these tests.
bool opaque(const Image& img, int x, int y) { return alpha_of(img.at(x, y)) != 0; }

TEST(Cast, EveryCharacterHasEightPosesOfTheRightShape) {
  ASSERT_EQ(kPoseSuffixes.size(), kPoses.size());
  // An exact count: a sprite too many fails as well as one too few.
  EXPECT_EQ(cast().all().size(), static_cast<std::size_t>(kCastSize * 8));
  for (int row = 0; row < kCastSize; ++row)
    for (const PoseSpec& pose : kPoses) {
      const Sprite& s = sprite(row, pose.suffix);
      SCOPED_TRACE(s.name);
      EXPECT_GE(s.frame_count(), pose.min_frames);
      EXPECT_LE(s.frame_count(), pose.max_frames);
      EXPECT_EQ(s.width, 16);
      EXPECT_EQ(s.height, 24);
      EXPECT_EQ(s.xorigin, 8);
      EXPECT_EQ(s.yorigin, 23);
      for (const Image& f : s.frames) {
        EXPECT_EQ(f.width, 16);
        EXPECT_EQ(f.height, 24);
      }
    }
}

// The desk is drawn behind a seated agent, so only the body above the desk top may show; a
// standing figure's feet are its origin.
TEST(Cast, SeatedPosesStopAboveTheDeskAndStandingOnesReachTheFloor) {
  for (int row = 0; row < kCastSize; ++row)
    for (const PoseSpec& pose : kPoses) {
      const Sprite& s = sprite(row, pose.suffix);
      for (int f = 0; f < s.frame_count(); ++f) {
        const Image& img = s.frames[static_cast<std::size_t>(f)];
        SCOPED_TRACE(s.name + " frame " + std::to_string(f));
        // Rows are scanned from the top down, so the last opaque pixel met gives the lowest row.
        // An empty frame leaves -1, which fails both branches below.
        int lowest = -1;
        for (int y = 0; y < img.height; ++y)
          for (int x = 0; x < img.width; ++x)
            if (opaque(img, x, y)) lowest = y;
        if (pose.seated) {
          EXPECT_LE(lowest, 11);
          EXPECT_GE(lowest, 8);  // the shoulders show
        } else {
          // Row 23 is the last of the 24 and also the y origin, so a figure placed at a floor
          // position stands on it.
          EXPECT_EQ(lowest, 23);
        }
      }
    }
}

TEST(Cast, NoTwoPortraitsAlike) {
  // Keyed by the pixels themselves; insert reports false when an earlier row already had the same
  // picture. Only the first "in" frame stands for each character.
  std::set<std::vector<std::uint32_t>> portraits;
  for (int row = 0; row < kCastSize; ++row)
    EXPECT_TRUE(portraits.insert(sprite(row, "in").frames.at(0).pixels).second) << "row " << row;
}

TEST(Cast, EachCharactersPosesAreTheirOwn) {
  for (int row = 0; row < kCastSize; ++row) {
    std::set<std::vector<std::uint32_t>> seen;
    for (const PoseSpec& pose : kPoses) {
      // All frames of the pose in a row. Two poses may share single frames, such as the one idle
      // picture opening another pose, but not the whole sequence.
      std::vector<std::uint32_t> all;
      for (const Image& f : sprite(row, pose.suffix).frames)
        all.insert(all.end(), f.pixels.begin(), f.pixels.end());
      EXPECT_TRUE(seen.insert(all).second) << cast_sprite_name(row, pose.suffix);
    }
  }
}

// An animation that shows the same picture twice in a row would stutter.
TEST(Cast, AnimationsMoveFromFrameToFrame) {
  for (int row = 0; row < kCastSize; ++row)
    for (const PoseSpec& pose : kPoses) {
      const Sprite& s = sprite(row, pose.suffix);
      // Starting at 1 leaves the one-frame idle pose out. The step from the last frame back to the
      // first is not compared.
      for (int f = 1; f < s.frame_count(); ++f)
        EXPECT_TRUE(s.frames[static_cast<std::size_t>(f)].pixels !=
                    s.frames[static_cast<std::size_t>(f - 1)].pixels)
            << s.name << " frame " << f;
    }
}

// The aura glows around the agent on the phone: the figure itself is untouched, the glow lies
// only on clear pixels next to it.
TEST(Cast, AuraIsThePhonePoseWithAGlowAround) {
  for (int row = 0; row < kCastSize; ++row) {
    const Sprite& phone = sprite(row, "phone");
    const Sprite& aura = sprite(row, "aura");
    // The frame number below indexes both sprites, so unequal counts must end the test.
    ASSERT_EQ(phone.frame_count(), aura.frame_count());
    for (int f = 0; f < phone.frame_count(); ++f) {
      const Image& p = phone.frames[static_cast<std::size_t>(f)];
      const Image& a = aura.frames[static_cast<std::size_t>(f)];
      int glow = 0;
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
          if (opaque(p, x, y)) {
            EXPECT_EQ(a.at(x, y), p.at(x, y)) << row << " " << f << " at " << x << "," << y;
          } else if (opaque(a, x, y)) {
            ++glow;
          }
        }
      // A frame has 16 x 24 = 384 pixels; at least 21 of them must be glow, so a few stray dots
      // don't pass as an aura.
      EXPECT_GT(glow, 20) << "row " << row << " frame " << f;
    }
  }
}

// The game's asset set carries the cast as drawn.
TEST(Cast, TheSharedAssetsHoldTheDrawnCast) {
  const SpriteRegistry& shared = shared_assets().sprites;
  // Every seventh row, 0, 7, 14 and so on, is taken as a sample.
  for (int row = 0; row < kCastSize; row += 7) {
    const Sprite* s = shared.get(cast_sprite_name(row, "in"));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->frames.at(0).pixels == sprite(row, "in").frames.at(0).pixels) << row;
  }
}

}  // namespace
}  // namespace cf

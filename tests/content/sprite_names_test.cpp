// A sprite's id is kept in table cells and in save files: every sprite keeps the id earlier builds
// gave it, which is its place in the list of sprite names, and the art draws every name of the
// list and no other.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/art_builders.h"
#include "content/assets.h"
#include "content/cast_poses.h"
#include "content/sprite_names.h"
#include "model/staff.h"
#include "platform/ini_storage.h"

namespace cf {
namespace {

// The saved staff slot's picture columns hold the ids of its character's poses.
TEST(SpriteIds, ASaveFromAnEarlierBuildFindsItsAgentsPictures) {
  IniStorage ini(CALLFLOOR_FIXTURES);
  ASSERT_TRUE(ini.open("save_from_an_earlier_build.ini"));
  const auto cell = [&](int column) { return ini.read_number("Arrays", "staff0" + std::to_string(column)); };
  const auto row = cell(staff::roster_row);
  ASSERT_TRUE(row.has_value());
  const SpriteRegistry& sprites = shared_assets().sprites;
  const struct {
    int column;
    std::string_view pose;
  } kPictures[] = {
      {staff::spr_walk_in, "in"},    {staff::spr_walk_out, "out"}, {staff::spr_seated, "idle"},
      {staff::spr_phone, "phone"},   {staff::spr_sale, "sale"},    {staff::spr_sad, "sad"},
      {staff::spr_trained, "train"}, {staff::spr_aura, "aura"},
  };
  for (const auto& p : kPictures) {
    const auto id = cell(p.column);
    ASSERT_TRUE(id.has_value()) << p.column;
    EXPECT_EQ(sprites.find(cast_sprite_name(static_cast<int>(*row), p.pose)), *id) << p.pose;
  }
}

TEST(SpriteIds, EverySpriteHasThePlaceOfItsNameInTheList) {
  const std::set<std::string_view> distinct(kSpriteNames.begin(), kSpriteNames.end());
  EXPECT_EQ(distinct.size(), kSpriteNames.size()) << "a name stands twice";
  const std::vector<Sprite>& all = shared_assets().sprites.all();
  ASSERT_EQ(all.size(), kSpriteNames.size()) << "a sprite is drawn under a name the list does not hold";
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].name, kSpriteNames[i]) << i;
    EXPECT_EQ(all[i].id, static_cast<int>(i)) << all[i].name;
  }
}

bool same_picture(const Sprite& a, const Sprite& b) {
  if (a.width != b.width || a.height != b.height || a.xorigin != b.xorigin || a.yorigin != b.yorigin ||
      a.frame_count() != b.frame_count())
    return false;
  if (a.bbox.left != b.bbox.left || a.bbox.top != b.bbox.top || a.bbox.right != b.bbox.right ||
      a.bbox.bottom != b.bbox.bottom)
    return false;
  for (std::size_t f = 0; f < a.frames.size(); ++f)
    if (a.frames[f].pixels != b.frames[f].pixels) return false;
  return true;
}

// The builders run into a registry without slots, so nothing but their own drawing is in it.
TEST(SpriteArt, EveryNameOfTheListIsDrawnOnceAndNoOther) {
  SpriteRegistry drawn;
  for (std::size_t i = 0; i < kArtBuilders.size(); ++i) {
    const ArtBuilder& builder = kArtBuilders[i];
    const auto sprites_before = static_cast<int>(drawn.all().size());
    const int adds_before = drawn.revision();
    builder.add(drawn);
    if (!builder.redraws_finished_art) {
      EXPECT_EQ(drawn.revision() - adds_before, static_cast<int>(drawn.all().size()) - sprites_before)
          << "builder " << i << " draws a name twice, or one a builder before it drew";
    }
  }
  const std::set<std::string_view> listed(kSpriteNames.begin(), kSpriteNames.end());
  for (std::string_view name : kSpriteNames) EXPECT_NE(drawn.get(name), nullptr) << "no art for " << name;
  for (const Sprite& s : drawn.all()) EXPECT_TRUE(listed.contains(s.name)) << s.name << " is not in the list";

  // The game's set holds these very pictures: its slots change nothing of what is drawn into them.
  for (const Sprite& s : drawn.all()) {
    const Sprite* shared = shared_assets().sprites.get(s.name);
    ASSERT_NE(shared, nullptr) << s.name;
    EXPECT_TRUE(same_picture(s, *shared)) << s.name;
  }
}

}  // namespace
}  // namespace cf

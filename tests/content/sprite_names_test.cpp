// A sprite's id is kept in table cells and in save files: every sprite keeps the id earlier builds
// gave it, which is its place in the list of sprite names.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/cast_poses.h"
#include "content/sprite_names.h"
#include "core/assets.h"
#include "core/staff.h"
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

}  // namespace
}  // namespace cf

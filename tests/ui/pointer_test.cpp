#include "ui/pointer.h"

#include <gtest/gtest.h>

#include "menus/hiring_methods.h"
#include "menus/menu.h"
#include "menus/screen_fixture.h"
#include "menus/screens.h"
#include "model/company.h"

namespace cf {
namespace {

struct PointerGame : test::ScreenGame {
  void point_at(double x, double y, int still = 0) { world().set_pointer(Pointer{true, x, y, still}); }
  void point_at(const Instance& i, int still = 0) {
    BBox b;
    ASSERT_TRUE(i.bbox(b));
    point_at((b.left + b.right) / 2, (b.top + b.bottom) / 2, still);
  }
  hiring_pre& methods(int office_level) {
    game().ga_player.set(player::office, office_level);
    open_hiring_methods(game());
    run(1);
    return *world().first<hiring_pre>();
  }
  // The sprites drawn lit in the last frame.
  std::vector<int> lit_sprites() {
    std::vector<int> out;
    for (const DrawCommand& c : world().canvas().commands())
      if (const auto* s = std::get_if<DrawSpriteCmd>(&c); s && s->lighten > 0) out.push_back(s->sprite);
    return out;
  }
};

TEST(Wheel, TurnsTheTopScreensPagesAsItsArrowsDoAndNothingWithoutThem) {
  struct Case {
    int office, steps;
    double viewing;  // after the turn
    int page_sounds;
  };
  // Office 3: three pages of methods, wrapping as the arrows wrap. Office 0: one page, no arrows.
  for (Case c : {Case{3, 1, 1, 1}, Case{3, 2, 2, 2}, Case{3, -1, 2, 1}, Case{3, 4, 1, 4}, Case{0, 1, 0, 0}}) {
    PointerGame t;
    hiring_pre& s = t.methods(c.office);
    const int sounds = t.page_sounds();
    t.world().queue_wheel(c.steps);
    t.run(1);
    EXPECT_EQ(s.viewing, c.viewing) << "office " << c.office << ", " << c.steps << " steps";
    EXPECT_EQ(t.page_sounds() - sounds, c.page_sounds);
  }
}

TEST(Wheel, NeitherWheelNorRightButtonDoesAnythingOnTheOpenFloor) {
  PointerGame t;
  const double money = t.game().money();
  t.world().queue_wheel(1);
  t.world().queue_right_press(128, 200);
  t.run(1);
  EXPECT_EQ(t.times_played("snd_button_00"), 0);
  EXPECT_EQ(t.game().money(), money);
  EXPECT_EQ(t.game().g.g_pause, 0);
}

TEST(RightButton, PressesTheTopScreensCloseCrossOnly) {
  PointerGame t;
  // A full office: the info panel stands over the methods, and it has no cross.
  t.game().ga_player.set(player::staff_count, t.game().g.maxStaff);
  t.methods(1);
  ASSERT_EQ(t.world().count<info>(), 1);
  t.world().queue_right_press(10, 10);
  t.run(1);
  EXPECT_EQ(t.world().count<hiring_pre>(), 1) << "the screen under the info panel closed";
  EXPECT_EQ(t.times_played("snd_button_00"), 0);
  t.run(info::kGuardFrames);
  t.press(128, 300);  // dismisses the info panel
  t.run(1);
  ASSERT_EQ(t.world().count<info>(), 0);
  t.world().queue_right_press(10, 10);
  t.run(1);
  EXPECT_EQ(t.world().count<hiring_pre>(), 0) << "the cross closed the screen";
  EXPECT_EQ(t.world().count<red_cross>(), 0);
  EXPECT_EQ(t.world().count<arrow>(), 0);
  EXPECT_EQ(t.times_played("snd_button_00"), 1);
  t.run(1);
  EXPECT_EQ(t.game().g.g_pause, 0);
}

TEST(Hover, OnlyAButtonThatAPressWouldWorkLightsUp) {
  PointerGame t;
  const main& menu = *t.world().first<main>();
  t.point_at(menu);
  t.run(1);
  EXPECT_EQ(t.lit_sprites(), std::vector<int>{menu.sprite_index}) << "MENU under the pointer";
  t.point_at(200, 300);
  t.run(1);
  EXPECT_TRUE(t.lit_sprites().empty());

  // Over a screen, MENU does nothing and stays as it is; a method that cannot be paid for keeps
  // its grey look; one that can lights up.
  t.set_money(100);
  t.methods(0);
  t.point_at(menu);
  t.run(1);
  EXPECT_TRUE(t.lit_sprites().empty()) << "MENU lit under a screen";
  std::vector<option_HR*> slots = t.all<option_HR>();
  ASSERT_EQ(slots.size(), 2u);
  t.point_at(*slots[1]);  // Posters, $200
  t.run(1);
  EXPECT_TRUE(t.lit_sprites().empty()) << "a grey method lit";
  t.point_at(*slots[0]);  // Friends, $50
  t.run(1);
  EXPECT_EQ(t.lit_sprites(), std::vector<int>{t.game().spr("spr_hiring_methods")});
}

}  // namespace
}  // namespace cf

/*
 * Steps a test game frame by frame and checks the rules that hold across rooms and screens: room
 * changes, the money floor, desk assignment, the continue flag, music, fonts and repeatable random
 * numbers. Most tests first run a frame or two to leave the title room, then change a table or
 * global directly and look at the result after a counted number of frames. The frame counts are
 * part of what is tested. The last test goes through the real menus to show that the money floor
 * stays out of a purchase.
 */
#include <gtest/gtest.h>

#include "floor/desk.h"
#include "game/control.h"
#include "menus/menu.h"
#include "model/staff.h"
#include "support/test_game.h"
#include "ui/widgets.h"

namespace cf {
namespace {

TEST(Control, StartsInTheTitleRoomAndMovesToTheShed) {
  test::TestGame t;
  EXPECT_EQ(t.world().room_name(), "rm_title_screen");
  EXPECT_EQ(t.world().count<control>(), 1);
  t.run(1);
  EXPECT_EQ(t.world().room_name(), "rm_00");
  EXPECT_EQ(t.world().count<control>(), 1);
  EXPECT_EQ(t.world().count<main>(), 1) << "the MENU button survives the room change";
  EXPECT_EQ(t.game().g.maxStaff, 2);
  EXPECT_EQ(t.world().count<desk>(), 2);
  const main* m = t.world().first<main>();
  const Sprite* b = t.game().assets.sprites.get("spr_button");
  EXPECT_EQ(m->x, b->width / 2.0);
  EXPECT_EQ(m->y, 49 + b->height / 2.0);
  EXPECT_EQ(m->image_speed, 0);
  EXPECT_EQ(t.world().fonts().all().size(), 5u);
}

TEST(Control, MoneyFloor) {
  struct Case {
    double money;
    double staff;
    bool cross_open;
    double expect;
  };
  // With no staff and no close cross open, money below 250 is set to 500, not increased by 500:
  // 249 and -3000 both end at 500, while 250 is left alone. One member of staff or an open cross
  // is enough to switch the rule off.
  for (Case c : {Case{249, 0, false, 500}, Case{250, 0, false, 250}, Case{-3000, 0, false, 500},
                 Case{249, 0, true, 249}, Case{249, 1, false, 249}, Case{100, 2, false, 100}}) {
    test::TestGame t;
    t.run(2);
    t.game().ga_player.set(player::money, c.money);
    t.game().ga_player.set(player::staff_count, c.staff);
    if (c.cross_open) t.world().create<red_cross>(0, 0);
    t.run(1);
    EXPECT_EQ(t.game().ga_player.num(player::money), c.expect) << c.money << " staff " << c.staff;
  }
}

TEST(Control, MoneyFloorWaitsForTheCloseCrossToGo) {
  test::TestGame t;
  t.run(2);
  red_cross& x = t.world().create<red_cross>(0, 0);
  t.game().ga_player.set(player::money, 10);
  // Three frames with the cross open leave the 10 untouched. Once the cross is destroyed, a single
  // frame is enough to lift it to 500.
  t.run(3);
  EXPECT_EQ(t.game().ga_player.num(player::money), 10);
  t.world().destroy(x);
  t.run(1);
  EXPECT_EQ(t.game().ga_player.num(player::money), 500);
}

TEST(Control, DeskAssignmentAfterAMoveTakesDesksInCreationOrder) {
  test::TestGame t;
  t.run(2);
  t.world().goto_room("rm_01");
  t.run(1);
  ASSERT_EQ(t.world().room_name(), "rm_01");
  EXPECT_EQ(t.game().g.maxStaff, 4);
  // Setting the alarm by hand fixes the moment of assignment: it counts down once a frame, so four
  // frames leave the desks unassigned and the fifth assigns them.
  t.world().first<control>()->alarm[control::kDeskAlarm] = 5;
  std::vector<int> desk_ids;
  t.world().each<desk>([&](desk& d) { desk_ids.push_back(d.id); });
  ASSERT_EQ(desk_ids.size(), 4u);
  t.run(4);
  EXPECT_EQ(t.game().ga_staff.num(0, staff::desk), -1) << "not before the fifth frame";
  t.run(1);
  // The link is kept on both sides and the two must agree: the staff row holds the desk's id, and
  // the desk's `owner` holds the staff row.
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(t.game().ga_staff.num(s, staff::desk), desk_ids[static_cast<std::size_t>(s)]);
    EXPECT_EQ(t.world().find_as<desk>(desk_ids[static_cast<std::size_t>(s)])->owner, s);
  }
  // The shed's successor has four desks, so staff rows 4 to 7 keep -1, the value for no desk.
  for (int s = 4; s < 8; ++s) EXPECT_EQ(t.game().ga_staff.num(s, staff::desk), -1) << "no desk left";
}

TEST(Control, EscapeAndBackspaceMarkTheGameAsOneToContinue) {
  for (int code : {kKeyEscape, kKeyBackspace}) {
    test::TestGame t;
    t.run(2);
    EXPECT_EQ(t.game().g.g_continue, 0);
    t.key(code);
    t.run(1);
    EXPECT_EQ(t.game().g.g_continue, 1) << code;
  }
  // A different key, in a fresh game, must leave the flag at 0; otherwise any key press could pass
  // the loop above.
  test::TestGame t;
  t.run(2);
  t.key(kKeyOne);
  t.run(1);
  EXPECT_EQ(t.game().g.g_continue, 0);
}

TEST(Control, MusicFollowsTheRoomAndTheSetting) {
  test::TestGame t;
  t.run(2);
  Audio& a = t.world().audio();
  const int shed = t.game().snd("snd_music06");
  EXPECT_TRUE(a.is_playing(shed));
  EXPECT_EQ(t.times_played("snd_music06"), 1);
  t.run(30);
  EXPECT_EQ(t.times_played("snd_music06"), 1) << "a playing track is not started again";

  t.game().g.g_setting_music = 0;
  t.run(1);
  EXPECT_FALSE(a.is_playing(shed)) << "off stops the track within one frame";
  t.game().g.g_setting_music = 1;
  t.run(1);
  EXPECT_TRUE(a.is_playing(shed));
  EXPECT_EQ(t.times_played("snd_music06"), 2) << "on starts it again from the beginning";

  t.world().goto_room("rm_03");
  // The handle of the shed's track is kept from before the move, so the test can see that the old
  // track stopped as well as that the new one started.
  t.run(2);
  EXPECT_FALSE(a.is_playing(shed));
  EXPECT_TRUE(a.is_playing(t.game().snd("snd_music07")));
}

TEST(Control, EndOfTheRunFreesTheFonts) {
  test::TestGame t;
  // The first test counts five fonts after one frame, so an empty list after `end_run` means they
  // were released, not that none had been loaded.
  t.run(1);
  t.world().end_run();
  EXPECT_TRUE(t.world().fonts().all().empty());
}

TEST(Control, SameSeedSameRun) {
  test::TestGame a(99), b(99);
  // Whatever random numbers the first five frames use, both games must have used equally many for
  // the next twenty to match.
  a.run(5);
  b.run(5);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(a.game().rng().irandom_range(0, 1000000), b.game().rng().irandom_range(0, 1000000));
}

}  // namespace
}  // namespace cf

namespace cf {
namespace {

TEST(Control, BuyingAMethodNeverPaysForItself) {
  test::TestGame t;
  t.run(2);
  Game& g = t.game();
  // 300 is above the floor of 250, so it stays as set until the purchase. Paying 200 leaves 100,
  // which the floor would raise to 500 in any frame where no close cross is open and there is no
  // staff.
  g.ga_player.set(player::money, 300);
  BBox b;
  ASSERT_TRUE(t.world().first<main>()->bbox(b));
  t.press(b.left + 2, b.top + 2);  // MENU
  t.run(2);
  t.press(70, 56);  // Hire
  t.run(2);
  t.press(116, 148 + 20);  // Posters, the second method ($200)
  // Each frame is checked on its own because the methods screen closes and the interview screen
  // opens in this stretch. A gap between their crosses, even of one frame, would refund the
  // purchase.
  for (int i = 0; i < 5; ++i) {
    t.run(1);
    EXPECT_EQ(g.money(), 100) << "frame " << i << " after the purchase";
  }
  EXPECT_TRUE(t.world().exists_named("hiring"));
}

}  // namespace
}  // namespace cf

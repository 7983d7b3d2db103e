/*
 * Checks who passes outside each office, where they start, how fast they move and what a pause
 * stops. Each test builds a Street, a test game already moved to one room, and spawns passers-by
 * through generate_random_fun, create_bird or create_cloud. Where exact positions and speeds
 * matter, ScriptedRolls stands in for chance, so the expected numbers depend on the order in which
 * the rolls are asked for. Timing is counted in frames from the spawning call.
 */
#include "ambience/street_life.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/test_game.h"
#include "ui/widgets.h"

namespace cf {
namespace {

struct Street : test::TestGame {
  explicit Street(const char* room = "rm_00") {
    run(2);
    world().goto_room(room);
    run(1);
  }
  template <typename T>
  int count() {
    return world().count<T>();
  }
};

// Rolls taken from a script, with the ranges they were asked for.
struct ScriptedRolls {
  std::deque<int> values;
  std::vector<std::pair<int, int>> asked;
  StreetRoll fn() {
    // The function holds a pointer to this object, so the script must outlive it. Each call takes
    // one value from the front, and the deque must not run dry: front() on an empty one is
    // undefined.
    return [this](int a, int b) {
      asked.emplace_back(a, b);
      const int v = values.front();
      values.pop_front();
      return v;
    };
  }
};

TEST(StreetLife, WhatPassesDependsOnTheOfficeAndTheSecondOfficeGetsNothing) {
  struct Case {
    const char* room;
    int men, clouds;
    bool birds;
  };
  for (const Case& c : {Case{"rm_00", 1, 0, false}, Case{"rm_01", 0, 0, false}, Case{"rm_02", 0, 0, true},
                        Case{"rm_03", 0, 1, false}}) {
    Street t(c.room);
    for (int i = 0; i < 20; ++i) generate_random_fun(t.game());
    const int n = 20;
    EXPECT_EQ(t.count<manWithDog>(), c.men * n) << c.room;
    EXPECT_EQ(t.count<cloud>(), c.clouds * n) << c.room;
    // A flock has one to five birds, so twenty calls give between 20 and 100 of them rather than
    // an exact number.
    EXPECT_EQ(t.count<bird>() >= n, c.birds) << c.room;
    EXPECT_LE(t.count<bird>(), 5 * n) << c.room;
  }
  Street t("rm_00");
  generate_random_fun(t.game());
  const manWithDog& m = *t.world().first<manWithDog>();
  EXPECT_EQ(m.x, 263);
  EXPECT_EQ(m.y, 337);
}

TEST(StreetLife, TheManLooksAroundOnceAndLeavesThroughTheLeftEdge) {
  Street t;
  generate_random_fun(t.game());
  manWithDog& m = *t.world().first<manWithDog>();
  const int id = m.id;
  t.run(90);
  EXPECT_EQ(m.state, "LOOKING");
  EXPECT_EQ(m.sprite_index, t.game().spr("spr_manWithDog_look"));
  const double x = m.x;
  // He looks for 60 frames: at 90 + 59 = 149 he still stands, and the 150th sets him walking.
  t.run(59);
  EXPECT_EQ(m.x, x) << "he stands while he looks";
  t.run(1);
  EXPECT_EQ(m.state, "WALKING");
  EXPECT_TRUE(t.run_until([&] { return !t.world().exists(id); }, 300));
}

TEST(StreetLife, APauseStopsThePassersByButNotTheMansTimers) {
  Street t;
  Game& g = t.game();
  generate_random_fun(g);
  create_bird(g);
  create_cloud(g);
  hold_for_the_player(g, true);
  manWithDog& m = *t.world().first<manWithDog>();
  const bird& b = *t.world().first<bird>();
  const cloud& c = *t.world().first<cloud>();
  const double mx = m.x, bx = b.x, cx = c.x;
  // One frame more than the 90 + 60 his look takes, so both of his timers have run out before the
  // pause ends.
  t.run(151);
  EXPECT_EQ(m.x, mx);
  EXPECT_EQ(b.x, bx);
  EXPECT_EQ(c.x, cx);
  EXPECT_EQ(m.state, "WALKING") << "he looked around during the pause";
  hold_for_the_player(g, false);
  t.run(1);
  EXPECT_EQ(m.x, mx - 1) << "he walks on at once";
  EXPECT_EQ(b.x, bx + b.spd);
  EXPECT_EQ(c.x, cx - c.spd);
}

TEST(StreetLife, ACloudOfSizeTwoStartsTwiceThePicturesWidthBeyondTheRightEdge) {
  Street t("rm_03");
  Game& g = t.game();
  // In order: 10 moves the cloud below mid-height, 1 picks spr_cloud_01, 2 is the size, and the
  // last 2 gives a speed of 6.
  ScriptedRolls r{{10, 1, 2, 2}, {}};
  create_cloud(g, r.fn());
  EXPECT_EQ(r.asked, (std::vector<std::pair<int, int>>{{-50, 50}, {0, 1}, {1, 2}, {0, 2}}))
      << "the size is 1 or 2, never 0";
  const cloud& c = *t.world().first<cloud>();
  const Sprite* first = g.assets.sprites.get("spr_cloud_00");
  ASSERT_NE(first, nullptr);
  // The distance is measured on spr_cloud_00 although this cloud shows spr_cloud_01.
  EXPECT_EQ(c.x, t.world().room_width() + 2 * first->width);
  EXPECT_EQ(c.y, t.world().room_height() / 2 + 10);
  EXPECT_EQ(c.sprite_index, g.spr("spr_cloud_01"));
  EXPECT_EQ(c.image_xscale, 2);
  EXPECT_EQ(c.image_yscale, 2);
  EXPECT_EQ(c.spd, 6);
  EXPECT_GT(c.depth, 1000) << "behind the office picture";
  EXPECT_LT(c.depth, 2000) << "in front of the sky";
}

TEST(StreetLife, AFlockFliesFromTheLeftEdgeAtItsBirdsOwnSpeeds) {
  Street t("rm_02");
  Game& g = t.game();
  // Two birds: picture, offset and speed each.
  ScriptedRolls r{{1, 3, -30, 0, 0, 30, 4}, {}};
  create_bird(g, r.fn());
  std::vector<const bird*> flock;
  t.world().each<bird>([&](const bird& b) { flock.push_back(&b); });
  ASSERT_EQ(flock.size(), 2u);
  EXPECT_EQ(flock[0]->sprite_index, g.spr("spr_bird_03"));
  EXPECT_EQ(flock[0]->x, 0);
  EXPECT_EQ(flock[0]->y, 192 - 30);
  EXPECT_EQ(flock[0]->spd, 3);
  EXPECT_EQ(flock[1]->sprite_index, g.spr("spr_bird_00"));
  EXPECT_EQ(flock[1]->y, 192 + 30);
  EXPECT_EQ(flock[1]->spd, 9);
  const int id = flock[1]->id;
  EXPECT_TRUE(t.run_until([&] { return !t.world().exists(id); }, 40)) << "gone once past the right edge";
}

}  // namespace
}  // namespace cf

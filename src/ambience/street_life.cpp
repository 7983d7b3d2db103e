/*
 * Picks a passer-by from the current office picture's frame, creates it at its starting place, and
 * from then on the instance looks after itself. The creators settle picture, place and speed once,
 * drawing on a roll function that defaults to the game's own generator. After that each draw_step
 * moves its instance by spd unless the game is paused, and destroys it once x has crossed the far
 * edge, so nothing here keeps a list of passers-by.
 */
#include "ambience/street_life.h"

#include <array>

#include "floor/decor.h"
#include "model/game.h"
#include "model/office_floor.h"
#include "platform/canvas.h"
#include "ui/depths.h"

namespace cf {

namespace {

constexpr std::array<const char*, 4> kBirds{"spr_bird_00", "spr_bird_01", "spr_bird_02", "spr_bird_03"};
constexpr std::array<const char*, 2> kClouds{"spr_cloud_00", "spr_cloud_01"};

// A flock: one to five birds, each up to 30 pixels off the middle of the room, at 3 to 9 pixels
// a frame in steps of 1.5.
constexpr int kMostExtraBirds = 4;
constexpr int kBirdSpread = 30;
constexpr int kBirdSpeedSteps = 4;
// The roll is added to the slowest step before multiplying: (0 + 2) * 1.5 = 3 and (4 + 2) * 1.5 =
// 9.
constexpr double kBirdSlowest = 2, kBirdSpeedStep = 1.5;

// A cloud: up to 50 pixels off the middle, of size 1 or 2 (a size of 0.5 would round to 0 and
// be unseen, so the smallest is 1), at 2, 4 or 6 pixels a frame.
constexpr int kCloudSpread = 50;
constexpr int kCloudSmallest = 1, kCloudLargest = 2;
constexpr int kCloudSpeedSteps = 2;
constexpr double kCloudSpeedStep = 2;

// The roll holds the game by reference, so it must not outlive it.
StreetRoll game_roll(Game& g) {
  return [&g](int a, int b) { return g.rng().irandom_range(a, b); };
}

}  // namespace

void generate_random_fun(Game& g) {
  const room_1* picture = g.world.first<room_1>();
  if (!picture) return;
  const int office = static_cast<int>(picture->image_index);
  // The frame is checked before it is used as a row of the office table; one outside the table
  // brings no passer-by.
  if (office < 0 || office >= office::kRows) return;
  switch (office_floor_of(office).passer) {
    case Passer::man_with_dog:
      g.world.create<manWithDog>(manWithDog::kStartX, manWithDog::kStartY);
      break;
    case Passer::nothing:
      break;
    case Passer::birds:
      create_bird(g);
      break;
    case Passer::cloud:
      create_cloud(g);
      break;
  }
}

void create_bird(Game& g) { create_bird(g, game_roll(g)); }

// Rolls are taken in a fixed order: the count, then picture, offset and speed for each bird. A
// scripted roll relies on that order, and changing it changes what a seeded game draws.
void create_bird(Game& g, const StreetRoll& roll) {
  const int n = roll(0, kMostExtraBirds) + 1;
  for (int i = 0; i < n; ++i) {
    const int pic = roll(0, static_cast<int>(kBirds.size()) - 1);
    const int offset = roll(-kBirdSpread, kBirdSpread);
    bird& b = g.world.create<bird>(0, g.world.room_height() / 2.0 + offset);
    b.sprite_index = g.spr(kBirds[static_cast<std::size_t>(pic)]);
    b.spd = (roll(0, kBirdSpeedSteps) + kBirdSlowest) * kBirdSpeedStep;
  }
}

void create_cloud(Game& g) { create_cloud(g, game_roll(g)); }

// The rolls come in the order offset, picture, size, speed.
void create_cloud(Game& g, const StreetRoll& roll) {
  const int offset = roll(-kCloudSpread, kCloudSpread);
  const int pic = roll(0, static_cast<int>(kClouds.size()) - 1);
  const int size = roll(kCloudSmallest, kCloudLargest);
  const Sprite* first = g.assets.sprites.get("spr_cloud_00");
  const double w = first ? first->width : 0;
  // Starts beyond the right edge by the scaled width: a picture 100 wide at size 2 starts 200
  // pixels out. Without the sprite it starts at the edge itself.
  cloud& c = g.world.create<cloud>(g.world.room_width() + w * size, g.world.room_height() / 2.0 + offset);
  c.sprite_index = g.spr(kClouds[static_cast<std::size_t>(pic)]);
  c.size = size;
  c.spd = (roll(0, kCloudSpeedSteps) + 1) * kCloudSpeedStep;
  c.image_xscale *= size;
  c.image_yscale *= size;
}

// The man with his dog.
manWithDog::manWithDog() : GameInstance(kType) {}

void manWithDog::on_create() {
  state = "WALKING";
  sprite_index = game().spr("spr_manWithDog");
  image_speed = BASE_IMAGE_SPEED;
  alarm[kLookAlarm] = kWalkFrames;
}

// His timers are not frozen by a pause: only his walking stops.
void manWithDog::on_alarm(int n) {
  Game& g = game();
  if (n == kLookAlarm) {
    state = "LOOKING";
    set_sprite(g.spr("spr_manWithDog_look"));
    image_speed = kLookAnimation;
    alarm[kWalkOnAlarm] = kLookFrames;
  } else if (n == kWalkOnAlarm) {
    state = "WALKING";
    set_sprite(g.spr("spr_manWithDog"));
    image_speed = BASE_IMAGE_SPEED;
  }
}

void manWithDog::draw_step() {
  set_depth(*this);
  Game& g = game();
  if (!g.paused() && state == "WALKING") x -= spd;
  if (x < 0) g.world.destroy(*this);
}

void manWithDog::dump_fields(FieldSink& out) const {
  out.field("state", state);
  out.field("spd", spd);
  out.field("BASE_IMAGE_SPEED", BASE_IMAGE_SPEED);
}

// Birds.
bird::bird() : GameInstance(kType) {
  image_speed = kFlap;
  depth = depths::kSkyPass;
}

void bird::draw_step() {
  Game& g = game();
  if (!g.paused()) x += spd;
  if (x > g.world.room_width()) g.world.destroy(*this);
}

void bird::dump_fields(FieldSink& out) const { out.field("spd", spd); }

// Clouds.
cloud::cloud() : GameInstance(kType) {
  image_speed = 0;
  depth = depths::kSkyPass;
}

void cloud::draw_step() {
  Game& g = game();
  if (!g.paused()) x -= spd;
  if (x < 0) g.world.destroy(*this);
}

void cloud::dump_fields(FieldSink& out) const {
  out.field("spd", spd);
  out.field("size", size);
}

}  // namespace cf

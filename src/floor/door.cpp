/*
 * Shows the office door closed, open or, at the station, as an animated hatch. open() swaps the
 * sprite and starts alarm 0, which puts the closed door back. The position is set again at each
 * step from the current office.
 */
#include "floor/door.h"

#include "floor/office_layout.h"
#include "model/company.h"
#include "ui/depths.h"

namespace cf {

namespace {
constexpr double kHatchSpeed = 0.2;  // images per frame
}  // namespace

door::door() : GameInstance(kType) {
  image_speed = 0;
  depth = depths::kDoor;
}

void door::on_create() {
  sprite_index = game().spr("spr_door");
  image_index = current_office(game());
}

void door::begin_step() {
  x = kDoorX;
  y = door_y(current_office(game()));
}

void door::step() {
  // The hatch stays open on its last picture until it closes.
  const Sprite* s = sprite();
  // Looks one advance ahead so the hatch stops before its animation can wrap. With 10 frames at
  // 0.2, an index of 8.8 would reach 9, so it is pinned to 9.
  if (s && sprite_index == game().spr("spr_door_final") && image_speed > 0 &&
      image_index + image_speed >= s->frame_count() - 1) {
    image_index = s->frame_count() - 1;
    image_speed = 0;
  }
}

void door::open() {
  Game& g = game();
  const int here = current_office(g);
  if (here == office::kStation) {
    if (sprite_index != g.spr("spr_door_final")) {
      sprite_index = g.spr("spr_door_final");
      image_index = 0;
    }
    image_speed = kHatchSpeed;
  } else {
    sprite_index = g.spr("spr_door_open");
    image_index = here;
  }
  // Opening again while open restarts the full wait.
  alarm[0] = kCloseAfter;
}

void door::on_alarm(int n) {
  if (n != 0) return;
  sprite_index = game().spr("spr_door");
  image_speed = 0;
  image_index = current_office(game());
}

void open_the_door(Game& g) {
  if (door* d = g.world.first<door>()) d->open();
}

void door_position(const Game& g, double& x, double& y) {
  if (const door* d = g.world.first<door>()) {
    x = d->x;
    y = d->y;
    return;
  }
  x = kDoorX;
  y = door_y(current_office(g));
}

}  // namespace cf

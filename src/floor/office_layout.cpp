/*
 * Fills an office room from its table row and answers which office the room is. The decor's frame
 * is set right after creation, so it overrides what on_create left there.
 */
#include "floor/office_layout.h"

#include "floor/decor.h"
#include "floor/desk.h"
#include "floor/door.h"
#include "model/company.h"
#include "model/game.h"

namespace cf {

namespace {
// Keeps door_y inside the table: -1 gives row 0, and kRows gives kRows - 1. build_office_layout
// passes its office on without this clamp.
int clamp_office(int office) { return office < 0 ? 0 : office >= office::kRows ? office::kRows - 1 : office; }
}  // namespace

double door_y(int office) { return office_floor_of(clamp_office(office)).door_y; }

int current_office(const Game& g) {
  const int o = g.office_here();  // remembered until the room changes: asked every frame
  return o < 0 ? 0 : o;
}

void build_office_layout(Game& g, int office) {
  World& w = g.world;
  const OfficeFloor& floor = office_floor_of(office);
  w.create<room_sky>(0, 0).image_index = office;
  w.create<room_1>(0, 0).image_index = office;
  w.create<door>(kDoorX, floor.door_y);
  const int spr = g.spr("spr_desk");
  // A desk's on_create sets no sprite, so it must be given here; the other objects look up their
  // own.
  for (const Spot& p : floor.desks) w.create<desk>(p.x, p.y).sprite_index = spr;
  for (const DecorItem& d : floor.decor) {
    switch (d.kind) {
      case DecorKind::chair:
        w.create<chair>(d.x, d.y).image_index = office;
        break;
      case DecorKind::wall:
        w.create<wall>(d.x, d.y).image_index = office;
        break;
      case DecorKind::water_dispenser:
        w.create<water_dispenser>(d.x, d.y);
        break;
      case DecorKind::space_rocket:
        w.create<space_rocket>(d.x, d.y);
        break;
    }
  }
}

}  // namespace cf

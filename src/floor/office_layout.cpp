#include "floor/office_layout.h"

#include <array>
#include <span>

#include "core/game.h"
#include "floor/desk.h"

namespace cf {

namespace {

struct Point {
  double x, y;
};

// Desk positions, front row first, left to right.
constexpr std::array<Point, 2> kShedDesks{{{88, 210}, {152, 210}}};
constexpr std::array<Point, 4> kOfficeDesks{{{72, 200}, {168, 200}, {72, 260}, {168, 260}}};
constexpr std::array<Point, 6> kLuxuryDesks{
    {{56, 200}, {128, 200}, {200, 200}, {56, 260}, {128, 260}, {200, 260}}};
constexpr std::array<Point, 8> kStationDesks{
    {{48, 200}, {104, 200}, {160, 200}, {216, 200}, {48, 260}, {104, 260}, {160, 260}, {216, 260}}};

std::span<const Point> desks_of(int office) {
  switch (office) {
    case 0:
      return kShedDesks;
    case 1:
      return kOfficeDesks;
    case 2:
      return kLuxuryDesks;
    default:
      return kStationDesks;
  }
}

constexpr std::array<Rgb, 4> kBackgrounds{{{94, 62, 40}, {70, 78, 92}, {82, 56, 74}, {18, 20, 40}}};

}  // namespace

void build_office_layout(Game& g, int office) {
  const int spr = g.spr("spr_desk");
  for (const Point& p : desks_of(office)) {
    desk& d = g.world.create<desk>(p.x, p.y);
    d.sprite_index = spr;
  }
}

Rgb office_background(int office) {
  return kBackgrounds[static_cast<std::size_t>(office < 0 ? 0 : office > 3 ? 3 : office)];
}

}  // namespace cf

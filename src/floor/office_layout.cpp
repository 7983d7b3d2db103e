/*
 * Holds the fixed coordinates of the four offices and builds a room from them. build_office_layout
 * takes an office number and creates the backdrops, the door, the desks and the decor, while
 * current_office derives the number from the room's name for code that runs later. The tables are
 * constant, so a change of layout is a change of numbers here.
 */
#include "floor/office_layout.h"

#include <array>
#include <span>
#include <string_view>

#include "floor/decor.h"
#include "floor/desk.h"
#include "floor/door.h"
#include "model/company.h"
#include "model/game.h"

namespace cf {

namespace {

struct Point {
  double x, y;
};

// Desks, back row first, left to right.
constexpr std::array<Point, 2> kShedDesks{{{80, 205}, {176, 205}}};
constexpr std::array<Point, 4> kOfficeDesks{{{72, 200}, {184, 200}, {72, 255}, {184, 255}}};
constexpr std::array<Point, 6> kLuxuryDesks{
    {{56, 180}, {128, 180}, {200, 180}, {56, 245}, {128, 245}, {200, 245}}};
constexpr std::array<Point, 8> kStationDesks{
    {{44, 195}, {100, 195}, {156, 195}, {212, 195}, {44, 255}, {100, 255}, {156, 255}, {212, 255}}};

// Indexed by office, like the backgrounds below; a further office needs an entry in both and a
// wider clamp_office.
constexpr std::array<double, 4> kDoorY{151, 151, 116, 136};

// The decor of each office: what stands where.
enum class Decor { chair, wall, water_dispenser, space_rocket };
struct DecorItem {
  Decor kind;
  double x, y;
};
constexpr std::array<DecorItem, 2> kShedDecor{{{Decor::chair, 232, 280}, {Decor::wall, 30, 200}}};
constexpr std::array<DecorItem, 4> kOfficeDecor{{{Decor::water_dispenser, 226, 160},
                                                 {Decor::wall, 128, 212},
                                                 {Decor::wall, 128, 267},
                                                 {Decor::chair, 30, 180}}};
constexpr std::array<DecorItem, 3> kLuxuryDecor{
    {{Decor::water_dispenser, 214, 150}, {Decor::chair, 46, 150}, {Decor::chair, 216, 288}}};
constexpr std::array<DecorItem, 3> kStationDecor{
    {{Decor::space_rocket, 224, 160}, {Decor::wall, 72, 207}, {Decor::wall, 184, 207}}};

// Office 3 has no case of its own: it takes the default, as in decor_of.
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

std::span<const DecorItem> decor_of(int office) {
  switch (office) {
    case 0:
      return kShedDecor;
    case 1:
      return kOfficeDecor;
    case 2:
      return kLuxuryDecor;
    default:
      return kStationDecor;
  }
}

constexpr std::array<Rgb, 4> kBackgrounds{{{94, 62, 40}, {70, 78, 92}, {82, 56, 74}, {18, 20, 40}}};

// Limits the number to 0..3, so -1 gives 0 and 7 gives 3. The arrays are indexed after a cast to
// an unsigned type, where a negative number would become a huge index.
int clamp_office(int office) { return office < 0 ? 0 : office > 3 ? 3 : office; }

}  // namespace

double door_y(int office) { return kDoorY[static_cast<std::size_t>(clamp_office(office))]; }

// A negative result from office_of_room means no office, and becomes 0 so that callers can use the
// number as a frame or an index.
int current_office(const Game& g) {
  const int o = office_of_room(g.world.room_name());
  return o < 0 ? 0 : o;
}

void build_office_layout(Game& g, int office) {
  World& w = g.world;
  w.create<room_sky>(0, 0).image_index = office;
  w.create<room_1>(0, 0).image_index = office;
  w.create<door>(kDoorX, door_y(office));
  const int spr = g.spr("spr_desk");
  // Creation follows the table, back row first, and the desk assignment takes desks in that order,
  // so reordering an array would change who sits where.
  for (const Point& p : desks_of(office)) w.create<desk>(p.x, p.y).sprite_index = spr;
  for (const DecorItem& d : decor_of(office)) {
    // Chairs and partitions have a frame per office and get it here. The dispenser and the rocket
    // get none, because their frames are their animation.
    switch (d.kind) {
      case Decor::chair:
        w.create<chair>(d.x, d.y).image_index = office;
        break;
      case Decor::wall:
        w.create<wall>(d.x, d.y).image_index = office;
        break;
      case Decor::water_dispenser:
        w.create<water_dispenser>(d.x, d.y);
        break;
      case Decor::space_rocket:
        w.create<space_rocket>(d.x, d.y);
        break;
    }
  }
}

Rgb office_background(int office) { return kBackgrounds[static_cast<std::size_t>(clamp_office(office))]; }

}  // namespace cf

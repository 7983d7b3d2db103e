#pragma once
// What stands on each office's floor and what passes it, one row per office of the office table:
// the desks (in the order the desk assignment takes them), the door, the colour behind the room,
// the decor, and who walks, flies or drifts past outside. An office's look is its row of
// kOfficeLooks (content/office_looks.h): every office sprite holds one frame per row, in this order.

#include <array>
#include <span>

#include "content/office_looks.h"
#include "model/company.h"
#include "platform/image.h"

namespace cf {

struct Spot {
  double x, y;
};

// What stands on a floor besides the desks and the door.
enum class DecorKind { chair, wall, water_dispenser, space_rocket };
struct DecorItem {
  DecorKind kind;
  double x, y;
};

// What the weekly street-life roll sends past an office.
enum class Passer { man_with_dog, nothing, birds, cloud };

struct OfficeFloor {
  std::span<const Spot> desks;
  double door_y;  // the door's base line: where an agent's feet stand in the doorway
  Rgb background;
  std::span<const DecorItem> decor;
  Passer passer;
};

// Every office's door stands at the same x; only its base line moves with the back wall.
inline constexpr double kDoorX = 120;

namespace office_floor {

// Desks, back row first, left to right.
inline constexpr std::array<Spot, 2> kShedDesks{{{80, 205}, {176, 205}}};
inline constexpr std::array<Spot, 4> kOfficeDesks{{{72, 200}, {184, 200}, {72, 255}, {184, 255}}};
inline constexpr std::array<Spot, 6> kLuxuryDesks{
    {{56, 180}, {128, 180}, {200, 180}, {56, 245}, {128, 245}, {200, 245}}};
inline constexpr std::array<Spot, 8> kStationDesks{
    {{44, 195}, {100, 195}, {156, 195}, {212, 195}, {44, 255}, {100, 255}, {156, 255}, {212, 255}}};

inline constexpr std::array<DecorItem, 2> kShedDecor{{
    {DecorKind::chair, 232, 280},
    {DecorKind::wall, 30, 200},
}};
inline constexpr std::array<DecorItem, 4> kOfficeDecor{{
    {DecorKind::water_dispenser, 226, 160},
    {DecorKind::wall, 128, 212},
    {DecorKind::wall, 128, 267},
    {DecorKind::chair, 30, 180},
}};
inline constexpr std::array<DecorItem, 3> kLuxuryDecor{{
    {DecorKind::water_dispenser, 214, 150},
    {DecorKind::chair, 46, 150},
    {DecorKind::chair, 216, 288},
}};
inline constexpr std::array<DecorItem, 3> kStationDecor{{
    {DecorKind::space_rocket, 224, 160},
    {DecorKind::wall, 72, 207},
    {DecorKind::wall, 184, 207},
}};

}  // namespace office_floor

// clang-format off
inline constexpr std::array<OfficeFloor, office::kRows> kOfficeFloors{{
    // 0: the garden shed
    {.desks = office_floor::kShedDesks, .door_y = 151, .background = {94, 62, 40}, .decor = office_floor::kShedDecor, .passer = Passer::man_with_dog},
    // 1: the office
    {.desks = office_floor::kOfficeDesks, .door_y = 151, .background = {70, 78, 92}, .decor = office_floor::kOfficeDecor, .passer = Passer::nothing},
    // 2: the luxury office
    {.desks = office_floor::kLuxuryDesks, .door_y = 116, .background = {82, 56, 74}, .decor = office_floor::kLuxuryDecor, .passer = Passer::birds},
    // 3: the space station
    {.desks = office_floor::kStationDesks, .door_y = 136, .background = {18, 20, 40}, .decor = office_floor::kStationDecor, .passer = Passer::cloud},
}};
// clang-format on

// The first office whose desk list is not as long as its desk count in the office table, or -1.
constexpr int office_with_wrong_desks() {
  for (int i = 0; i < office::kRows; ++i)
    if (static_cast<int>(kOfficeFloors[static_cast<std::size_t>(i)].desks.size()) != office_info(i).desks)
      return i;
  return -1;
}
static_assert(office_with_wrong_desks() == -1, "every office has as many desk places as its desk count");

// The office art draws one look per office, and each door stands where its room's back wall meets
// the floor.
static_assert(office::kOfficeLooks.size() == kOfficeFloors.size(), "every office has its look");
constexpr int office_with_a_floating_door() {
  for (std::size_t i = 0; i < kOfficeFloors.size(); ++i)
    if (kOfficeFloors[i].door_y != office::kOfficeLooks[i].wall_base) return static_cast<int>(i);
  return -1;
}
static_assert(office_with_a_floating_door() == -1, "every door stands on its room's back wall");

constexpr const OfficeFloor& office_floor_of(int row) { return kOfficeFloors[static_cast<std::size_t>(row)]; }

}  // namespace cf

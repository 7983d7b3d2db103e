#include "core/rooms.h"

#include <array>
#include <string>

#include "calendar/campaign.h"
#include "core/ad_control.h"
#include "core/control.h"
#include "core/game.h"
#include "floor/office_layout.h"
#include "frontend/title_screen.h"

namespace cf {

namespace {
constexpr std::array<std::string_view, 4> kOfficeRooms{"rm_00", "rm_01", "rm_02", "rm_03"};
constexpr std::array<int, 4> kMaxStaff{2, 4, 6, 8};
constexpr double kAdControlX = 32;
constexpr double kAdControlY = 0;
}  // namespace

int office_of_room(std::string_view room) {
  for (std::size_t i = 0; i < kOfficeRooms.size(); ++i)
    if (kOfficeRooms[i] == room) return static_cast<int>(i);
  return -1;
}

void add_rooms(Game& g) {
  Room title;
  title.name = std::string(kFirstRoom);
  title.width = kRoomWidth;
  title.height = kRoomHeight;
  title.start = [&g](World& w) {
    if (!w.exists<control>()) w.create<control>(0, 0);
    // The clock reads the catalogue, which the controller has just built.
    if (!w.exists<campaign>()) w.create<campaign>(0, 0);
    start_title_screen(g);
    w.goto_room(kOfficeRooms[0]);
  };
  g.world.add_room(std::move(title));

  for (std::size_t i = 0; i < kOfficeRooms.size(); ++i) {
    Room r;
    r.name = std::string(kOfficeRooms[i]);
    r.width = kRoomWidth;
    r.height = kRoomHeight;
    r.background = office_background(static_cast<int>(i));
    r.start = [&g, i](World& w) {
      build_office_layout(g, static_cast<int>(i));
      g.g.maxStaff = kMaxStaff[i];
      if (!w.exists<ad_control>()) w.create<ad_control>(kAdControlX, kAdControlY);
    };
    g.world.add_room(std::move(r));
  }
}

}  // namespace cf

/*
 * Registers a title room and one room per office row with the world. Each room carries a start
 * function that builds what it needs on entry. The title's start makes the lasting controllers,
 * prepares the title screen and then asks for the first office's room.
 */
#include "core/rooms.h"

#include <array>
#include <string>

#include "calendar/campaign.h"
#include "core/ad_control.h"
#include "core/company.h"
#include "core/control.h"
#include "core/game.h"
#include "floor/office_layout.h"
#include "frontend/title_screen.h"

namespace cf {

namespace {
constexpr double kAdControlX = 32;
constexpr double kAdControlY = 0;
}  // namespace

void add_rooms(Game& g) {
  Room title;
  title.name = std::string(kFirstRoom);
  title.width = kRoomWidth;
  title.height = kRoomHeight;
  title.start = [&g](World& w) {
    // The guard keeps a second start of this room from making another controller. It has to come
    // before the campaign, which reads what it built.
    if (!w.exists<control>()) w.create<control>(0, 0);
    // The clock reads the catalogue, which the controller has just built.
    if (!w.exists<campaign>()) w.create<campaign>(0, 0);
    start_title_screen(g);
    w.goto_room(office_info(office::kFirst).room);
  };
  g.world.add_room(std::move(title));

  for (int i = 0; i < office::kRows; ++i) {
    Room r;
    r.name = std::string(office_info(i).room);
    r.width = kRoomWidth;
    r.height = kRoomHeight;
    r.background = office_background(i);
    // The row is captured by value because the loop variable is gone when the room starts; the
    // game is held by reference and must outlive its rooms.
    r.start = [&g, i](World& w) {
      build_office_layout(g, i);
      g.g.maxStaff = office_info(i).desks;  // as many agents as the office has desks
      if (!w.exists<ad_control>()) w.create<ad_control>(kAdControlX, kAdControlY);
    };
    g.world.add_room(std::move(r));
  }
}

}  // namespace cf

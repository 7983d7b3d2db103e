/*
 * Builds the world's rooms, one for the title and one for each office row, and fills in the hooks
 * through which other code starts a new company, binds desks, leaves the game and hears the
 * calendar turn. Each room carries a start function that holds the Game by reference, so the Game
 * must outlive them. The title room's start creates the controller and the clock and then asks for
 * the first office.
 */
#include "game/rooms.h"

#include <array>
#include <string>

#include "calendar/campaign.h"
#include "floor/office_layout.h"
#include "frontend/title_screen.h"
#include "game/ad_control.h"
#include "game/calendar_events.h"
#include "game/control.h"
#include "game/new_game.h"
#include "game/quit.h"
#include "model/company.h"
#include "model/game.h"
#include "model/office_floor.h"
#include "ui/pointer.h"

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
    r.background = office_floor_of(i).background;
    // The row is copied into the function, because the loop variable is gone by the time the room
    // starts.
    r.start = [&g, i](World& w) {
      build_office_layout(g, i);
      g.g.maxStaff = office_info(i).desks;  // as many agents as the office has desks
      // This object is persistent, so without the check each change of office would add another.
      if (!w.exists<ad_control>()) w.create<ad_control>(kAdControlX, kAdControlY);
    };
    g.world.add_room(std::move(r));
  }
}

void start_game(Game& g) {
  add_rooms(g);
  g.assembly.new_game = [](Game& game) { new_game_reset(game); };
  g.assembly.bind_desks = [](Game& game, int frames) {
    if (control* c = game.world.first<control>()) c->alarm[control::kDeskAlarm] = frames;
  };
  g.assembly.leave = [](Game& game) { leave_the_game(game); };
  g.assembly.week_turned = week_turned;
  g.assembly.month_turned = month_turned;
  install_pointer_hooks(g);
  // Comes last, so that the rooms and hooks are in place before a room's start can run.
  g.world.start(kFirstRoom);
}

}  // namespace cf

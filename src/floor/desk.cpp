/*
 * Keeps a desk's look in step with the office: a still frame per office, or the animated space
 * sprite at the station. The owner and occupied values are set from outside, and occupied feeds
 * the choice of frame.
 */
#include "floor/desk.h"

#include "model/company.h"
#include "platform/canvas.h"
#include "ui/depths.h"

namespace cf {

namespace {
constexpr double kSpaceDeskSpeed = 0.2;  // images per frame
bool in_space_station(const Game& g) { return g.office_here() == office::kStation; }
}  // namespace

void desk::on_create() {
  image_speed = 0;
  occupied = 0;
  owner = kNoInstance;
  alarm[0] = 1;
}

void desk::on_alarm(int n) {
  // A frame after it stands, the desk takes the look of the company's office.
  if (n == 0 && tables_built(game())) image_index = game().ga_player.num(player::office);
}

void desk::begin_step() {
  Game& g = game();
  if (!in_space_station(g)) return;
  const int space = g.spr("spr_desk_space");
  if (sprite_index != space) {
    sprite_index = space;
    image_speed = kSpaceDeskSpeed;
  }
}

void desk::draw_step() {
  Game& g = game();
  depth = depths::kDesk;
  // The order matters: outside the station the office's frame replaces this one at once, so frame
  // 1 is held only at the station.
  if (occupied == 1) image_index = 1;
  if (!in_space_station(g)) image_index = g.ga_player.num(player::office);
}

void desk::draw(Canvas& canvas) const { draw_self(canvas); }

void desk::dump_fields(FieldSink& out) const {
  out.field("owner", owner);
  out.field("occupied", occupied);
}

}  // namespace cf

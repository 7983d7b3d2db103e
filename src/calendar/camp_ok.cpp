#include "calendar/camp_ok.h"

#include "floor/call.h"

namespace cf {

namespace {
constexpr double kOkInset = 6;  // pixels between the button and the foot of the panel
}  // namespace

void camp_ok::on_create() {
  sprite_index = game().spr("spr_camp_ok");
  // It comes to the front of its screen one frame after it is placed.
  alarm[0] = 1;
}

void camp_ok::on_alarm(int n) {
  if (n != 0) return;
  if (const Instance* o = owner_instance()) depth = o->depth - 1;
}

void camp_ok::on_press() {
  Game& g = game();
  snd_button(g);
  destroy_objects(g, owner);
}

camp_ok& place_camp_ok(Game& g, Instance& owner) {
  const Sprite* s = g.assets.sprites.get("spr_camp_ok");
  const double h = s ? s->height : 0;
  camp_ok& ok = g.world.create<camp_ok>(owner.x, owner.y + drawn_height(owner) / 2 - h / 2 - kOkInset);
  ok.owner = owner.id;
  return ok;
}

void end_all_calls(Game& g) { g.world.destroy_all<cx>(); }

}  // namespace cf

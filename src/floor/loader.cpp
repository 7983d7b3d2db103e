/*
 * Feeds waiting staff slots onto the floor one at a time. Each unpaused step finds the lowest slot
 * that is filled, has no agent and has its desk in this room. Once the interval has passed, an
 * agent for that slot is created at the door and a new interval is drawn. When no slot waits, an
 * alarm removes the loader.
 */
#include "floor/loader.h"

#include "floor/desk.h"
#include "floor/door.h"
#include "floor/worker.h"
#include "model/staff.h"

namespace cf {

void bring_agents_in(Game& g) {
  if (!g.world.exists<load_workers>()) g.world.create<load_workers>(0, 0);
}

void load_workers::step() {
  Game& g = game();
  if (g.paused()) return;
  int waiting = -1;
  // One at home counts as on the floor; a slot without a desk in this room stays away.
  for (int s = 0; s < staff::kSlots && waiting < 0; ++s)
    if (slot_filled(g.ga_staff, s) && !agent_of_slot(g, s) &&
        g.world.find_as<desk>(static_cast<int>(g.ga_staff.num(s, staff::desk))))
      waiting = s;
  if (waiting >= 0) {
    // The clock advances only while a slot is waiting, and a pause holds it.
    timer += 1;
    if (timer >= timeInterval) {
      double dx = 0, dy = 0;
      door_position(g, dx, dy);
      worker& w = g.world.create<worker>(dx, dy);
      w.state = kGoToDesk;
      w.num = waiting;
      w.alarm[0] = 1;
      w.move_speed = 1;
      w.countDownFrom = worker::kCountDownFrom;
      w.timer = worker::kCountDownFrom;
      w.agentCall = kNoInstance;
      w.sprite_index = static_cast<int>(g.ga_staff.num(waiting, staff::spr_walk_in));
      w.selected = -1;
      w.resting = 0;
      w.speak = 0;
      w.speechBubble = kNoInstance;
      w.desk_id = g.ga_staff.num(waiting, staff::desk);
      timer = 0;
      timeInterval = g.rng().irandom_range(kMinInterval, kMaxInterval);
    }
  } else if (removalAsked == 0) {
    // The flag makes this happen once; setting the alarm again on each step could keep putting the
    // removal off.
    removalAsked = 1;
    alarm[0] = 1;
  }
}

void load_workers::on_alarm(int n) {
  if (n == 0) game().world.destroy(*this);
}

void load_workers::dump_fields(FieldSink& out) const {
  out.field("timer", timer);
  out.field("timeInterval", timeInterval);
  out.field("removalAsked", removalAsked);
}

}  // namespace cf

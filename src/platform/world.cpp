#include "platform/world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace cf {

namespace {

// The twelve alarms, four at a time.
using Lanes = int __attribute__((vector_size(16)));
static_assert(kAlarmCount == 12);

bool any_lane_set(Lanes v) {
  std::uint64_t halves[2];
  std::memcpy(halves, &v, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// Every running alarm (above 0) counts down by one; the answer has a bit for each that reached 0.
// Most instances have none running, and every one is asked every frame.
std::uint16_t count_down(std::array<int, kAlarmCount>& alarm) {
  Lanes a, b, c;
  std::memcpy(&a, &alarm[0], sizeof a);
  std::memcpy(&b, &alarm[4], sizeof b);
  std::memcpy(&c, &alarm[8], sizeof c);
  const Lanes ra = a > 0, rb = b > 0, rc = c > 0;  // each lane all ones where one runs
  if (!any_lane_set(ra | rb | rc)) return 0;
  a += ra;  // a lane of all ones is -1
  b += rb;
  c += rc;
  std::memcpy(&alarm[0], &a, sizeof a);
  std::memcpy(&alarm[4], &b, sizeof b);
  std::memcpy(&alarm[8], &c, sizeof c);
  const Lanes da = ra & (a == 0), db = rb & (b == 0), dc = rc & (c == 0);
  if (!any_lane_set(da | db | dc)) return 0;
  std::uint16_t due = 0;
  for (int k = 0; k < 4; ++k) {
    if (da[k] != 0) due |= static_cast<std::uint16_t>(1U << k);
    if (db[k] != 0) due |= static_cast<std::uint16_t>(1U << (4 + k));
    if (dc[k] != 0) due |= static_cast<std::uint16_t>(1U << (8 + k));
  }
  return due;
}

// The drawing order: by depth, the largest first, then by creation (ids grow with it).
bool drawn_before(const Instance* a, const Instance* b) {
  return a->depth != b->depth ? a->depth > b->depth : a->id < b->id;
}

}  // namespace

World::World(Services services, std::uint64_t seed)
    : services_(services), random_(seed), canvas_(services.sprites, fonts_) {}

World::~World() = default;

void World::add_room(Room room) {
  for (auto& r : rooms_)
    if (r->name == room.name) {
      *r = std::move(room);
      return;
    }
  rooms_.push_back(std::make_unique<Room>(std::move(room)));
}

const Room* World::find_room(std::string_view name) const {
  for (const auto& r : rooms_)
    if (r->name == name) return r.get();
  return nullptr;
}

std::string_view World::room_name() const { return room_ ? std::string_view(room_->name) : ""; }

void World::start(std::string_view first_room) {
  if (const Room* r = find_room(first_room)) enter_room(*r);
}

void World::goto_room(std::string_view name) {
  if (!find_room(name)) return;
  pending_room_ = std::string(name);
  room_pending_ = true;
}

void World::enter_room(const Room& r) {
  // Leaving a room: every instance hears of it first (what it does then still belongs to the old
  // room), then its non-persistent instances go without their destruction handlers.
  if (room_) each_live_at_start([](Instance& i) { i.on_room_end(); });
  for (auto& p : instances_)
    if (p->alive_ && !p->persistent) mark_dead(*p);
  compact();
  room_ = &r;
  if (r.start) r.start(*this);
  for (Instance* p : live()) p->on_room_start();
}

void World::adopt(InstancePtr inst, double px, double py) {
  inst->world_ = this;
  inst->id = next_id_++;
  inst->x = inst->xstart = px;
  inst->y = inst->ystart = py;
  ++types_[inst->type_].live;
  const std::uint16_t h = inst->handlers_;
  if ((h & handler::begin_step) != 0) begin_steppers_.push_back(inst.get());
  if ((h & handler::step) != 0) steppers_.push_back(inst.get());
  if ((h & handler::end_step) != 0) end_steppers_.push_back(inst.get());
  if ((h & handler::collision) != 0) colliders_.push_back(inst.get());
  if (inst->game_marks != 0) marked_.push_back(inst.get());
  instances_.push_back(std::move(inst));
  // The lists of some of the instances grow with the list of all of them, never on a frame of
  // their own: a floor as busy as it has been asks nothing of the heap.
  // (The drawing order and the due alarms take their room at the start of their phases, which
  // walk them: nothing that runs in a phase moves them.)
  const std::size_t room = instances_.capacity();
  if (begin_steppers_.capacity() < room)
    for (auto* list : {&begin_steppers_, &steppers_, &end_steppers_, &colliders_, &marked_})
      list->reserve(room);
}

void World::destroy(Instance& inst) {
  // The destruction handler still sees the instance (an agent ending its call, the call then
  // reaching back to its agent); from the moment it returns the instance is gone.
  if (!inst.alive_ || inst.destroying_) return;
  inst.destroying_ = true;
  inst.on_destroy();
  mark_dead(inst);
}

void World::mark_dead(Instance& inst) {
  inst.alive_ = false;
  has_dead_ = true;
  TypeRecord& r = types_[inst.type_];
  --r.live;
  if (r.first == &inst) r.first = nullptr;
  Instance*& recent = found_[static_cast<std::size_t>(inst.id) % found_.size()];
  if (recent == &inst) recent = nullptr;
}

Instance* World::find_first(const TypeInfo& type, TypeRecord& r) const {
  for (const auto& p : instances_)
    if (p->alive_ && p->type_ == &type) {
      // A newer instance of the type never comes before this one, so it stays the first until it goes.
      r.first = p.get();
      return r.first;
    }
  return nullptr;
}

void World::destroy(int id) {
  if (Instance* i = find(id)) destroy(*i);
}

Instance* World::find_live(int id) const {
  // An id never given out (the rules' "no instance" among them) is told at once.
  if (id < kFirstInstanceId || id >= next_id_) return nullptr;
  // The rules ask after the same few (an agent's call, a call's agent) many times a frame.
  Instance*& recent = found_[static_cast<std::size_t>(id) % found_.size()];
  if (recent && recent->id == id) return recent;
  // Instances stay in creation order, so ids are sorted.
  auto it = std::lower_bound(instances_.begin(), instances_.end(), id,
                             [](const InstancePtr& p, int v) { return p->id < v; });
  if (it == instances_.end() || (*it)->id != id || !(*it)->alive_) return nullptr;
  recent = it->get();
  return recent;
}

std::vector<Instance*> World::live() {
  std::vector<Instance*> out;
  out.reserve(instances_.size());
  for (const auto& p : instances_)
    if (p->alive_) out.push_back(p.get());
  return out;
}

std::vector<const Instance*> World::live() const {
  std::vector<const Instance*> out;
  out.reserve(instances_.size());
  for (const auto& p : instances_)
    if (p->alive_) out.push_back(p.get());
  return out;
}

int World::held_input_layer() const {
  int layer = 0;
  for (const auto& p : instances_)
    if (p->alive_ && p->holds_input_layer()) layer = std::max(layer, p->input_layer());
  return layer;
}

int World::instance_count() const {
  int n = 0;
  for (const auto& p : instances_)
    if (p->alive_) ++n;
  return n;
}

void World::compact() {
  if (!has_dead_) return;
  const auto gone = [](const Instance* p) { return !p->alive_; };
  for (auto* list : {&draw_order_, &begin_steppers_, &steppers_, &end_steppers_, &colliders_, &marked_})
    std::erase_if(*list, gone);
  std::erase_if(instances_, [](const InstancePtr& p) { return !p->alive_; });
  has_dead_ = false;
}

void World::end_run() {
  if (ended_) return;
  ended_ = true;
  each_live_at_start([](Instance& i) { i.on_game_end(); });
}

void World::frame(bool record) {
  ++frame_;
  services_.audio.on_frame(frame_);
  canvas_.begin_frame(record);

  // 1. Begin step, with the game's reckoning at its place among them.
  bool reckoned = !reckoning_.run;
  const int reckon_at = reckoned || !reckoning_.place ? kNoInstance : reckoning_.place(*this);
  each_live_at_start_of(begin_steppers_, [&](Instance& i) {
    if (!reckoned && reckon_at != kNoInstance && i.id >= reckon_at) {
      reckoned = true;
      reckoning_.run(*this, reckon_at);
    }
    i.begin_step();
  });
  if (!reckoned) reckoning_.run(*this, reckon_at);

  // 2. Alarms: first every running alarm of every instance counts down, then the ones that
  // reached 0 run, instance by instance and alarm by alarm. So an alarm that a handler sets,
  // on its own instance or another, a lower number or a higher, starts counting in the next
  // frame and runs as many frames later as it was set to. A handler that sets a due alarm anew
  // before it ran replaces it, as any setting does.
  const std::size_t alarm_instances = instances_.size();
  due_alarms_.clear();
  due_alarms_.reserve(alarm_instances);  // room for all of them before the walk over them
  for (std::size_t k = 0; k < alarm_instances; ++k) {
    Instance& i = *instances_[k];
    if (!i.alive_) continue;
    if (const std::uint16_t due = count_down(i.alarm); due != 0) due_alarms_.emplace_back(k, due);
  }
  for (const auto& [k, due] : due_alarms_) {
    Instance& i = *instances_[k];
    for (int a = 0; a < kAlarmCount; ++a) {
      if (!i.alive_) break;
      int& al = i.alarm[static_cast<std::size_t>(a)];
      if ((due & (1U << a)) == 0 || al != 0) continue;
      al = -1;
      i.on_alarm(a);
    }
  }

  // 3. Input.
  std::vector<int> keys;
  keys.swap(pending_keys_);
  std::vector<std::pair<double, double>> presses;
  presses.swap(pending_presses_);
  std::vector<int> wheel;
  wheel.swap(pending_wheel_);
  std::vector<std::pair<double, double>> right_presses;
  right_presses.swap(pending_right_presses_);
  if (!keys.empty() || !presses.empty() || !wheel.empty() || !right_presses.empty()) {
    const std::vector<Instance*> present = live();
    for (int code : keys)
      for (Instance* i : present)
        if (i->alive_ && (i->handlers_ & handler::key) != 0) i->on_key(code);
    for (auto [px, py] : presses) {
      const int layer = held_input_layer();
      for (Instance* i : present) {
        BBox b;
        if (i->alive_ && (i->handlers_ & handler::press) != 0 && i->input_layer() >= layer && i->bbox(b) &&
            b.contains(px, py))
          i->on_press();
      }
      for (Instance* i : present)
        if (i->alive_ && (i->handlers_ & handler::global_press) != 0 && i->input_layer() >= layer)
          i->on_global_press();
    }
    for (int steps : wheel)
      if (pointer_hooks_.wheel) pointer_hooks_.wheel(*this, steps);
    for (auto [px, py] : right_presses)
      if (pointer_hooks_.right_press) pointer_hooks_.right_press(*this, px, py);
  }

  // 4. Step.
  each_live_at_start_of(steppers_, [](Instance& i) { i.step(); });

  // 5. Movement.
  each_live_at_start([](Instance& i) {
    if (i.speed != 0) {
      const double rad = i.direction * std::numbers::pi / 180.0;
      i.x += i.speed * std::cos(rad);
      i.y -= i.speed * std::sin(rad);
    }
  });

  // 6. Collisions.
  {
    const std::size_t n = instances_.size();
    const std::size_t colliders = colliders_.size();
    for (std::size_t a = 0; a < colliders; ++a) {
      Instance* self = colliders_[a];
      if (!self->alive_) continue;
      if (!self->wants_collisions()) continue;
      const auto& types = self->collision_types();
      if (types.empty()) continue;
      BBox sb;
      if (!self->bbox(sb)) continue;
      for (std::size_t b = 0; b < n && self->alive_; ++b) {
        Instance* other = instances_[b].get();
        if (other == self || !other->alive_) continue;
        if (std::find(types.begin(), types.end(), &other->type()) == types.end()) continue;
        BBox ob;
        if (other->bbox(ob) && sb.overlaps(ob)) {
          self->on_collision(*other);
          if (self->alive_) self->bbox(sb);  // the handler may have moved it
        }
      }
    }
  }

  // 7. End step, then animation.
  each_live_at_start_of(end_steppers_, [](Instance& i) { i.end_step(); });
  each_live_at_start([this](Instance& i) {
    if (i.image_speed == 0) return;
    i.image_index += i.image_speed;
    const Sprite* s = services_.sprites.get(i.sprite_index);
    if (s && s->frame_count() > 0) {
      const double n = s->frame_count();
      if (i.image_index >= n && i.image_index < 2 * n) {
        i.image_index -= n;  // one turn past the last image: exactly what the remainder below gives
      } else if (i.image_index >= n || i.image_index < 0) {
        i.image_index = std::fmod(i.image_index, n);
        if (i.image_index < 0) i.image_index += n;
      }
    }
  });

  // 8. Draw step, then draw, by depth then creation order: the order is taken once, for both.
  // The order is by depth, then by creation (so by id): one strict order, which any sort
  // reaches from any start. Started from last frame's order, less those gone or hidden since,
  // with those visible anew after it (in creation order), where most instances keep their
  // places, an insertion sort has little to do.
  draw_order_.reserve(instances_.size());  // room for all of them before the walk over them
  std::erase_if(draw_order_, [](Instance* p) {
    if (p->alive_ && p->visible) return false;
    p->in_draw_order_ = false;
    return true;
  });
  for (const auto& p : instances_)
    if (p->alive_ && p->visible && !p->in_draw_order_) {
      p->in_draw_order_ = true;
      draw_order_.push_back(p.get());
    }
  for (std::size_t k = 1; k < draw_order_.size(); ++k) {
    Instance* moving = draw_order_[k];
    std::size_t at = k;
    for (; at > 0 && drawn_before(moving, draw_order_[at - 1]); --at) draw_order_[at] = draw_order_[at - 1];
    draw_order_[at] = moving;
  }
  for (Instance* i : draw_order_)
    if (i->alive_ && (i->handlers_ & handler::draw_step) != 0) i->draw_step();
  if (record) {
    // Whatever an earlier frame's drawing left in the pen, or whether it drew at all, the drawing
    // of this one starts from the same pen.
    canvas_.reset_pen();
    for (const Instance* i : draw_order_)
      if (i->alive_) i->draw(canvas_);
    if (pointer_hooks_.draw_on_top) pointer_hooks_.draw_on_top(*this, canvas_);
  }

  // End of the frame: a room change, then the removed instances go.
  if (room_pending_) {
    room_pending_ = false;
    if (const Room* r = find_room(pending_room_)) enter_room(*r);
  }
  compact();
}

void World::draw_again() {
  canvas_.begin_frame(true);
  canvas_.reset_pen();
  // The same order as a frame's: by depth, then creation (ids grow with it).
  draw_scratch_.clear();
  for (const auto& p : instances_)
    if (p->alive_ && p->visible) draw_scratch_.push_back(p.get());
  std::sort(draw_scratch_.begin(), draw_scratch_.end(), drawn_before);
  for (const Instance* i : draw_scratch_) i->draw(canvas_);
  if (pointer_hooks_.draw_on_top) pointer_hooks_.draw_on_top(*this, canvas_);
}

}  // namespace cf

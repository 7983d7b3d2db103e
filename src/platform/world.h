#pragma once
// The world: the instances, the rooms and the frame loop.
//
// One frame, for all instances, in this order:
//   1. begin step
//   2. alarms: each alarm above 0 counts down by one; then each one that reached 0 is switched
//      off (-1) and its handler runs (which may set it again). An alarm set to n runs n frames
//      later wherever it is set, a handler of this phase included
//   3. input: the frame's key presses, then each left press: first to every instance whose
//      bounding box holds the point (creation order), then to every global-press handler; a
//      press reaches only the instances at or above the highest input layer held at the time;
//      then the wheel's turns and the right button's presses, which the game's hooks take
//   4. step   5. movement   6. collisions   7. end step, then animation
//   8. draw step, then draw: the visible instances are put in drawing order once, from the
//      largest depth to the smallest, equal depths in creation order. First each one's draw
//      step runs in that order: the rules that go with drawing (a clock that ticks as it is
//      shown, a pop-up that rises, a bubble that types) run there, so each draw sees what the
//      whole frame's rules made. Then each one still alive draws, in the same order (an instance
//      made during the draw step waits for the next frame, as in every phase). A draw is const:
//      it changes nothing but the canvas, whose pen starts every frame's drawing afresh. A frame
//      nobody will look at (recording off) runs its draw steps and skips the drawing, so a run
//      plays the same whether it draws every frame, some or none
// Each phase walks the instances alive when it begins: one created during a phase joins from
// the next phase, one destroyed is skipped from that moment. A room change asked for during
// the frame happens at its end: every instance's room-end handler runs, then the room's own
// instances go.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/ini_storage.h"
#include "platform/instance.h"
#include "platform/instance_pool.h"
#include "platform/pointer_map.h"
#include "platform/random.h"
#include "platform/sprites.h"

namespace cf {

class World;

// Where the player's pointer stands, in room pixels, for what only looks different under it (a lit
// button, a tooltip). No rule of the game reads it: a run plays the same wherever the pointer goes.
struct Pointer {
  bool in_room = false;
  double x = 0, y = 0;
  int still_ticks = 0;  // how long it has rested where it is, in 1/60 s
  // Half a second at rest, and what the pointer rests on says what it is.
  static constexpr int kRestTicks = 30;
  bool resting() const { return in_room && still_ticks >= kRestTicks; }
  bool operator==(const Pointer&) const = default;
};

// What the world asks of the game for the input no instance handles itself, and for the drawing
// over every instance: the wheel (steps: + toward the next page), the right button, and the
// tooltips. The game's assembly sets them; without them the world ignores the wheel and the right
// button.
struct PointerHooks {
  std::function<void(World&, int steps)> wheel;
  std::function<void(World&, double x, double y)> right_press;
  std::function<void(const World&, Canvas&)> draw_on_top;
};

struct BeginStepReckoning {
  std::function<int(const World&)> place;
  std::function<void(World&, int place)> run;
};

struct Room {
  std::string name;
  int width = 256;
  int height = 384;
  Rgb background{0, 0, 0};
  // Creates the room's layout (desks, door, decor) and runs its start code.
  std::function<void(World&)> start;
};

// What a world draws, plays and stores with. The sprites and sounds are built once and shared
// by every world of the process; each world makes its own fonts.
struct Services {
  const SpriteRegistry& sprites;
  const SoundRegistry& sounds;
  Audio& audio;
  IniStorage& storage;
  AdService& ads;
};

class World {
 public:
  World(Services services, std::uint64_t seed);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The game context that owns this world; the platform never looks inside it.
  void set_context(void* context) { context_ = context; }
  void* context() { return context_; }
  const void* context() const { return context_; }

  // Rooms.
  void add_room(Room room);
  void start(std::string_view first_room);  // enters the first room at once
  void goto_room(std::string_view name);    // takes effect at the end of the frame
  bool room_change_pending() const { return room_pending_; }
  const Room* room() const { return room_; }
  std::string_view room_name() const;
  int room_width() const { return room_ ? room_->width : 256; }
  int room_height() const { return room_ ? room_->height : 384; }
  const Room* find_room(std::string_view name) const;

  // Input for the next frame (room pixels for presses).
  void queue_key(int code) { pending_keys_.push_back(code); }
  void queue_press(double px, double py) { pending_presses_.emplace_back(px, py); }
  void queue_wheel(int steps) { pending_wheel_.push_back(steps); }
  void queue_right_press(double px, double py) { pending_right_presses_.emplace_back(px, py); }

  // The pointer, as the backend last saw it; it changes nothing but the drawing.
  void set_pointer(const Pointer& p) { pointer_ = p; }
  const Pointer& pointer() const { return pointer_; }
  void set_pointer_hooks(PointerHooks hooks) { pointer_hooks_ = std::move(hooks); }
  // A reckoning the game makes once a frame among the begin steps (its pause): `place` names,
  // before the begin steps, the instance at whose place it runs, just before the begin step of
  // the first instance from that id on (kNoInstance: after the last begin step); `run` makes it,
  // told the place it was given.
  void set_begin_step_reckoning(BeginStepReckoning r) { reckoning_ = std::move(r); }

  // Runs one frame. With record on, the instances draw and the canvas keeps what they draw; with
  // it off every rule runs all the same, draw steps included, and nothing is drawn.
  void frame(bool record = true);
  long long frame_count() const { return frame_; }
  // Draws the instances again as they stand, with no rule run and no frame counted: the pointer
  // moved while no frame ran (the window paused), and what lies under it looks different now.
  void draw_again();

  // Instances.
  template <typename T, typename... Args>
  T& create(double px, double py, Args&&... args) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    void* block = pool_.take(sizeof(T));
    T* made = nullptr;
    try {
      made = new (block) T(std::forward<Args>(args)...);
    } catch (...) {
      pool_.give_back(block, sizeof(T));
      throw;
    }
    T& ref = *made;
    ref.handlers_ = handlers_of<T>();
    adopt(InstancePtr(made, InstanceRecycler{&pool_, sizeof(T)}), px, py);
    ref.on_create();
    return ref;
  }
  void destroy(Instance& inst);
  void destroy(int id);
  // The lookups hand out instances as the world is: a const world (a draw's) gives them const,
  // so nothing reached through it can be changed.
  Instance* find(int id) { return find_live(id); }
  const Instance* find(int id) const { return find_live(id); }
  template <typename T>
  T* find_as(int id) {
    Instance* i = find(id);
    return i && &i->type() == &T::kType ? static_cast<T*>(i) : nullptr;
  }
  template <typename T>
  const T* find_as(int id) const {
    const Instance* i = find(id);
    return i && &i->type() == &T::kType ? static_cast<const T*>(i) : nullptr;
  }
  template <typename T>
  T* first() {
    return static_cast<T*>(first_of(T::kType));
  }
  template <typename T>
  const T* first() const {
    return static_cast<const T*>(first_of(T::kType));
  }
  template <typename T>
  int count() const {
    if (!any_live(T::kType)) return 0;
    int n = 0;
    for (const auto& p : instances_)
      if (p->alive_ && &p->type() == &T::kType) ++n;
    return n;
  }
  template <typename T>
  bool exists() const {
    return first<T>() != nullptr;
  }
  bool exists(int id) const { return find(id) != nullptr; }
  // Whether an instance of the type with this game name lives (for rules that only know a name).
  bool exists_named(std::string_view object) const {
    for (const auto& p : instances_)
      if (p->alive_ && p->type().name == object) return true;
    return false;
  }
  // Calls f for each live instance of type T, in creation order; instances created meanwhile
  // are not visited, destroyed ones are skipped.
  template <typename T, typename F>
  void each(F&& f) {
    each_of<T, T>(f);
  }
  template <typename T, typename F>
  void each(F&& f) const {
    each_of<T, const T>(f);
  }
  template <typename T>
  void destroy_all() {
    each<T>([this](T& t) { destroy(t); });
  }
  // Every live instance, in creation order.
  std::vector<Instance*> live();
  std::vector<const Instance*> live() const;
  // Calls f for each of them, in creation order, without making the list (f must not create or
  // destroy instances).
  template <typename F>
  void each_live(F&& f) const {
    for (const auto& p : instances_)
      if (p->alive_) f(static_cast<const Instance&>(*p));
  }
  // The same for the live instances that carry a mark of the game's (Instance::game_marks set as
  // they were made): the few the game asks about every frame, without a walk over all the rest.
  template <typename F>
  void each_live_marked(F&& f) const {
    for (const Instance* p : marked_)
      if (p->alive_) f(*p);
  }
  // The highest input layer a live instance holds (0 when none does): what answers presses now.
  int held_input_layer() const;
  int instance_count() const;

  // The end of the run: every instance's game-end handler runs once.
  void end_run();
  bool ended() const { return ended_; }

  // Services.
  const SpriteRegistry& sprites() const { return services_.sprites; }
  FontRegistry& fonts() { return fonts_; }
  const FontRegistry& fonts() const { return fonts_; }
  const SoundRegistry& sounds() const { return services_.sounds; }
  Audio& audio() { return services_.audio; }
  const Audio& audio() const { return services_.audio; }
  // Read through a const world, the files and the adverts can be asked about, never written.
  IniStorage& storage() { return services_.storage; }
  const IniStorage& storage() const { return services_.storage; }
  AdService& ads() { return services_.ads; }
  const AdService& ads() const { return services_.ads; }
  Random& random() { return random_; }
  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }
  const InstancePool& instance_pool() const { return pool_; }

 private:
  void adopt(InstancePtr inst, double px, double py);
  // What the world keeps of each type: how many of it live, and the first of them in creation
  // order once a look has found it (the clock, the controller: asked for many times a frame).
  struct TypeRecord {
    int live = 0;
    Instance* first = nullptr;  // nullptr: not looked for since it last changed
  };
  // Whether an instance of the type lives: most looks for a type find none, and this tells at once.
  bool any_live(const TypeInfo& type) const {
    const TypeRecord* r = types_.find(&type);
    return r && r->live > 0;
  }
  Instance* first_of(const TypeInfo& type) const {
    TypeRecord* r = types_.find(&type);
    if (!r || r->live == 0) return nullptr;
    return r->first ? r->first : find_first(type, *r);
  }
  Instance* find_first(const TypeInfo& type, TypeRecord& r) const;
  Instance* find_live(int id) const;
  template <typename T, typename As, typename F>
  void each_of(F& f) const {
    if (!any_live(T::kType)) return;
    const std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Instance* p = instances_[i].get();
      if (p->alive_ && &p->type() == &T::kType) f(*static_cast<As*>(p));
    }
  }
  void mark_dead(Instance& inst);
  void enter_room(const Room& r);
  void compact();
  template <typename F>
  void each_live_at_start(F&& f) {
    const std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Instance* p = instances_[i].get();
      if (p->alive_) f(*p);
    }
  }
  // The same, for the instances of one of the lists below: those whose type has the handler.
  template <typename F>
  static void each_live_at_start_of(const std::vector<Instance*>& list, F&& f) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
      Instance* p = list[i];
      if (p->alive_) f(*p);
    }
  }

  Services services_;
  FontRegistry fonts_;
  Random random_;
  Canvas canvas_;
  void* context_ = nullptr;
  std::vector<std::unique_ptr<Room>> rooms_;  // stable addresses
  const Room* room_ = nullptr;
  std::string pending_room_;
  bool room_pending_ = false;
  InstancePool pool_;                               // before the instances: they go back into it
  std::vector<InstancePtr> instances_;              // creation order, so sorted by id
  mutable PointerMap<TypeInfo, TypeRecord> types_;  // by type
  // The live instances found by id lately, each in the place of its id modulo the size: one that
  // goes leaves its place at once.
  mutable std::array<Instance*, 64> found_{};
  int next_id_ = kFirstInstanceId;
  long long frame_ = 0;
  std::vector<int> pending_keys_;
  std::vector<std::pair<double, double>> pending_presses_;
  std::vector<int> pending_wheel_;
  std::vector<std::pair<double, double>> pending_right_presses_;
  Pointer pointer_;
  PointerHooks pointer_hooks_;
  BeginStepReckoning reckoning_;
  // The instances whose type has a begin step, a step, an end step or collisions of its own, in
  // creation order: most have none of them, and a phase passes over only these.
  std::vector<Instance*> begin_steppers_, steppers_, end_steppers_, colliders_;
  // The instances made with a mark of the game's, in creation order.
  std::vector<Instance*> marked_;
  // The visible instances in drawing order, kept from frame to frame: most keep their places.
  std::vector<Instance*> draw_order_;
  std::vector<Instance*> draw_scratch_;  // draw_again's own order
  // The instances with alarms that reached 0 this frame (their places in instances_), and which.
  std::vector<std::pair<std::size_t, std::uint16_t>> due_alarms_;
  bool has_dead_ = false;
  bool ended_ = false;
};

}  // namespace cf

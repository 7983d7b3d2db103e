#pragma once
// An instance of an object type. Every game object derives from Instance, names its type with a
// TypeInfo (the game's own lower-case name, used in the state dump) and overrides the handlers
// it has. The world runs the handlers in the fixed order of one frame (see world.h).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/image.h"
#include "platform/sprites.h"
#include "platform/table.h"

namespace cf {

class Canvas;
class World;
class FieldSink;

inline constexpr int kNoInstance = -4;  // "no instance", in fields and cells alike
inline constexpr int kAlarmCount = 12;
inline constexpr int kFirstInstanceId = 100001;

struct TypeInfo {
  std::string_view name;
};

// The per-frame handlers an object type has of its own, so the frame passes over the instances of
// types that leave one as it is (it would do nothing) without calling it.
namespace handler {
inline constexpr std::uint16_t begin_step = 1U << 0;
inline constexpr std::uint16_t step = 1U << 1;
inline constexpr std::uint16_t end_step = 1U << 2;
inline constexpr std::uint16_t draw_step = 1U << 3;
inline constexpr std::uint16_t key = 1U << 4;
inline constexpr std::uint16_t press = 1U << 5;
inline constexpr std::uint16_t global_press = 1U << 6;
inline constexpr std::uint16_t collision = 1U << 7;  // it names types it collides with
inline constexpr std::uint16_t all = 0xff;
}  // namespace handler

class Instance {
 public:
  explicit Instance(const TypeInfo& type) : type_(&type) {}
  virtual ~Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  const TypeInfo& type() const { return *type_; }
  std::string_view object_name() const { return type_->name; }
  World& world() { return *world_; }
  const World& world() const { return *world_; }
  bool alive() const { return alive_; }

  // The fields every instance has.
  int id = kNoInstance;
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double depth = 0;
  int sprite_index = -1;
  double image_index = 0;
  double image_speed = 1;  // images per frame; 1 until an object says otherwise
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;
  Rgb image_blend{255, 255, 255};
  double image_alpha = 1;
  bool visible = true;
  bool persistent = false;
  // Bits the game marks its own kinds of instance with as they are made, for a quick look over
  // those alone (what holds its time): the world keeps the marked ones in a list of their own and
  // never reads what the bits mean.
  std::uint8_t game_marks = 0;
  double speed = 0;
  double direction = 0;  // degrees, 0 = right, 90 = up
  std::array<int, kAlarmCount> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  // Handlers. All do nothing unless an object type overrides them.
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_room_start() {}
  virtual void on_room_end() {}  // the room is about to be left (or restarted)
  virtual void on_game_end() {}
  virtual void begin_step() {}
  virtual void on_alarm(int /*n*/) {}
  virtual void on_key(int /*code*/) {}
  virtual void on_press() {}         // a left press inside the bounding box
  virtual void on_global_press() {}  // a left press anywhere
  // Presses reach only the instances of the highest input layer that a live instance holds: a
  // screen that takes every press for its own holds its layer, and only what belongs to it (the
  // instances of that layer or above) answers a press while it stands. Keys reach everyone.
  virtual int input_layer() const { return 0; }
  virtual bool holds_input_layer() const { return false; }
  virtual void step() {}
  virtual void end_step() {}
  // The object types this one has a collision handler for; the world calls on_collision for
  // each instance of those types whose bounding box overlaps this one's.
  virtual const std::vector<const TypeInfo*>& collision_types() const;
  // Whether its collision handler has anything to do this frame (so the world can skip it).
  virtual bool wants_collisions() const { return true; }
  virtual void on_collision(Instance& /*other*/) {}
  // The rules that go with drawing, run for the visible instances in drawing order just before
  // any of them draws (see world.h).
  virtual void draw_step() {}
  // Drawing: an object without its own draw handler draws itself. A draw changes nothing but
  // the canvas; what goes with drawing and changes the game runs in the draw step.
  virtual void draw(Canvas& canvas) const { draw_self(canvas); }
  // Whether it draws itself lit: a button the pointer stands on, which a press would work now.
  virtual bool lit() const { return false; }
  // The instance's own fields by their game names, for the state dump.
  virtual void dump_fields(FieldSink& /*out*/) const {}

  // Which of the per-frame handlers its type overrides (see handlers_of).
  std::uint16_t handlers() const { return handlers_; }

  // Helpers every object uses.
  void draw_self(Canvas& canvas) const;
  const Sprite* sprite() const;
  int sprite_width() const;
  int sprite_height() const;
  // The bounding box in room pixels, from the sprite's box, origin and scale. False when the
  // instance has no sprite (it can then be neither pressed nor touched).
  bool bbox(BBox& out) const;
  int frame_drawn() const;  // the whole frame the instance shows
  void move_towards_point(double tx, double ty, double spd);
  void set_sprite(int sprite, double frame = 0) {
    sprite_index = sprite;
    image_index = frame;
  }

 private:
  friend class World;
  const TypeInfo* type_;
  World* world_ = nullptr;
  bool alive_ = true;
  bool in_draw_order_ = false;  // whether the world's drawing order holds it
  bool destroying_ = false;
  std::uint16_t handlers_ = handler::all;  // the world sets it from the type it creates
};

// The per-frame handlers type T has other than Instance's own do-nothing ones, from T's class
// alone: a handler that neither T nor a class between it and Instance declares is Instance's.
template <typename T>
constexpr std::uint16_t handlers_of() {
  std::uint16_t h = 0;
  if (!std::is_same_v<decltype(&T::begin_step), decltype(&Instance::begin_step)>) h |= handler::begin_step;
  if (!std::is_same_v<decltype(&T::step), decltype(&Instance::step)>) h |= handler::step;
  if (!std::is_same_v<decltype(&T::end_step), decltype(&Instance::end_step)>) h |= handler::end_step;
  if (!std::is_same_v<decltype(&T::draw_step), decltype(&Instance::draw_step)>) h |= handler::draw_step;
  if (!std::is_same_v<decltype(&T::on_key), decltype(&Instance::on_key)>) h |= handler::key;
  if (!std::is_same_v<decltype(&T::on_press), decltype(&Instance::on_press)>) h |= handler::press;
  if (!std::is_same_v<decltype(&T::on_global_press), decltype(&Instance::on_global_press)>)
    h |= handler::global_press;
  if (!std::is_same_v<decltype(&T::collision_types), decltype(&Instance::collision_types)>)
    h |= handler::collision;
  return h;
}

// A sink for an instance's own fields, by their game names.
class FieldSink {
 public:
  virtual ~FieldSink() = default;
  virtual void field(std::string_view name, double v) = 0;
  virtual void field(std::string_view name, std::string_view v) = 0;
  virtual void field(std::string_view name, const std::vector<double>& v) = 0;
  // A list of records, each a row of numbers and texts (the controller's character list).
  virtual void field(std::string_view name, const std::vector<std::vector<Cell>>& rows) = 0;
  void field(std::string_view name, int v) { field(name, static_cast<double>(v)); }
  void field(std::string_view name, const char* v) { field(name, std::string_view(v)); }
  void field(std::string_view name, const std::string& v) { field(name, std::string_view(v)); }
};

}  // namespace cf

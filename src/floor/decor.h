#pragma once
// The decor of an office: its picture (and the sky behind its windows), chairs, partitions and
// the two animated props. What stands lower on the floor is drawn in front.

#include "model/game_instance.h"

namespace cf {

// The caller's depth becomes minus its y, so what stands lower is drawn in front.
inline void set_depth(Instance& i) { i.depth = -i.y; }

// The office picture. Its frame tells which office this is; the street life reads it.
class room_1 final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"room_1"};
  room_1();
  void on_create() override;
  void begin_step() override;
};

// The sky, the city or space seen through the office's windows, behind everything.
class room_sky final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"room_sky"};
  room_sky();
  void on_create() override;
  void begin_step() override;
};

class chair final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"chair"};
  chair();
  void on_create() override;
  void draw_step() override;
};

class wall final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"wall"};
  wall();
  void on_create() override;
  void draw_step() override;
};

class water_dispenser final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"water_dispenser"};
  water_dispenser();
  void on_create() override;
};

class space_rocket final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"space_rocket"};
  space_rocket();
  void on_create() override;
};

}  // namespace cf

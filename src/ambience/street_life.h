#pragma once
// Street life: now and then something passes the office. A man walks his dog past the garden
// shed, a flock of birds flies past the luxury office, a cloud drifts past the space station; the
// second office gets nothing (each office's passer-by is its row of kOfficeFloors). Passers-by
// stand still while the game is paused and go once they have left the room.

#include <functional>
#include <string>

#include "model/game_instance.h"

namespace cf {

// A whole number from a to b, both included: the game's generator, or a scripted one in a test.
using StreetRoll = std::function<int(int, int)>;

// The clock rolls for it once a week: the event is chosen by the office picture's frame.
void generate_random_fun(Game& g);
// A flock of one to five birds from the left edge, flying right.
void create_bird(Game& g);
void create_bird(Game& g, const StreetRoll& roll);
// One cloud from beyond the right edge, drifting left.
void create_cloud(Game& g);
void create_cloud(Game& g, const StreetRoll& roll);

class manWithDog final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"manWithDog"};
  static constexpr double kStartX = 263, kStartY = 337;
  static constexpr int kWalkFrames = 90;  // walking before he stops to look around
  static constexpr int kLookFrames = 60;
  static constexpr double kLookAnimation = 0.025;  // images per frame
  // The alarms count down in index order: the look's end is the lower one, so that the look
  // set from the walk's end is not counted in the frame it begins.
  static constexpr int kLookAlarm = 1, kWalkOnAlarm = 0;
  manWithDog();

  std::string state = "WALKING";
  double spd = 1;
  double BASE_IMAGE_SPEED = 0.1;

  void on_create() override;
  void on_alarm(int n) override;
  void draw_step() override;
  void dump_fields(FieldSink& out) const override;
};

class bird final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"bird"};
  static constexpr double kFlap = 0.2;  // images per frame
  bird();

  double spd = 0;

  void draw_step() override;
  void dump_fields(FieldSink& out) const override;
};

class cloud final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"cloud"};
  cloud();

  double spd = 0;
  double size = 1;  // the factor on both scales

  void draw_step() override;
  void dump_fields(FieldSink& out) const override;
};

}  // namespace cf

#pragma once
// A speech bubble over an agent: the remark typed as a moving window of at most ten letters,
// with a voice blip per letter. It follows its agent and goes 20 frames after the text has run
// through. While the game is paused it waits (its window still widens).

#include <string>

#include "model/game_instance.h"
#include "platform/short_text.h"

namespace cf {

class text final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"text"};
  static constexpr double kWindow = 10;    // letters shown at most
  static constexpr int kLingerAfter = 20;  // frames after the text has run through
  text();

  ShortText remark;  // "text"; kept in the bubble itself, so a remark needs no memory of its own
  double agent = kNoInstance;
  double spd = 1;
  double letterSpeed = 0.4;
  double voice = -1;
  double textPoint = 1;
  double words = 0;
  double blips = 0;
  double endFlag = 0;
  double a0 = -1;

  void on_create() override;
  void begin_step() override;
  void on_alarm(int n) override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

  // The letters shown now.
  std::string shown() const;
};

// A bubble over an agent at (x, y - 34) whatever else is said on the floor.
text& make_bubble(Game& g, Instance& speaker, std::string_view remark, double speed);
// The speech routine: says the remark only if no bubble is on the floor, at (x, y - 40), and
// remembers the bubble as the speaker's. Returns the bubble or nullptr.
text* say(Game& g, Instance& speaker, std::string_view remark, double speed, double x, double y);

}  // namespace cf

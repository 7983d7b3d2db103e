#pragma once
// The pop-up over an agent after a sale or a complaint, and the burst it ends in. A sale pop-up
// rises for 40 frames, then counts its sales into the campaign and the money one by one with a
// rising chime; it is removed 90 frames after it appeared, pause or not.

#include <string>

#include "model/game_instance.h"

namespace cf {

class fun_sale final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"fun_sale"};
  static constexpr int kLifetime = 90;       // frames, not frozen by a pause
  static constexpr double kRise = 20;        // pixels
  static constexpr double kRiseSpeed = 0.5;  // pixels per frame
  static constexpr int kCountEvery = 4;      // frames between two counted sales
  static constexpr int kSaleFrame = 4, kComplaintFrame = 0;
  fun_sale();

  double multiplier = 0;
  double value = 0;
  double total = 0;
  double count = 0;
  double endHeight = 0;
  double top = 0;
  double countClock = 0;
  double campaignSerial = -1;  // the campaign it was made for
  // 1 when that campaign's deadline had not yet run out as it was made: its call ended in time,
  // so its sales count towards the target at the deadline, however late they are counted.
  double madeInTime = 0;

  bool is_sale() const { return multiplier > 0; }
  // Its end, now: every sale not yet counted is counted and paid, then it bursts.
  void settle();
  void on_create() override;
  void on_alarm(int n) override;
  void on_room_end() override { settle(); }  // it goes with the room: its sales are counted first
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

 private:
  void count_one();
};

class fun_pop final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"fun_pop"};
  fun_pop() : GameInstance(kType) { image_speed = 0.2; }
  void on_create() override;
  void begin_step() override;
};

// Makes a pop-up over an agent: the sale look with its multiplier and value, or the complaint look.
fun_sale& make_sale_popup(Game& g, double x, double y, double depth, double multiplier, double value);
fun_sale& make_complaint_popup(Game& g, double x, double y, double depth);

// Settles every pop-up on the floor as its end would. A change of room settles them itself as it
// leaves the room; a load and a new game, which replace the company before that, call this first,
// so each sale is paid to the company and the campaign it was made for.
void settle_popups(Game& g);

// What the pop-ups on the floor have still to count: their money, the sales among them that
// count towards the running campaign, and of those the ones made before its deadline ran out.
struct PendingSales {
  double money = 0;
  double sales = 0;
  double sales_in_time = 0;
};
PendingSales pending_sales(const Game& g);

}  // namespace cf

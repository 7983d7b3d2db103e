#pragma once
// The main controller: exists from the first frame to the last. It makes the fonts, sets the
// globals, seeds the generator, builds the tables, keeps the music matching the room, tops up a
// broke company with nobody employed, assigns desks when asked (alarm 1) and opens the title
// screen on Escape or Backspace.

#include "model/game_instance.h"
#include "model/keys.h"

namespace cf {

class control final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"control"};
  static constexpr int kDeskAlarm = 1;
  control() : GameInstance(kType) { persistent = true; }

  void on_create() override;
  void begin_step() override;
  void on_alarm(int n) override;
  void on_key(int code) override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void on_game_end() override;
  void dump_fields(FieldSink& out) const override;
};

// The money floor: a company with nobody employed and less than 250 gets 500 again, unless a
// screen with a close cross is open.
inline constexpr double kMoneyFloorBelow = 250;
inline constexpr double kMoneyFloorGrant = 500;
void apply_money_floor(Game& g);

// Binds the room's desks to the staff slots, in desk-creation order.
void assign_room_desks(Game& g);

// The music: the wanted track is snd_INTRO while a title screen exists, else the room's own.
int wanted_track(const Game& g);
void keep_music(Game& g);

// Makes the five fonts from their glyph sheets, and frees them.
void make_fonts(Game& g);

}  // namespace cf

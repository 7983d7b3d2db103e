#pragma once
// NEW GAME over a save file asks first: "Start a new company? ..." YES starts it, NO (or Escape)
// goes back to the title. Without a save it starts at once. The question says where the file goes:
// kept aside under a name of its own once the new company is first saved, whether LOAD would load
// it or refuses it. It is asked exactly when a save file is there, so a replay in a copy of the same
// folder asks too.

#include "ui/widgets.h"

namespace cf {

inline constexpr const char* kNewCompanyQuestion =
    "Start a new company? Your saved company is kept in the save folder as Save.old with today's date.";
inline constexpr const char* kNewCompanyOverRefusedQuestion =
    "Start a new company? The saved game cannot be loaded; it is kept in the save folder as Save.refused "
    "with today's date.";

// The title's NEW GAME: the question when a loadable save stands, else a new company at once.
void press_new_game(Game& g);
// A new company in the first office, the title screen gone.
void start_new_company(Game& g);
// Calls, agents and speech bubbles: what a new game or a load sweeps off the floor first.
void clear_floor(Game& g);

class new_company_question final : public Screen {
 public:
  static constexpr TypeInfo kType{"new_company_question"};
  // It outlasts a change of room, as the title screen does: NEW GAME pressed in the title room's one
  // frame asks its question in the shed.
  new_company_question() : Screen(kType) {
    image_speed = 0;
    persistent = true;
  }
  void on_create() override;
  void on_key(int code) override;
  void draw(Canvas& canvas) const override;
  int input_layer() const override;
  bool over_refused = false;  // the save file there is one LOAD refuses
  // It stands over the title screen, which goes on holding the game after it.
  bool overlay() const override { return true; }
};

// Yes (frame 0) or no (frame 1).
class new_company_yesno final : public Widget {
 public:
  static constexpr TypeInfo kType{"new_company_yesno"};
  new_company_yesno() : Widget(kType) {
    image_speed = 0;
    persistent = true;
  }
  bool yes() const { return static_cast<int>(image_index) == 0; }
  void on_create() override;
  void on_press() override;
  int input_layer() const override;
};

}  // namespace cf

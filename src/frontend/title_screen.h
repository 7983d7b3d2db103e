#pragma once
// The title screen: drawn over the first office, it holds the pause and offers six slots in a
// column — continue, new game, load, settings, credits and quit (the browser's page, which cannot
// be quit, leaves the sixth empty). Escape or Backspace on the title menu ends the run too. Opened
// over a game under way, it dims the room beneath, so that only the title reads.

#include <string>
#include <string_view>

#include "frontend/title_hooks.h"
#include "model/game_instance.h"
#include "ui/widgets.h"

namespace cf {

class IniStorage;

// The column of title slots: the first stands at (112, 184), each next one the height of
// spr_title_options lower.
inline constexpr double kTitleSlotX = 112;
inline constexpr double kTitleSlotTop = 184;
inline constexpr int kTitleSlots = 6;

// What each title slot does, by its picture frame.
namespace title_slot {
inline constexpr int continue_game = 0;
inline constexpr int new_game = 1;
inline constexpr int load = 2;
inline constexpr int settings = 3;
inline constexpr int credits = 4;
inline constexpr int quit = 5;
}  // namespace title_slot

class title_screen final : public Screen {
 public:
  static constexpr TypeInfo kType{"title_screen"};
  title_screen();
  std::string refusal;  // why the last load was refused ("" when it was not)
  long long refusal_frame = -1;
  void on_create() override;
  void on_key(int code) override;
  void on_global_press() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
  int input_layer() const override { return kTitleInputLayer; }
  bool holds_input_layer() const override { return true; }
};

class title_button final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"title_button"};
  title_button();
  int role() const { return static_cast<int>(image_index); }
  int input_layer() const override { return kTitleInputLayer; }
  void on_press() override;
  bool lit() const override;
  void draw(Canvas& canvas) const override;
};

// The six slots at their places (made by the title screen, and again by the back buttons of the
// settings and the credits).
void create_title_slots(Game& g);
void destroy_title_slots(Game& g);

// Queues a press at the middle of the title slot with this role, as a player's click would be;
// false when no such slot stands.
bool press_title_slot(Game& g, int role);

// Plays on from a save file that was judged loadable (why_not_loadable), as the load slot does: the
// floor cleared, the file loaded, the title closed. `file` is in the folder of `from`.
void play_from_save(Game& g, IniStorage& from, std::string_view file);

// The first room's start: the title screen over the game, unless the game is set to start
// straight in play.
void start_title_screen(Game& g);

}  // namespace cf

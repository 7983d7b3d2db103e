#pragma once
// The Game context: the game's global variables and tables, and the world its instances live
// in. The app owns it; every instance reaches it through its world. Two games can run side by
// side in one process.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/assets.h"
#include "model/calendar_time.h"
#include "model/catalogue.h"
#include "model/clock.h"
#include "model/company.h"
#include "model/event_log.h"
#include "model/history.h"
#include "model/roster.h"
#include "platform/comfort_port.h"
#include "platform/table.h"
#include "platform/world.h"

namespace cf {

// The game's global variables, by their game names.
struct Globals {
  double g_pause = 0;
  double maxStaff = 2;
  double g_daysInAMonth = kDaysInAMonth;  // the week's day counter turns at this
  double g_stage = 0;
  double G_MAX_STAGES = kMaxStages;
  double g_continue = 0;
  double g_setting_tutorial = 1;
  double g_setting_music = 1;
  double g_fail = 0;
  double g_critFail = 0;
  double g_success = 0;
  double g_critSuccess = 0;
  std::string bannerId;
  double interLoading = 1;
};

struct GameOptions {
  // The seed of the run; without one the controller seeds from the clock.
  std::optional<std::uint64_t> seed;
  // The advertising identifier: a setting, empty by default (the desktop has no service).
  std::string ad_id;
  // Starts straight in play in the first office, as the floor's tests want: no title screen,
  // and the tutorial switched off so that no guide's page holds the pause. The game itself
  // always opens on the title screen.
  bool skip_title = false;
  // Each save first keeps the file it replaces in backups/ beside it (the window's games; the
  // headless runs, the tests and the bot's scratch games keep none).
  bool keep_backups = false;
  // The title offers QUIT, which ends the run; a page in a browser cannot be quit and offers none.
  bool offers_quit = true;
};

class Game;

// What the objects ask of the assembly above them, which alone knows the controller and how a new
// company is made; the assembly wires these when it starts the game (start_game).
struct AssemblyCalls {
  std::function<void(Game&)> new_game;                // the title's NEW GAME: a new company
  std::function<void(Game&, int frames)> bind_desks;  // the room's desks bound to the slots in n frames
  std::function<void(Game&)> leave;                   // a way out of the game: saved, then the run ends
  // The calendar's events, run by advance_day (model/clock.h) as the week and the month turn.
  std::function<void(Game&)> week_turned;
  std::function<void(Game&)> month_turned;
};

class Game {
 public:
  Game(const Assets& assets, Audio& audio, IniStorage& storage, AdService& ads, GameOptions options = {});
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  World world;
  const Assets& assets;
  GameOptions options;
  Globals g;
  // The calendar and the campaign the company works on (model/clock.h).
  Calendar calendar;
  RunningCampaign running;
  // The company's months, and the figures of the month in play (model/history.h).
  History history;
  // What happened, the newest 200 (model/event_log.h), and the frame the newest came.
  EventLog event_log;
  long long event_log_shown_at = -1;
  AssemblyCalls assembly;
  // The window's comforts, which the settings show and change: the window's own when the program
  // around the game has one (use_comforts), else the game's store. A const game (a draw's) gives
  // them only to read.
  ComfortStore comfort_store;
  ComfortPort& comforts() { return *comforts_; }
  const ComfortPort& comforts() const { return *comforts_; }
  void use_comforts(ComfortPort& port) { comforts_ = &port; }
  // The player's own pause (Space in the window, "pause" in a script): one more holder of the
  // game's time beside the screens. It is no part of the save: a file keeps only g_pause.
  bool player_holds = false;
  // The program around the game hears of a save that failed, with the reason (the window shows
  // it over the room; every run also says it on standard error). Only a game that may change tells
  // it: a draw cannot.
  void set_on_save_failed(std::function<void(const std::string& why)> hear) {
    on_save_failed_ = std::move(hear);
  }
  void tell_save_failed(const std::string& why) {
    if (on_save_failed_) on_save_failed_(why);
  }
  // A way out whose save failed leaves the game running and tells the program around it (the window
  // says so over the room): the next way out leaves without the save. A save that works forgets it.
  bool told_quit_unsaved = false;
  void set_on_quit_unsaved(std::function<void()> hear) { on_quit_unsaved_ = std::move(hear); }
  void tell_quit_unsaved() {
    if (on_quit_unsaved_) on_quit_unsaved_();
  }
  // What the save file on disk holds, as far as this game knows: not known yet (a file there is
  // judged when a save would replace it), the company in play (this game saved or loaded it, or it
  // is kept aside already), or the company a new one was started over. A save never replaces a file
  // of another company or one LOAD refuses: it is first kept beside it, under a name of its own.
  enum class SaveOnDisk { unknown, ours, another_company };
  SaveOnDisk save_on_disk = SaveOnDisk::unknown;
  // Saves written whole since the run began: a watcher of the game (the invariants) reads each new
  // one back.
  long long saves_written = 0;

  // The controller's lists: the characters of the roster and the clients of the catalogue.
  std::vector<CharacterEntry> a_ppl;
  std::vector<ClientEntry> a_bio;

  Table ga_staff{"ga_staff", 0, 0};
  Table ga_worker{"ga_worker", 0, 0};
  Table ga_cx{"ga_cx", 0, 0};
  Table ga_camp{"ga_camp", 0, 0};
  Table ga_training{"ga_training", 0, 0};
  Table ga_office{"ga_office", 0, 0};
  Table ga_hiring_pre{"ga_hiring_pre", 0, 0};
  Table ga_txt{"ga_txt", 0, 0};
  Table ga_info{"ga_info", 0, 0};
  Table ga_player{"ga_player", 0, 0};
  Table ga_yr_report{"ga_yr_report", 0, 0};
  Table ga_tutorial{"ga_tutorial", 0, 0};

  // Every ga_ table, for the state dump.
  std::vector<const Table*> tables() const;
  // Every global by its game name, numbers and texts.
  void for_each_global(const std::function<void(std::string_view, double)>& num,
                       const std::function<void(std::string_view, std::string_view)>& text) const;

  // Convenience for the rules.
  bool paused() const { return g.g_pause == 1; }
  double money() const { return ga_player.num(0); }
  Random& rng() { return world.random(); }
  int spr(std::string_view name) const { return assets.sprites.find(name); }
  int snd(std::string_view name) const { return assets.sounds.find(name); }
  // The same for a name written in the code: looked up once, then remembered by the text's
  // address (the rules ask for the same few pictures every frame).
  int spr(const char* name) const {
    const int* id = sprite_ids_.find(name);
    return id ? *id : remember(name, true);
  }
  int snd(const char* name) const {
    const int* id = sound_ids_.find(name);
    return id ? *id : remember(name, false);
  }
  int fnt(std::string_view name) const { return world.fonts().find(name); }
  // The office whose room is the current one, or -1 for a room that is no office.
  int office_here() const {
    if (world.room() != office_room_) {
      office_room_ = world.room();
      office_here_ = office_of_room(world.room_name());
    }
    return office_here_;
  }

 private:
  int remember(const char* name, bool sprite) const;
  // The room office_here last answered for (rooms keep their places, and their names), and its answer.
  mutable const Room* office_room_ = nullptr;
  mutable int office_here_ = -1;
  mutable PointerMap<char, int> sprite_ids_, sound_ids_;  // by the name's address
  ComfortPort* comforts_ = &comfort_store;
  std::function<void(const std::string& why)> on_save_failed_;
  std::function<void()> on_quit_unsaved_;
};

// The game a world belongs to. A const world gives a const game: what draws (and anything else
// handed the world to read) cannot set the pause, move money or open the save through it.
inline Game& game_of(World& w) { return *static_cast<Game*>(w.context()); }
inline const Game& game_of(const World& w) { return *static_cast<const Game*>(w.context()); }

// The game's pause. Whether the game is held is worked out from what holds it: the player's pause
// and everything up that holds the game (model/game_instance.h: HoldsTheGame). g_pause is its
// mirror for the save, the dump and the rules that read it, and settle_the_pause and
// let_the_game_go are the only ones that write it (besides a load, which gives back the value a
// save held until the holders are asked again, at once).
//
// It is worked out once a frame, in the begin step, at the place of the oldest holder that holds
// (in the order they were made; after the last begin step when none does): whatever begins its
// step before it sees the game as the last frame left it, whatever after it (an agent that came
// in after the screen opened) sees it held. So a screen holds the game from the frame after it
// came up, unless it holds from the moment it comes up (settle_the_pause at its creation or once
// its widgets stand), and a call or an agent older than it freezes its alarms a frame later.
//
// A hand-over lets the game go in the middle of a frame (let_the_game_go): a closing screen with
// no screen older than it up, the menu's entries as they go, the guide's page as it closes. The
// rest of that frame runs with the game going, whatever else is up; what still holds takes the
// game back at its own moment: a screen or the menu at the next frame's reckoning, the guide's
// page in its draw step, the clock's wait in its end step. While the player holds the game, a
// hand-over leaves it held.
//
// The game going from held to running sets back at once what froze its alarms for the pause
// (model/pause.h), whichever of the two sets it going.
enum class Holders { all, outliving_the_room };
// Whether anything holds the game: the player's pause, or a holder up that holds now. Before a
// change of room only the holders that outlive it count: the others go with the old room without
// being closed.
bool anything_holds(const Game& g, Holders counted = Holders::all);
// The id of the oldest instance that holds the game now, kNoInstance for none.
int oldest_holder(const Game& g);
// The pause worked out anew from what holds the game.
void settle_the_pause(Game& g, Holders counted = Holders::all);
// A hand-over: the game runs on from here unless the player holds it.
void let_the_game_go(Game& g);
// The player's pause on or off. On, the game's time stands (as under any screen) while the
// interface answers; off, the game runs again when nothing stands on the screen stack, and is
// otherwise left to the screens.
void hold_for_the_player(Game& g, bool on);

// Whether the game's tables stand: the controller builds them, and resets the settings with them,
// as the first room starts, before any rule reads them; a bare world (a test's) has none.
inline bool tables_built(const Game& g) { return g.ga_player.cols() > 0; }

// The desk assignment, asked for in n frames (1: at the next frame, in the room then current).
inline void ask_for_desks(Game& g, int frames) {
  if (g.assembly.bind_desks) g.assembly.bind_desks(g, frames);
}

// The company record ga_player, by index.
namespace player {
inline constexpr int money = 0;
inline constexpr int staff_count = 1;
inline constexpr int reputation = 2;
inline constexpr int office = 3;
}  // namespace player

}  // namespace cf

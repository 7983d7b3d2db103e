// A draw is const: it shows the game and cannot change it. This object's draw is compiled once
// with nothing defined (it reads the pause, the money, the save, the comforts and its fellow
// instances, and must compile), and once for each way a draw might try to write, which must not
// compile: the pause, the money, the save, the window's comforts, and the calls that tell the
// program around the game. Each write is marked at the end of its line with its name, and the
// compiler must refuse that very line as a write through something const.

#include "model/game_instance.h"
#include "model/ledger.h"
#include "persist/save_file.h"
#include "platform/canvas.h"

namespace probe {

class const_draw final : public cf::GameInstance {
 public:
  static constexpr cf::TypeInfo kType{"const_draw"};
  const_draw() : GameInstance(kType) {}

  void draw(cf::Canvas& canvas) const override {
    const cf::Game& g = game();
    // What a draw may read.
    if (g.paused() || g.money() > 0 || cf::save_exists(g) || world().storage().exists(cf::kSaveFile) ||
        g.comforts().comfort_values().muted)
      draw_self(canvas);
    if (const const_draw* first = world().first<const_draw>())
      (void)first->game().ga_player.num(cf::player::money);
#if defined(PROBE_PAUSE_BY_THE_GAME)
    cf::settle_the_pause(cf::game_of(world()));  // refused: pause by the game
#elif defined(PROBE_PAUSE_BY_ITS_FLAG)
    cf::game_of(world()).g.g_pause = 1;  // refused: pause by its flag
#elif defined(PROBE_PAUSE_THROUGH_AN_INSTANCE)
    world().first<const_draw>()->game().g.g_pause = 1;  // refused: pause through an instance
#elif defined(PROBE_MONEY_BY_THE_LEDGER)
    cf::earn(cf::game_of(world()), 1000);  // refused: money by the ledger
#elif defined(PROBE_MONEY_BY_ITS_CELL)
    game().ga_player.set(cf::player::money, 1e9);  // refused: money by its cell
#elif defined(PROBE_SAVE_BY_THE_GAME)
    cf::savegame(cf::game_of(world()));  // refused: save by the game
#elif defined(PROBE_SAVE_OPENED)
    world().storage().open(cf::kSaveFile);  // refused: save opened
#elif defined(PROBE_SAVE_WRITTEN)
    world().storage().write_real("Settings", "Music", 0);  // refused: save written
#elif defined(PROBE_COMFORTS_CHANGED)
    game().comforts().change_comforts(cf::ComfortValues{});  // refused: comforts changed
#elif defined(PROBE_SAVE_FAILURE_TOLD)
    game().tell_save_failed("drawn");  // refused: save failure told
#elif defined(PROBE_QUIT_UNSAVED_TOLD)
    game().tell_quit_unsaved();  // refused: quit unsaved told
#endif
  }
};

}  // namespace probe

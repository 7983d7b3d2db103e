#include "game/quit.h"

#include "calendar/outcome_screens.h"
#include "calendar/yearly_report.h"
#include "floor/popups.h"
#include "frontend/title_screen.h"
#include "menus/train_event.h"
#include "model/game.h"
#include "persist/save_file.h"

namespace cf {

QuitSave save_on_quit(Game& g) {
  // Over the title (its settings and credits too) the game is where the last load or save left
  // it. An outcome screen or the yearly report is a moment the file cannot hold (its figures still
  // counting up, its buttons waiting): the month's last save stands.
  if (g.world.exists<title_screen>() || outcome_screen_open(g) || g.world.exists<yearly_report>())
    return QuitSave::not_now;
  settle_popups(g);
  for (Instance* i : g.world.live())
    if (auto* training = dynamic_cast<train_event*>(i)) training->settle_gains();
  return savegame(g) ? QuitSave::saved : QuitSave::failed;
}

}  // namespace cf

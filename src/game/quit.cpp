#include "game/quit.h"

#include "calendar/outcome_screens.h"
#include "calendar/yearly_report.h"
#include "floor/popups.h"
#include "frontend/title_screen.h"
#include "menus/hiring.h"
#include "menus/train_event.h"
#include "model/game.h"
#include "persist/save_file.h"

namespace cf {

namespace {

// Everything the file holds must be booked before it is written.
void settle_before_the_save(Game& g) {
  settle_popups(g);
  for (Instance* i : g.world.live()) {
    if (auto* training = dynamic_cast<train_event*>(i)) training->settle_gains();
    // An interview's applicants are kept free: its list goes with the session.
    if (auto* interview = dynamic_cast<hiring*>(i)) interview->free_the_unhired();
  }
}

}  // namespace

bool company_in_play(const Game& g) { return !g.world.exists<title_screen>() || g.g.g_continue == 1; }

QuitSave save_on_quit(Game& g) {
  // Over the title at start-up (its settings and credits too) nothing is in play: the file on disk
  // is the player's. An outcome screen or the yearly report is a moment the file cannot hold (its
  // figures still counting up, its buttons waiting): the month's last save stands.
  if (!company_in_play(g) || outcome_screen_open(g) || g.world.exists<yearly_report>())
    return QuitSave::not_now;
  settle_before_the_save(g);
  return savegame(g) ? QuitSave::saved : QuitSave::failed;
}

bool leave_the_game(Game& g) {
  if (save_on_quit(g) == QuitSave::failed && !g.told_quit_unsaved) {
    g.told_quit_unsaved = true;
    g.tell_quit_unsaved();
    return false;
  }
  g.world.end_run();
  return true;
}

}  // namespace cf

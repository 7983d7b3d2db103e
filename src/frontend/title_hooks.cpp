/*
 * Opens and closes the title screen and supplies the tutorial guide, making either only when none
 * stands in the world.
 */
#include "frontend/title_hooks.h"

#include "frontend/title_screen.h"
#include "frontend/tutorial.h"
#include "model/game.h"

namespace cf {

bool title_screen_open(const Game& g) { return g.world.exists<title_screen>(); }

void open_title_screen(Game& g) {
  if (!title_screen_open(g)) g.world.create<title_screen>(0, 0);
}

void close_title_screen(Game& g) {
  // The slots are separate persistent objects, so removing the title screen alone would leave
  // them.
  destroy_title_slots(g);
  g.world.destroy_all<title_screen>();
}

void keep_tutorial_guide(Game& g) {
  if (g.g.g_setting_tutorial == 1 && !g.world.exists<mrTutorial>()) create_tutorial_guide(g);
}

void ensure_tutorial_guide(Game& g) {
  if (!g.world.exists<mrTutorial>()) create_tutorial_guide(g);
}

}  // namespace cf

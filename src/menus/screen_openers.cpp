#include "core/game.h"
#include "menus/screens.h"

namespace cf {

// The staff and office screens come with the rest of the management menus; until then their
// entries open nothing.
void open_staff_screen(Game& /*g*/) {}
void open_office_screen(Game& /*g*/) {}

}  // namespace cf

#include "calendar/outcome_screens.h"

#include "core/game.h"

namespace cf {

// The success and failure screens and the yearly report are drawn with the management menus;
// until they exist, an ended campaign and a due report only hold the pause the clock set.
void open_success_screen(Game& /*g*/, int /*row*/, double /*sales_money*/, double /*bonus*/) {}
void open_failure_screen(Game& /*g*/, const std::string& /*reason*/) {}
bool outcome_screen_open(const Game& /*g*/) { return false; }
void open_yearly_report(Game& /*g*/) {}

}  // namespace cf

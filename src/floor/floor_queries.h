#pragma once
// What the calendar asks of the floor.

namespace cf {

class Game;

bool call_in_progress(const Game& g);     // any call `cx`
bool sale_popup_on_floor(const Game& g);  // any sale or complaint pop-up `fun_sale`

}  // namespace cf

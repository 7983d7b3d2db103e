#pragma once

namespace cf {

class Game;

// The start-up build of every table, in its fixed order.
void build_all_tables(Game& g);

}  // namespace cf

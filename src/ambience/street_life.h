#pragma once

namespace cf {

class Game;

// Sends a passer-by, a bird or a cloud past the office now and then (the clock rolls weekly).
void generate_random_fun(Game& g);

}  // namespace cf

#pragma once

namespace cf {

class Game;

// Starts bringing the employed agents in through the door, unless that is under way already.
void bring_agents_in(Game& g);

}  // namespace cf

#pragma once
// The end of a player's session: closing the window or Ctrl+Q keeps the game as it stands, so the
// next load starts where the player left off, to the day.

namespace cf {

class Game;

enum class QuitSave {
  saved,
  not_now,  // the title screen, a campaign's outcome or the yearly report is up: nothing to keep
  failed,   // the save failed (said as every failed save is); the last one is kept
};

// Settles the sales still counting on the floor, as a change of room does, and saves the game,
// unless the title screen, an outcome screen or the yearly report is up.
QuitSave save_on_quit(Game& g);

}  // namespace cf

#pragma once
// The end of a player's session. Every way out — Escape, Backspace or QUIT on the title, Ctrl+Q,
// closing the window — keeps the company in play as it stands, so the next load starts where the
// player left off, to the day. At start-up, before a company is loaded or started, the file on disk
// is the player's and nothing is saved.

namespace cf {

class Game;

enum class QuitSave {
  saved,
  not_now,  // nothing in play, or a campaign's outcome or the yearly report is up: nothing to keep
  failed,   // the save failed (said as every failed save is); the last one is kept
};

// Whether a company is in play: away from the title, or under a title opened over it with Escape or
// Backspace (its settings, credits and questions too).
bool company_in_play(const Game& g);

// What the save on quit settles first: the sales still counting on the floor, as a change of room
// does, and a training's gains not yet booked. Then it saves, unless nothing is in play or an
// outcome screen or the yearly report is up.
QuitSave save_on_quit(Game& g);

// Every way out of the game: the save on quit, then the end of the run. A save that fails keeps the
// game running and says so (Game::tell_quit_unsaved); the next way out leaves all the same. True when
// the run ends.
bool leave_the_game(Game& g);

}  // namespace cf

#pragma once
// The base of every game object: an Instance that reaches its Game.

#include "model/game.h"
#include "platform/instance.h"

namespace cf {

class HoldsTheGame;

class GameInstance : public Instance {
 public:
  using Instance::Instance;
  Game& game() { return game_of(world()); }
  const Game& game() const { return game_of(world()); }
  // The game is let go (its pause goes from held to running): what stood still for the pause runs
  // again from now.
  virtual void on_game_let_go() {}

 private:
  friend class HoldsTheGame;
  friend const HoldsTheGame* holder_of(const Instance& i);
  // What holds the game in this instance, if anything: found without a cast across the bases,
  // which the pause's reckoning would otherwise pay for at every frame.
  const HoldsTheGame* holder_ = nullptr;
};

// Whatever holds the game's time while it stands: every screen, the menu's entries, a training
// under way, the guide's open page, and the clock while the yearly report waits. The pause is
// worked out from them (settle_the_pause).
class HoldsTheGame {
 public:
  // The mark it leaves on its instance: the pause is worked out every frame, and a look over every
  // instance for this bit is cheap where asking each what it is would not be.
  static constexpr std::uint8_t kMark = 1;
  explicit HoldsTheGame(GameInstance& self) {
    self.game_marks |= kMark;
    self.holder_ = this;
  }
  HoldsTheGame(const HoldsTheGame&) = delete;
  HoldsTheGame& operator=(const HoldsTheGame&) = delete;
  virtual ~HoldsTheGame() = default;
  // Whether it stands on the screen stack (ui/widgets.h: screens_up): a screen always, the guide
  // only with its page open; the clock's wait is no screen and never does.
  virtual bool holding() const { return true; }
  // Whether it holds the game now. Most hold for as long as they stand on the stack; a screen
  // whose widgets wait for an alarm may hold only once they stand, and the clock holds while the
  // report waits, from its end step on.
  virtual bool holds() const { return holding(); }
};

// The holder an instance is, or nullptr: only a game instance a holder marked can be one.
inline const HoldsTheGame* holder_of(const Instance& i) {
  if ((i.game_marks & HoldsTheGame::kMark) == 0) return nullptr;
  return static_cast<const GameInstance&>(i).holder_;
}

}  // namespace cf

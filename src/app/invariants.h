#pragma once
// The game's invariants, checked after every frame of a headless run. Some of them may be broken
// for the one frame in which something changed (an agent's energy goes below 0 when its call ends,
// and the agent puts it right in the next frame; a screen opened from the menu takes the pause from
// its next frame), so those are reported only when the breach is still there a frame later. Each
// save the game writes is read back as the title's LOAD would judge it.

#include <optional>
#include <string>

namespace cf {

class Game;

struct Violation {
  std::string invariant;  // which rule, in a few words
  std::string detail;     // what was seen
};

// The floor's timers: an ended call is removed within its 20 frames and plays no step after its
// outcome; an agent's SALE or SAD pose ends within its 60 frames. The first breach, or nothing.
// The bot's careers check it after every frame too.
std::optional<Violation> floor_timers(const Game& g);

class InvariantChecker {
 public:
  // More live instances than this and something is piling up.
  static constexpr int kMaxInstances = 1000;

  // Checks the game as it stands after a frame; the first breach found, or nothing.
  std::optional<Violation> check(const Game& g);

 private:
  // What broke in the last check, for the rules that allow one frame.
  std::string energy_mood_, pause_, money_, orphan_, title_;
  long long saves_read_ = 0;  // the game's saves read back so far
};

}  // namespace cf

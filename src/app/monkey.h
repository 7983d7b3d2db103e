#pragma once
// The monkey: random but valid input for a headless run, from a generator of its own (so the
// game's own random stream is the one a script run would see). At a varied rhythm it presses the
// things that answer a press, random points anywhere in the room, Escape, Backspace and "1". It
// plays through the same input queue as a script, and every input it plays is kept as a script
// line, so a run it breaks can be played again exactly with --script.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script.h"
#include "platform/random.h"

namespace cf {

class Game;

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed);

  // Chooses the input for `frame` (counted from 1, as in a script), queues it into the world
  // before the frame runs and appends it to `played`.
  void play(Game& g, long long frame, std::vector<ScriptEvent>& played);

 private:
  void act(Game& g, long long frame, std::vector<ScriptEvent>& played);
  long long next_gap();

  Random rng_;
  long long next_frame_ = 1;
};

// The objects that answer a press on them (the info panel answers a press anywhere).
bool answers_press(std::string_view object);

// What a run that broke an invariant says, and where it leaves the input that reproduces it.
struct FailureReport {
  long long frame = 0;
  std::uint64_t seed = 0;
  std::string invariant, detail;
  // For a monkey's run: the script written, and whether the run started from a Save.ini (kept
  // beside the script as SCRIPT.Save.ini).
  std::string script_path;
  bool started_with_save = false;
};
// The report as printed: the frame, the invariant and what was seen, then the command that plays
// the same run again.
std::string describe_failure(const FailureReport& r);
// The monkey's input written as a script while it plays, each line flushed at once, so that a run
// that crashes (a sanitizer stops it) leaves its script up to the crash; and beside it, as
// SCRIPT.Save.ini, a copy of the Save.ini the run started from, if there was one.
class MonkeyLog {
 public:
  // False when the files cannot be written.
  bool open(const std::string& path, std::uint64_t seed, const std::optional<std::string>& start_save);
  void add(const std::vector<ScriptEvent>& events);
  void end(long long frame);  // the run stopped after this frame
  void discard();             // removes the files again
  bool ok() const { return static_cast<bool>(out_); }
  long long inputs() const { return inputs_; }
  const std::string& path() const { return path_; }

 private:
  std::ofstream out_;
  std::string path_;
  bool copied_save_ = false;
  long long inputs_ = 0;
};

}  // namespace cf

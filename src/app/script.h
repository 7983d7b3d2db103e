#pragma once
// The headless runner's input script: one event a line, "FRAME click X Y" (a left press at room
// pixel X, Y), "FRAME key CODE", "FRAME wheel STEPS" (the wheel turned, + toward the next page),
// "FRAME rclick X Y" (a right press), "FRAME move X Y" (the pointer moved there; outside the room
// it has left it), or "FRAME pause" and "FRAME resume" (the player's pause, Space in the window,
// on and off before that frame runs); frames count from 1; several events on one frame apply in file order;
// "#" starts a comment. A recording of a window session ends with "FRAME end": the session closed after that
// frame, so a replay runs to it. A session the player quit (the window closed, Ctrl+Q) has "FRAME quit"
// before it: the game was saved as it stood after that frame, and a replay that reaches it saves too.
//
// The wheel and the right button are events of their own rather than the press on an arrow or a
// cross they come to: where those stand is the game's to know, a press there would reach whatever
// else lies under it, and the script stays a record of what the player did. A move changes nothing
// but the drawing (a lit button, a tooltip), so a recording leaves the moves out: a moving pointer
// would write a line every frame.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace cf {

// The most frames a run or a script's line may name: some 190 days of play at 60 frames a second.
inline constexpr long long kMostFrames = 1'000'000'000;

struct ScriptEvent {
  enum class Kind { click, key, wheel, rclick, move, pause, resume };
  long long frame = 0;
  Kind kind = Kind::click;
  double x = 0, y = 0;
  int code = 0;  // a key's code, or the wheel's steps
};

struct ScriptResult {
  std::vector<ScriptEvent> events;  // sorted by frame, file order within a frame
  std::string error;                // empty when the whole script parsed
  long long end_frame = 0;          // the last "FRAME end", 0 when there is none
  long long quit_frame = 0;         // the last "FRAME quit", 0 when there is none
  bool ok() const { return error.empty(); }
};

ScriptResult parse_script(std::istream& in);
ScriptResult load_script(const std::string& path);

class Game;
// Hands one event to the game as the window does: a press, a key or the wheel queued for the
// frame's input, the player's pause set at once, before the frame runs. A move is left to the host,
// which keeps the pointer and how long it has rested.
void give_script_event(Game& g, const ScriptEvent& e);

// One event as a script line (without the line's end), as parse_script reads it back.
std::string format_script_event(const ScriptEvent& e);

// Writes a session as a script while it is played: a header naming the seed, every event as it
// is handed to the game, comments for what the game never sees, and the end. Every line is
// flushed at once, so a session that crashes still leaves its script up to the crash.
class ScriptRecorder {
 public:
  ScriptRecorder(std::ostream& out, std::uint64_t seed, std::string_view file_name);
  void event(const ScriptEvent& e);
  void note(long long frame, std::string_view text);
  // The player quit after this frame (the game saved as it stood, if it could).
  void quit(long long frame);
  void end(long long frame);
  bool ok() const { return static_cast<bool>(out_); }

 private:
  std::ostream& out_;
};

}  // namespace cf

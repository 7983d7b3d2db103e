#pragma once
// The headless runner's input script: one event a line, "FRAME click X Y" (a left press at room
// pixel X, Y) or "FRAME key CODE"; frames count from 1; several events on one frame apply in file
// order; "#" starts a comment. A recording of a window session ends with "FRAME end": the session
// closed after that frame, so a replay runs to it.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace cf {

struct ScriptEvent {
  enum class Kind { click, key };
  long long frame = 0;
  Kind kind = Kind::click;
  double x = 0, y = 0;
  int code = 0;
};

struct ScriptResult {
  std::vector<ScriptEvent> events;  // sorted by frame, file order within a frame
  std::string error;                // empty when the whole script parsed
  long long end_frame = 0;          // the last "FRAME end", 0 when there is none
  bool ok() const { return error.empty(); }
};

ScriptResult parse_script(std::istream& in);
ScriptResult load_script(const std::string& path);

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
  void end(long long frame);
  bool ok() const { return static_cast<bool>(out_); }

 private:
  std::ostream& out_;
};

}  // namespace cf

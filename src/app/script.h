#pragma once
// The headless runner's input script: one event a line, "FRAME click X Y" (a left press at room
// pixel X, Y) or "FRAME key CODE"; frames count from 1; several events on one frame apply in file
// order; "#" starts a comment.

#include <istream>
#include <string>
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
  bool ok() const { return error.empty(); }
};

ScriptResult parse_script(std::istream& in);
ScriptResult load_script(const std::string& path);

}  // namespace cf

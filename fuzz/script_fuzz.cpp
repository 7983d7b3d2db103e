// Any bytes as an input script. A script that parses gives events in frame order, each within
// its bounds (no frame beyond 10^9); one that does not gives no events and says which line failed.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const cf::ScriptResult r = cf::parse_script(in);
  bool sound = true;
  if (!r.ok()) {
    sound = r.events.empty() && r.error.rfind("script line ", 0) == 0;
  } else {
    if (r.end_frame < 0 || r.end_frame > cf::kMostFrames || r.quit_frame < 0 ||
        r.quit_frame > cf::kMostFrames)
      sound = false;
    long long last = 1;
    for (const cf::ScriptEvent& e : r.events) {
      if (e.frame < last || e.frame > cf::kMostFrames) sound = false;
      last = e.frame;
      if (e.kind == cf::ScriptEvent::Kind::click && (!std::isfinite(e.x) || !std::isfinite(e.y)))
        sound = false;
      if (e.kind == cf::ScriptEvent::Kind::key && (e.code < 0 || e.code > 1023)) sound = false;
    }
  }
  if (!sound) {
    std::fprintf(stderr, "script fuzz: an unsound result (%s)\n", r.error.c_str());
    std::abort();
  }
  return 0;
}

/*
 * Turns text lines into a frame-ordered event list, hands single events to the game, and writes
 * them back out in the same line format. load_script opens a file and passes it to parse_script,
 * which stops at the first bad line and reports it in the result's error, so callers check ok()
 * before using the events. give_script_event takes one event at a time and leaves the timing to
 * its caller. ScriptRecorder goes the other way, and shares format_script_event so that its lines
 * match the grammar parsed here.
 */
#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "model/game.h"
#include "platform/number_chars.h"
#include "ui/widgets.h"

namespace cf {

namespace {

// Bounds both axes in either direction, so negative points outside the room still parse.
constexpr double kMaxCoordinate = 1e6;
constexpr int kMaxWheelSteps = 100;  // steps in one frame: far more than any wheel turns

// The views point into the caller's text, so that text must outlive them and stay unchanged. Runs
// of blanks yield no empty words, and counting '\r' as a blank lets files with CRLF line ends
// parse.
std::vector<std::string_view> split_words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\r') ++j;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word has to be used up: "12" parses, "12x" fails because the parse stops before the
// end, and a value too large for T fails through the error code.
template <typename T>
bool parse_number(std::string_view w, T& out) {
  const char* b = w.data();
  const char* e = w.data() + w.size();
  std::from_chars_result res{};
  if constexpr (std::is_same_v<T, double>)
    res = parse_double(b, e, out);
  else
    res = std::from_chars(b, e, out);
  return res.ec == std::errc() && res.ptr == e;
}

}  // namespace

ScriptResult parse_script(std::istream& in) {
  ScriptResult r;
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in an error matches the line in the file.
    ++line_no;
    std::string_view s(line);
    if (auto hash = s.find('#'); hash != std::string_view::npos) s = s.substr(0, hash);
    auto words = split_words(s);
    if (words.empty()) continue;
    // Drops the events gathered so far, so a failed script is not played in part. It does not
    // leave parse_script itself: each use is followed by a return.
    auto fail = [&](const std::string& why) {
      r.error = "script line " + std::to_string(line_no) + ": " + why;
      r.events.clear();
    };
    ScriptEvent ev;
    // Settled before the frame is checked, because the lowest frame allowed depends on it.
    const bool is_end = words.size() >= 2 && (words[1] == "end" || words[1] == "quit");
    // A session can close before its first frame: it ends after frame 0.
    if (!parse_number(words[0], ev.frame) || ev.frame < (is_end ? 0 : 1) || ev.frame > kMostFrames) {
      fail("the frame must be a whole number from 1 to " + std::to_string(kMostFrames));
      return r;
    }
    if (is_end) {
      if (words.size() != 2) {
        fail("expected FRAME " + std::string(words[1]));
        return r;
      }
      long long& last = words[1] == "end" ? r.end_frame : r.quit_frame;
      // The highest frame wins, not the last line: "90 end" followed by "40 end" leaves 90.
      last = std::max(last, ev.frame);
      continue;
    }
    const auto point = [&](std::string_view name, ScriptEvent::Kind kind) {
      // The word count comes first because the later tests index words[2] and words[3]. NaN needs
      // the explicit finite test, since it compares false against the limit.
      if (words.size() != 4 || !parse_number(words[2], ev.x) || !parse_number(words[3], ev.y) ||
          !std::isfinite(ev.x) || !std::isfinite(ev.y) || std::fabs(ev.x) > kMaxCoordinate ||
          std::fabs(ev.y) > kMaxCoordinate) {
        fail("expected FRAME " + std::string(name) + " X Y");
        return false;
      }
      ev.kind = kind;
      return true;
    };
    if (words.size() >= 2 && words[1] == "click") {
      if (!point("click", ScriptEvent::Kind::click)) return r;
    } else if (words.size() >= 2 && words[1] == "rclick") {
      if (!point("rclick", ScriptEvent::Kind::rclick)) return r;
    } else if (words.size() >= 2 && words[1] == "move") {
      if (!point("move", ScriptEvent::Kind::move)) return r;
    } else if (words.size() >= 2 && words[1] == "wheel") {
      if (words.size() != 3 || !parse_number(words[2], ev.code) || ev.code == 0 ||
          std::abs(ev.code) > kMaxWheelSteps) {
        fail("expected FRAME wheel STEPS, a whole number from -100 to 100 but 0");
        return r;
      }
      ev.kind = ScriptEvent::Kind::wheel;
    } else if (words.size() >= 2 && words[1] == "key") {
      if (words.size() != 3 || !parse_number(words[2], ev.code) || ev.code < 0 || ev.code > 1023) {
        fail("expected FRAME key CODE");
        return r;
      }
      ev.kind = ScriptEvent::Kind::key;
    } else if (words.size() >= 2 && (words[1] == "pause" || words[1] == "resume")) {
      if (words.size() != 2) {
        fail("expected FRAME " + std::string(words[1]));
        return r;
      }
      ev.kind = words[1] == "pause" ? ScriptEvent::Kind::pause : ScriptEvent::Kind::resume;
    } else {
      fail(
          "expected \"click\", \"key\", \"wheel\", \"rclick\", \"move\", \"quit\" or \"end\" after the "
          "frame");
      return r;
    }
    r.events.push_back(ev);
  }
  // Lines may come in any frame order. Stability keeps file order within a frame: "20 key 5", "10
  // click 1 2", "10 key 7" becomes the click, key 7, key 5.
  std::stable_sort(r.events.begin(), r.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return r;
}

std::string format_script_event(const ScriptEvent& e) {
  std::ostringstream s;
  s << e.frame;
  switch (e.kind) {
    case ScriptEvent::Kind::key:
      s << " key " << e.code;
      break;
    case ScriptEvent::Kind::wheel:
      s << " wheel " << e.code;
      break;
    case ScriptEvent::Kind::click:
      s << " click " << e.x << ' ' << e.y;
      break;
    case ScriptEvent::Kind::rclick:
      s << " rclick " << e.x << ' ' << e.y;
      break;
    case ScriptEvent::Kind::move:
      s << " move " << e.x << ' ' << e.y;
      break;
    case ScriptEvent::Kind::pause:
      s << " pause";
      break;
    case ScriptEvent::Kind::resume:
      s << " resume";
      break;
  }
  return s.str();
}

// Keeps a reference to the stream, which must outlive the recorder. The header is all comments to
// parse_script, so a replay gets its seed from the command line, not from the script.
ScriptRecorder::ScriptRecorder(std::ostream& out, std::uint64_t seed, std::string_view file_name)
    : out_(out) {
  out_ << "# A Callfloor session, recorded. Replay it with:\n"
       << "#   callfloor --headless --seed " << seed << " --script " << file_name << " --dump state.json\n"
       << "# seed " << seed << "\n"
       << std::flush;
}

void ScriptRecorder::event(const ScriptEvent& e) { out_ << format_script_event(e) << '\n' << std::flush; }

// The leading "#" hides the text from a replay; it must be a single line, as a second one would be
// parsed as an event.
void ScriptRecorder::note(long long frame, std::string_view text) {
  out_ << "# " << frame << ' ' << text << '\n' << std::flush;
}

void ScriptRecorder::quit(long long frame) { out_ << frame << " quit\n" << std::flush; }

void ScriptRecorder::end(long long frame) { out_ << frame << " end\n" << std::flush; }

ScriptResult load_script(const std::string& path) {
  std::ifstream f(path);
  if (!f) {
    ScriptResult r;
    r.error = "cannot read the script file \"" + path + "\"";
    return r;
  }
  return parse_script(f);
}

// The event's frame is not looked at here: the caller must call this just before that frame runs,
// in list order.
void give_script_event(Game& g, const ScriptEvent& e) {
  switch (e.kind) {
    case ScriptEvent::Kind::click:
      g.world.queue_press(e.x, e.y);
      break;
    case ScriptEvent::Kind::key:
      g.world.queue_key(e.code);
      break;
    case ScriptEvent::Kind::wheel:
      g.world.queue_wheel(e.code);
      break;
    case ScriptEvent::Kind::rclick:
      g.world.queue_right_press(e.x, e.y);
      break;
    case ScriptEvent::Kind::move:
      break;  // the pointer is the host's to keep: it rests a frame longer each frame it stays
    case ScriptEvent::Kind::pause:
    case ScriptEvent::Kind::resume:
      hold_for_the_player(g, e.kind == ScriptEvent::Kind::pause);
      break;
  }
}

}  // namespace cf

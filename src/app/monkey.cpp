#include "app/monkey.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "frontend/title_screen.h"
#include "game/control.h"
#include "model/game.h"
#include "platform/instance.h"
#include "platform/plain_files.h"

namespace cf {

namespace {

// Mixed so that the monkey's choices and the game's own draws never share a sequence.
constexpr std::uint64_t kMonkeySalt = 0x6d6f6e6b65792121ULL;

// Every object with a handler for a press on it.
constexpr std::array<std::string_view, 26> kPressable{
    "main",          "option",           "arrow",        "red_cross",
    "button",        "button_camp",      "option_HR",    "button_train",
    "button_fire",   "button_office",    "confirm",      "confirm_fire_yesno",
    "train_option",  "camp_ok",          "title_button", "on",
    "off",           "settings_back",    "CREDIT_back",  "mrTutorial",
    "TUT_red_cross", "worker",           "train_event",  "yearly_report",
    "camp_success",  "new_company_yesno"};

// The rhythm: how many frames pass between two inputs, by how often each kind of gap comes.
struct Gap {
  int weight;
  int min_frames, max_frames;
};
constexpr std::array<Gap, 4> kGaps{{
    {35, 1, 3},      // a burst: several presses in a few frames
    {45, 4, 40},     // a player clicking through screens
    {17, 41, 400},   // watching the floor for a while
    {3, 401, 3000},  // away for up to a couple of game months
}};

enum class Act { press_thing, press_anywhere, key_one, key_escape, key_backspace, wheel, right_press };
struct ActWeight {
  int weight;
  Act act;
};
constexpr std::array<ActWeight, 7> kActs{{
    {76, Act::press_thing},
    {16, Act::press_anywhere},
    {6, Act::key_one},
    {1, Act::key_escape},
    {1, Act::key_backspace},
    {3, Act::wheel},
    {2, Act::right_press},
}};

template <typename T, std::size_t N>
const T& pick_weighted(Random& rng, const std::array<T, N>& table) {
  int total = 0;
  for (const T& t : table) total += t.weight;
  int roll = rng.irandom_range(0, total - 1);
  for (const T& t : table) {
    if (roll < t.weight) return t;
    roll -= t.weight;
  }
  return table.back();
}

// A whole pixel in the box (both edges belong to it), or its middle when no whole pixel does.
void point_in(Random& rng, const BBox& b, int& px, int& py) {
  const int l = static_cast<int>(std::ceil(b.left)), r = static_cast<int>(std::floor(b.right));
  const int t = static_cast<int>(std::ceil(b.top)), bo = static_cast<int>(std::floor(b.bottom));
  px = l <= r ? rng.irandom_range(l, r) : static_cast<int>(std::lround((b.left + b.right) / 2));
  py = t <= bo ? rng.irandom_range(t, bo) : static_cast<int>(std::lround((b.top + b.bottom) / 2));
}

}  // namespace

bool answers_press(std::string_view object) {
  for (std::string_view p : kPressable)
    if (p == object) return true;
  return false;
}

std::string describe_failure(const FailureReport& r) {
  std::ostringstream s;
  s << "callfloor: invariant broken in frame " << r.frame << ": " << r.invariant << "\n  " << r.detail
    << "\n";
  if (r.script_path.empty()) return s.str();
  s << "  the input played is in " << r.script_path << "; to play the run again, ";
  if (r.started_with_save)
    s << "in a folder whose Save.ini is a copy of " << r.script_path << ".Save.ini";
  else
    s << "in a folder without a Save.ini";
  s << ":\n    callfloor --headless --seed " << r.seed << " --script " << r.script_path << " --frames "
    << r.frame << " --check-invariants\n";
  return s.str();
}

bool MonkeyLog::open(const std::string& path, std::uint64_t seed,
                     const std::optional<std::string>& start_save) {
  path_ = path;
  if (start_save) {
    // Made as the save's own new file is: never through a link or over a FIFO at the name.
    std::string error;
    if (!write_file_whole(path + ".Save.ini", *start_save, error)) return false;
    copied_save_ = true;
  }
  out_.open(path, std::ios::binary | std::ios::trunc);
  out_ << "# input played by the monkey, seed " << seed << "\n" << std::flush;
  return ok();
}

void MonkeyLog::add(const std::vector<ScriptEvent>& events) {
  for (const ScriptEvent& e : events) out_ << format_script_event(e) << '\n';
  if (!events.empty()) out_.flush();
  inputs_ += static_cast<long long>(events.size());
}

void MonkeyLog::end(long long frame) { out_ << frame << " end\n" << std::flush; }

void MonkeyLog::discard() {
  out_.close();
  std::error_code ec;
  std::filesystem::remove(path_, ec);
  if (copied_save_) std::filesystem::remove(path_ + ".Save.ini", ec);
}

Monkey::Monkey(std::uint64_t seed) : rng_(seed ^ kMonkeySalt) { next_frame_ = next_gap(); }

long long Monkey::next_gap() {
  const Gap& g = pick_weighted(rng_, kGaps);
  return rng_.irandom_range(g.min_frames, g.max_frames);
}

void Monkey::play(Game& g, long long frame, std::vector<ScriptEvent>& played) {
  if (frame < next_frame_) return;
  act(g, frame, played);
  next_frame_ = frame + next_gap();
}

void Monkey::act(Game& g, long long frame, std::vector<ScriptEvent>& played) {
  ScriptEvent e;
  e.frame = frame;
  Act a = pick_weighted(rng_, kActs).act;
  // Escape or Backspace on the title menu ends the game, which a player may do but which would
  // end the run: the monkey presses somewhere instead.
  if ((a == Act::key_escape || a == Act::key_backspace) && g.world.exists<title_button>())
    a = Act::press_anywhere;

  // QUIT on the title ends the run as well: a press of the monkey's that would land on it is not
  // made (its draws are made all the same, so the rest of its play stays as it was).
  BBox quit{};
  bool quit_offered = false;
  g.world.each<title_button>([&](const title_button& b) {
    if (b.role() == title_slot::quit && g.options.offers_quit) quit_offered = b.bbox(quit);
  });
  auto on_quit = [&](double px, double py) {
    return quit_offered && px >= quit.left && px <= quit.right && py >= quit.top && py <= quit.bottom;
  };

  std::vector<const Instance*> things;
  if (a == Act::press_thing) {
    for (const Instance* i : g.world.live()) {
      BBox b;
      if (answers_press(i->object_name()) && i->bbox(b)) things.push_back(i);
    }
    if (things.empty()) a = Act::press_anywhere;
  }

  switch (a) {
    case Act::press_thing: {
      const Instance* i =
          things[static_cast<std::size_t>(rng_.irandom_range(0, static_cast<int>(things.size()) - 1))];
      BBox b;
      i->bbox(b);
      int px = 0, py = 0;
      point_in(rng_, b, px, py);
      e.kind = ScriptEvent::Kind::click;
      e.x = px;
      e.y = py;
      break;
    }
    case Act::press_anywhere:
      e.kind = ScriptEvent::Kind::click;
      e.x = rng_.irandom_range(0, g.world.room_width() - 1);
      e.y = rng_.irandom_range(0, g.world.room_height() - 1);
      break;
    case Act::key_one:
      e.kind = ScriptEvent::Kind::key;
      e.code = kKeyOne;
      break;
    case Act::key_escape:
      e.kind = ScriptEvent::Kind::key;
      e.code = kKeyEscape;
      break;
    case Act::key_backspace:
      e.kind = ScriptEvent::Kind::key;
      e.code = kKeyBackspace;
      break;
    case Act::wheel:
      e.kind = ScriptEvent::Kind::wheel;
      e.code = rng_.irandom_range(0, 1) == 0 ? -1 : 1;
      break;
    case Act::right_press:
      e.kind = ScriptEvent::Kind::rclick;
      e.x = rng_.irandom_range(0, g.world.room_width() - 1);
      e.y = rng_.irandom_range(0, g.world.room_height() - 1);
      break;
  }
  if (e.kind == ScriptEvent::Kind::click && on_quit(e.x, e.y)) return;
  give_script_event(g, e);
  played.push_back(e);
}

}  // namespace cf

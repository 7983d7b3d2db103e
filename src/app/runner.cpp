#include "app/runner.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "app/comfort_settings.h"
#include "app/dump.h"
#include "app/invariants.h"
#include "app/monkey.h"
#include "app/save_home.h"
#include "app/script.h"
#include "content/assets.h"
#include "frontend/title_screen.h"
#include "game/control.h"
#include "game/quit.h"
#include "game/rooms.h"
#include "model/calendar_time.h"
#include "model/game.h"
#include "persist/save_file.h"
#include "platform/ads.h"
#include "platform/beside.h"
#include "platform/headless/recording_audio.h"
#include "platform/ini_storage.h"
#include "platform/plain_files.h"
#include "platform/sdl/sdl_backend.h"
#include "ui/widgets.h"

namespace cf {

namespace {

using Clock = std::chrono::steady_clock;

// A game year: twelve months of four weeks; a week is 299 frames (the day counter turns at 300).
constexpr double kFramesPerGameYear = kFramesAYear;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The phases of one start-up, printed in the order they ran.
class StartupReport {
 public:
  explicit StartupReport(const StartupClock& clock) : clock_(clock) {}
  void add(std::string_view phase, double ms) { phases_.emplace_back(phase, ms); }
  void add_assets(const Assets& a) {
    add("assets: art", a.times.art_ms);
    add("assets: fonts", a.times.fonts_ms);
    add("assets: sounds", a.times.sounds_ms);
  }
  // Times the phase from the last mark (or the start) to now.
  void mark(std::string_view phase) {
    const Clock::time_point now = Clock::now();
    add(phase, std::chrono::duration<double, std::milli>(now - last_).count());
    last_ = now;
  }
  void restart() { last_ = Clock::now(); }
  void print() const {
    if (!clock_.print) return;
    const double total = ms_since(clock_.start);
    std::printf("start-up, ms\n");
    for (const auto& [phase, ms] : phases_) std::printf("  %-16s %8.2f\n", phase.c_str(), ms);
    std::printf("  %-16s %8.2f\n", "total", total);
    std::fflush(stdout);
  }

 private:
  const StartupClock& clock_;
  std::vector<std::pair<std::string, double>> phases_;
  Clock::time_point last_ = Clock::now();
};

// How much game time a monkey's run played: the clock's days that passed, across new games and
// loads (which set the clock back), and the most instances alive at once.
struct PlayedTime {
  double days = 0, last_day = -1;
  int most_instances = 0;
  void after_frame(const Game& g) {
    const double today = g.calendar.total_days_passed;
    if (last_day >= 0 && today > last_day) days += today - last_day;
    last_day = today;
    most_instances = std::max(most_instances, g.world.instance_count());
  }
};

// A save file named on the command line as the storage of its folder and its name there.
struct SaveFileAt {
  explicit SaveFileAt(const std::string& file)
      : folder(std::filesystem::path(file).has_parent_path() ? std::filesystem::path(file).parent_path()
                                                             : std::filesystem::path(".")),
        name(std::filesystem::path(file).filename().string()) {}
  IniStorage folder;
  std::string name;
};

// A player's game brings the save an earlier build left in the working directory along, once.
std::optional<std::string> bring_along(const IniStorage& storage) {
  if (!storage.claimed()) return std::nullopt;
  return bring_old_save(".", storage.directory(), [](const std::filesystem::path& copy) {
    return why_save_does_not_load(copy.string());
  });
}

// Why a file the run will write cannot be written there, judged without making it: its folder must
// be one we may write in, and nothing but a plain file may stand at its name (a FIFO would hold the
// run up for ever, a folder cannot be written).
std::optional<std::string> why_not_writable(const std::string& what, const std::string& file) {
  namespace fs = std::filesystem;
  const fs::path p(file);
  const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
  std::error_code ec;
  const std::string cannot = "cannot write " + what + " \"" + file + "\": ";
  if (fs::exists(fs::symlink_status(p, ec)) && !fs::is_regular_file(fs::status(p, ec)))
    return cannot + "it is not a plain file";
  if (!fs::is_directory(folder, ec)) return cannot + "there is no folder " + folder.string();
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return cannot + folder.string() + " (" + std::strerror(errno) + ")";
  return std::nullopt;
}

// Whether two names are one file, though either may not be made yet: the same file where both
// are there (a hard link too), else the same absolute name once links and ".." are resolved as far
// as the folders go.
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::equivalent(a, b, ec) && !ec) return true;
  std::error_code ea, eb;
  const fs::path ca = fs::weakly_canonical(fs::absolute(a, ea), ea);
  const fs::path cb = fs::weakly_canonical(fs::absolute(b, eb), eb);
  return !ea && !eb && ca == cb;
}

// Why a file the run writes would overwrite one it reads or writes otherwise (a dump named
// Save.ini would put JSON where the save was), or nothing.
std::optional<std::string> why_overwrites(const OutsidePaths& paths) {
  std::vector<std::pair<std::string, std::filesystem::path>> taken;
  if (!paths.save_dir.empty())
    taken.emplace_back("the saved game", std::filesystem::path(paths.save_dir) / kSaveFile);
  if (!paths.script.empty()) taken.emplace_back("the script the run plays", paths.script);
  if (!paths.load.empty()) taken.emplace_back("the save the run starts from", paths.load);
  for (const auto& [what, file] : paths.written) {
    for (const auto& [other, path] : taken)
      if (same_file(file, path)) return "cannot write " + what + " \"" + file + "\": it is " + other;
    taken.emplace_back(what, file);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> judge_outside_paths(const OutsidePaths& paths, JudgedRun& judged) {
  if (!paths.script.empty()) {
    judged.script = load_script(paths.script);
    if (!judged.script.ok()) return judged.script.error;
  }
  for (const auto& [what, file] : paths.written)
    if (std::optional<std::string> why = why_not_writable(what, file)) return why;
  if (std::optional<std::string> why = why_overwrites(paths)) return why;
  if (paths.keeps_the_save) {
    const PlainRead save =
        read_plain_file(std::filesystem::path(paths.save_dir) / kSaveFile, IniStorage::kMaxFileSize);
    if (!save.bytes && !save.missing) return save.error;
  }
  return std::nullopt;
}

namespace {

// How a headless run ended, gathered as it goes; its exit status is worked out from it in one
// place, `exit_status`.
struct RunOutcome {
  bool refused = false;             // the command line named something the run cannot use
  bool broke_an_invariant = false;  // the checker stopped the run
  bool lost_an_output = false;      // the monkey's script, the dump or the screenshot was not written
  bool save_failed = false;         // the run played as asked, but a save it made failed
};

// A run refused before it made anything is 2. A file the run was to write and did not is 1, over
// anything the run found: what it found cannot be read. A broken invariant is 3. A run that played
// as asked but whose save failed is kExitSaveFailed: what it played is not kept, and a script or a
// test must hear of it.
int exit_status(const RunOutcome& r) {
  if (r.refused) return 2;
  if (r.lost_an_output) return 1;
  if (r.broke_an_invariant) return 3;
  if (r.save_failed) return kExitSaveFailed;
  return 0;
}

// What a headless run plays: the script's input and how many frames.
struct RunInput {
  ScriptResult script;
  long long frames = 0;
};

// The script (read before, or read here) and the frame count; nothing when they cannot be played,
// said on standard error.
std::optional<RunInput> read_the_input(const HeadlessOptions& o) {
  RunInput in;
  if (o.script_read) {
    in.script = *o.script_read;
  } else if (!o.script.empty()) {
    in.script = load_script(o.script);
    if (!in.script.ok()) {
      std::cerr << "callfloor: " << in.script.error << "\n";
      return std::nullopt;
    }
  }
  in.frames = o.frames;
  if (in.frames < 0) {
    // A recorded session runs to the frame it was closed after.
    if (in.script.end_frame <= 0 && in.script.events.empty()) {
      std::cerr << "callfloor: the script has no \"FRAME end\" line: give --frames N\n";
      return std::nullopt;
    }
    in.frames = in.script.end_frame > 0 ? in.script.end_frame : in.script.events.back().frame;
  }
  return in;
}

// The monkey of a run that plays one, and the script it writes as it plays.
struct MonkeyPlay {
  std::optional<Monkey> monkey;
  MonkeyLog log;
  bool started_with_save = false;
  std::vector<ScriptEvent> played;  // this frame's
};

// Seeds the monkey and opens its script, which keeps the saves folder's save as the run found it;
// false when either cannot be done, said on standard error.
bool start_the_monkey(const HeadlessOptions& o, std::uint64_t seed, MonkeyPlay& m) {
  m.monkey.emplace(seed);
  const PlainRead start =
      read_plain_file(std::filesystem::path(o.save_dir) / kSaveFile, IniStorage::kMaxFileSize);
  if (!start.bytes && !start.missing) {
    std::cerr << "callfloor: " << start.error << "\n";
    return false;
  }
  m.started_with_save = start.bytes.has_value();
  const std::string path =
      o.monkey_script.empty() ? "monkey-" + std::to_string(seed) + ".txt" : o.monkey_script;
  if (!m.log.open(path, seed, start.bytes)) {
    std::cerr << "callfloor: cannot write the monkey's script \"" << path << "\"\n";
    return false;
  }
  return true;
}

// Claimed once everything the command line named is known to be usable, so a refused run leaves
// no claim behind. A headless run in a folder a window's game plays from leaves that game's save
// alone; one that saves as a player's game does brings an old save along.
void claim_the_saves(IniStorage& storage, const HeadlessOptions& o) {
  if (!storage.claim_folder()) std::cerr << "callfloor: " << storage.refusal() << "\n";
  if (o.player_saves)
    if (const std::optional<std::string> brought = bring_along(storage))
      std::cerr << "callfloor: " << *brought << "\n";
}

// The game from its start, or from the save --load named; a save that fails leaves its reason in
// save_failed (the last one's).
void start_the_run(Game& game, const HeadlessOptions& o, std::string& save_failed) {
  game.set_on_save_failed([&save_failed](const std::string& why) { save_failed = why; });
  start_game(game);
  if (!o.load.empty()) {
    SaveFileAt from(o.load);
    play_from_save(game, from.folder, from.name);
  }
}

// The script's input, given frame by frame: its presses and keys to the game, its moves to the
// pointer, which rests a frame longer with every frame it does not move.
class ScriptFeed {
 public:
  explicit ScriptFeed(const ScriptResult& script) : script_(script) {}
  void give(Game& game, long long f) {
    while (next_ < script_.events.size() && script_.events[next_].frame == f) {
      const ScriptEvent& e = script_.events[next_++];
      if (e.kind != ScriptEvent::Kind::move) {
        give_script_event(game, e);
        continue;
      }
      pointer_.in_room =
          e.x >= 0 && e.y >= 0 && e.x < game.world.room_width() && e.y < game.world.room_height();
      pointer_.x = e.x;
      pointer_.y = e.y;
      moved_frame_ = f;
    }
    if (pointer_.in_room) {
      pointer_.still_ticks = static_cast<int>(std::min<long long>(f - moved_frame_, 1'000'000));
      game.world.set_pointer(pointer_);
    } else {
      game.world.set_pointer(Pointer{});
    }
  }

 private:
  const ScriptResult& script_;
  std::size_t next_ = 0;
  Pointer pointer_;
  long long moved_frame_ = 0;
};

// The invariants after a frame, when the run checks them: a broken one is told with what replays
// it, and stops the run (true).
bool breaks_an_invariant(InvariantChecker& checker, const Game& game, long long f, std::uint64_t seed,
                         const MonkeyPlay& m) {
  const std::optional<Violation> v = checker.check(game);
  if (!v) return false;
  FailureReport fr{f, seed, v->invariant, v->detail, {}, m.started_with_save};
  if (m.monkey) fr.script_path = m.log.path();
  std::cerr << describe_failure(fr);
  return true;
}

// What the frames played.
struct Played {
  long long frames_run = 0;
  bool broke_an_invariant = false;
};

// The frames: the script's input and the monkey's before each, the invariants after it. Only the
// last frame is drawn, and only for a dump or a screenshot: it is all they show.
Played play_the_frames(Game& game, RecordingAudio& audio, const RunInput& in, const HeadlessOptions& o,
                       MonkeyPlay& m, InvariantChecker* checker, PlayedTime& played_time,
                       StartupReport& report, std::uint64_t seed) {
  const bool draws_last = !o.dump.empty() || !o.screenshot.empty();
  ScriptFeed feed(in.script);
  Played p;
  for (long long f = 1; f <= in.frames; ++f) {
    feed.give(game, f);
    if (m.monkey) {
      m.played.clear();
      m.monkey->play(game, f, m.played);
      m.log.add(m.played);
    }
    // Only the dump reads the sounds started, so a long run without one forgets them as it goes.
    if (o.dump.empty()) audio.forget_played();
    game.world.frame(f == in.frames && draws_last);
    p.frames_run = f;
    if (f == 1) {
      report.mark("first frame");
      report.print();
    }
    if (checker) {
      played_time.after_frame(game);
      if (breaks_an_invariant(*checker, game, f, seed, m)) {
        p.broke_an_invariant = true;
        break;
      }
    }
    if (game.world.ended()) break;
  }
  return p;
}

// The monkey's script ends where the run stopped and is kept only when asked for or when the run
// broke something; its summary goes to standard output. False when the script was not written.
bool end_the_monkey(MonkeyPlay& m, const Played& p, const HeadlessOptions& o, std::uint64_t seed,
                    const PlayedTime& played_time) {
  m.log.end(p.frames_run);
  std::printf("monkey: seed %llu, %lld frames, %lld inputs, %.2f game years played, at most %d instances\n",
              static_cast<unsigned long long>(seed), p.frames_run, m.log.inputs(),
              played_time.days / kFramesPerGameYear, played_time.most_instances);
  if (!m.log.ok()) {
    std::cerr << "callfloor: cannot write the monkey's script \"" << m.log.path() << "\"\n";
    return false;
  }
  if (!p.broke_an_invariant && o.monkey_script.empty()) m.log.discard();
  return true;
}

// False when the dump could not be written, said on standard error.
bool write_the_dump(const std::string& file, const Game& game, const RecordingAudio& audio,
                    const std::string& save_failed) {
  std::ofstream out(file, std::ios::binary);
  out << make_dump(game, audio, save_failed);
  if (out) return true;
  std::cerr << "callfloor: cannot write the dump \"" << file << "\"\n";
  return false;
}

// False when the screenshot could not be written, said on standard error.
bool write_the_screenshot(const std::string& file, const Game& game) {
  std::string error;
  if (sdl::save_screenshot(game.world, file, 1, error)) return true;
  std::cerr << "callfloor: " << error << "\n";
  return false;
}

}  // namespace

int run_headless(const HeadlessOptions& o) {
  StartupReport report(o.timings);
  RunOutcome outcome;
  const std::optional<RunInput> in = read_the_input(o);
  if (!in) {
    outcome.refused = true;
    return exit_status(outcome);
  }
  const Assets& assets = shared_assets(Listener::nobody);
  report.add_assets(assets);
  report.restart();
  RecordingAudio audio(assets.sounds);
  NullAdService ads;
  GameOptions go;
  go.seed = o.seed;
  go.ad_id = o.ad_id;
  go.keep_backups = o.player_saves;
  // A monkey's run needs its seed to be told, so one from the clock is fixed here.
  const std::uint64_t seed = o.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  MonkeyPlay m;
  if (o.monkey) {
    go.seed = seed;
    if (!start_the_monkey(o, seed, m)) {
      outcome.refused = true;
      return exit_status(outcome);
    }
  }
  IniStorage storage(o.save_dir);
  claim_the_saves(storage, o);
  std::optional<InvariantChecker> checker;
  if (o.monkey || o.check_invariants) checker.emplace();
  PlayedTime played_time;
  Game game(assets, audio, storage, ads, go);
  std::string save_failed;  // the last failed save's reason
  start_the_run(game, o, save_failed);
  report.mark("game");

  const Played p =
      play_the_frames(game, audio, *in, o, m, checker ? &*checker : nullptr, played_time, report, seed);
  outcome.broke_an_invariant = p.broke_an_invariant;
  // A recording of a session the player quit saved as it stood after its last frame: so does its replay.
  if (!p.broke_an_invariant && in->script.quit_frame > 0 && p.frames_run == in->script.quit_frame)
    save_on_quit(game);
  if (m.monkey && !end_the_monkey(m, p, o, seed, played_time)) outcome.lost_an_output = true;
  if (!o.dump.empty() && !write_the_dump(o.dump, game, audio, save_failed)) outcome.lost_an_output = true;
  if (!o.screenshot.empty() && !write_the_screenshot(o.screenshot, game)) outcome.lost_an_output = true;
  game.world.end_run();
  outcome.save_failed = !save_failed.empty();
  return exit_status(outcome);
}

std::optional<std::string> why_save_does_not_load(const std::string& file) {
  const Assets& assets = shared_assets(Listener::nobody);
  RecordingAudio audio(assets.sounds);
  SaveFileAt at(file);
  IniStorage& storage = at.folder;
  NullAdService ads;
  Game game(assets, audio, storage, ads, GameOptions{});
  start_game(game);
  const std::optional<std::string> why = [&]() -> std::optional<std::string> {
    // The same judgement as the title's load slot: the file is whole, every value one the game
    // writes, nothing impossible together.
    if (const std::optional<std::string> refused = why_not_loadable(game, storage, at.name)) return refused;
    if (!storage.open(at.name)) return "the saved game cannot be read";
    const double money = storage.read_real("Arrays", "player0", -1);
    const double staff = storage.read_real("Arrays", "player1", -1);
    storage.close();
    // An empty company saved below the money floor (the month's rent took it there) is given the
    // floor's money in the first frame it plays: that is the game's rule, not a load that lost it.
    const bool floor_gives = money < kMoneyFloorBelow && staff == 0;
    game.world.frame(false);
    // The saves folder's own file through the title's slot, as a player loads it; any other as
    // --load starts from it.
    if (at.name == kSaveFile) {
      if (!press_title_slot(game, title_slot::load)) return "the title screen offers no load slot";
    } else {
      play_from_save(game, storage, at.name);
    }
    game.world.frame(false);
    if (game.world.exists<title_screen>()) return "the load did not load it";
    if (game.money() != money && !(floor_gives && game.money() == kMoneyFloorGrant))
      return "the money loaded is not the money saved";
    return std::nullopt;
  }();
  game.world.end_run();
  return why;
}

int run_check_save(const std::string& file, bool quiet) {
  if (const std::optional<std::string> why = why_save_does_not_load(file)) {
    std::cerr << "callfloor: " << file << ": " << *why << "\n";
    return 1;
  }
  if (!quiet) std::cout << "callfloor: " << file << " is whole and loads\n";
  return 0;
}

// A heading, then the text as one paragraph the overlay wraps to the room's width. A word too
// long for a line (a deep folder) keeps its end, and the text stops after about four lines.
std::string room_notice(std::string_view heading, const std::string& why) {
  constexpr std::size_t kWord = 34, kText = 150;
  std::string out(heading);
  std::string text;
  std::istringstream words(why);
  for (std::string word; words >> word;) {
    if (word.size() > kWord) word = word.substr(word.size() - kWord);
    if (text.size() + 1 + word.size() > kText) break;
    text += (text.empty() ? "" : " ") + word;
  }
  if (!text.empty()) out += "#" + text;
  return out;
}

std::string save_failed_notice(const std::string& why) {
  return room_notice("NOT SAVED: the last save is kept", why);
}

std::string quit_unsaved_notice(const std::string& why) {
  return room_notice("NOT SAVED: quit again to leave without saving", why);
}

// The saves folder's Save.ini at a recording's start, copied to RECORDING.Save.ini, and the
// recording's note of how to replay it; nothing when the folder holds no save.
void keep_the_starting_save(ScriptRecorder& recorder, const std::string& record_path,
                            const IniStorage& storage) {
  const PlainRead save = read_plain_file(storage.directory() / kSaveFile, IniStorage::kMaxFileSize);
  if (save.missing) return;
  if (!save.bytes) {
    recorder.note(0, "the saves folder's save was not kept: " + save.error);
    return;
  }
  const std::string copy_path = record_path + ".Save.ini";
  std::string error;
  const std::string copy_name = std::filesystem::path(copy_path).filename().string();
  // Made as the save's own new file is: never through a link or over a FIFO at the name.
  if (write_file_whole(copy_path, *save.bytes, error))
    recorder.note(0, "the saves folder held a save, kept as " + copy_name +
                         ": replay in a folder holding a copy of it as Save.ini");
  else
    recorder.note(0, "the saves folder held a save, and " + copy_name +
                         " could not be written: replay in a folder holding a copy of that save");
}

int run_windowed(const WindowRunOptions& o) {
  StartupReport report(o.timings);
  const EnvLookup env = process_environment();
  const std::filesystem::path config_dir = comfort_config_dir(env);
  const ComfortFile settings = load_comfort_file(config_dir);

  // The recording needs the seed it ran with, so a session without one picks it here.
  std::optional<std::uint64_t> seed = o.seed;
  std::ofstream record_file;
  std::optional<ScriptRecorder> recorder;
  if (!o.record.empty()) {
    record_file.open(o.record, std::ios::binary | std::ios::trunc);
    if (!record_file) {
      std::cerr << "callfloor: cannot write the recording \"" << o.record << "\"\n";
      return 2;
    }
    if (!seed)
      seed = std::random_device{}() ^ static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
    recorder.emplace(record_file, *seed, std::filesystem::path(o.record).filename().string());
    if (!o.load.empty())
      recorder->note(0, "started from --load " + o.load + ": replay it with the same --load");
  }

  sdl::WindowOptions wo;
  // The command line wins over the settings file.
  wo.scale = o.scale > 0 ? o.scale : settings.scale;
  wo.fullscreen = o.fullscreen || settings.fullscreen;
  wo.comforts = settings.comforts;
  wo.mute_unfocused = o.mute_unfocused || settings.mute_unfocused;
  wo.screenshot_dir = screenshot_dir(env, o.save_dir).string();
  wo.overlay_font = "fnt_mario";
  wo.icon_sprite = "spr_icon";
  wo.desktop_id = CALLFLOOR_DESKTOP_ID;
  sdl::WindowSession window(wo);
  // The art and the sounds build on threads of their own while the window opens here, on the
  // main thread, where SDL wants its video.
  Beside builder([] { shared_assets(); });
  const bool opened = window.open(kRoomWidth, kRoomHeight);
  builder.join();
  if (!opened) return 1;
  const Assets& assets = shared_assets();
  report.add_assets(assets);
  report.add("SDL video", window.open_ms());
  report.restart();
  sdl::SdlAudio audio(assets.sounds);
  report.mark("SDL audio");
  window.set_audio(&audio);
  IniStorage storage(o.save_dir);
  // A game that may not save says so at once, over the room too, and plays on.
  if (!storage.claim_folder()) {
    std::cerr << "callfloor: " << storage.refusal() << "\n";
    window.notice(room_notice("NOT SAVING", storage.refusal()), 8.0);
  }
  NullAdService ads;
  GameOptions go;
  go.seed = seed;
  go.ad_id = o.ad_id;
  go.keep_backups = true;  // a player's game keeps a year of its monthly saves
  Game game(assets, audio, storage, ads, go);
  // A save that failed is said over the room, long enough to read, with where and why; so is a
  // save folder that is not the usual one, and an old save brought along.
  std::string last_failure;
  game.set_on_save_failed([&window, &last_failure](const std::string& why) {
    last_failure = why;
    window.notice(save_failed_notice(why), 8.0);
  });
  // A way out whose save failed: the window stays and says so, until the player quits again.
  game.set_on_quit_unsaved(
      [&window, &last_failure] { window.notice(quit_unsaved_notice(last_failure), 10.0); });
  if (!o.home_note.empty()) window.notice(room_notice("SAVES IN THE WORKING FOLDER", o.home_note), 8.0);
  if (const std::optional<std::string> brought = bring_along(storage)) {
    std::cerr << "callfloor: " << *brought << "\n";
    window.notice(room_notice("YOUR SAVE", *brought), 8.0);
  }
  // A recording replays only from the saves folder as it stood: LOAD loads its file and NEW GAME
  // asks over it. A save there at the start is kept beside the recording, as the monkey keeps its.
  if (recorder) keep_the_starting_save(*recorder, o.record, storage);
  // The settings' second page shows and changes the window's comforts, and each change is kept at
  // once, so a run that ends badly still starts the next one as the player left it.
  game.use_comforts(window);
  window.set_on_kept([&config_dir](const sdl::WindowSession::Kept& k) {
    std::string error;
    if (!save_comfort_file(config_dir, ComfortFile{k.comforts, k.scale, k.fullscreen, k.mute_unfocused},
                           error))
      std::cerr << "callfloor: the settings were not kept: " << error << "\n";
  });
  start_game(game);
  if (!o.load.empty()) {
    SaveFileAt from(o.load);
    play_from_save(game, from.folder, from.name);
  }
  // Quitting keeps the game as it stands (the recording says so, and its replay does the same); a
  // save that failed keeps the window open, once.
  window.set_on_quit([&game, &recorder] {
    if (!leave_the_game(game)) return false;
    if (recorder) recorder->quit(game.world.frame_count());
    return true;
  });
  report.mark("game");
  if (o.timings.print)
    window.set_on_first_present([&report](double first_frame_ms) {
      report.add("first frame", first_frame_ms);
      report.print();
      return false;
    });
  // The player's pause holds the game's time; a recording keeps it as an event of its own.
  window.set_on_pause([&game, &recorder](long long frame, bool on) {
    hold_for_the_player(game, on);
    if (!recorder) return;
    ScriptEvent e;
    e.frame = frame;
    e.kind = on ? ScriptEvent::Kind::pause : ScriptEvent::Kind::resume;
    recorder->event(e);
  });
  if (recorder) {
    window.set_on_input([&recorder](long long frame, const sdl::WindowSession::GameInput& in) {
      using Kind = sdl::WindowSession::GameInput::Kind;
      ScriptEvent e;
      e.frame = frame;
      e.kind = in.kind == Kind::key           ? ScriptEvent::Kind::key
               : in.kind == Kind::wheel       ? ScriptEvent::Kind::wheel
               : in.kind == Kind::right_press ? ScriptEvent::Kind::rclick
                                              : ScriptEvent::Kind::click;
      e.code = in.code;
      e.x = in.x;
      e.y = in.y;
      recorder->event(e);
    });
    window.set_on_comfort(
        [&recorder](long long frame, const std::string& change) { recorder->note(frame, change); });
  }
  const int rc = window.run(game.world);
  if (recorder) {
    recorder->end(game.world.frame_count());
    if (!recorder->ok()) std::cerr << "callfloor: writing the recording \"" << o.record << "\" failed\n";
  }
  const sdl::WindowSession::Kept kept = window.kept();
  std::string error;
  if (!save_comfort_file(config_dir,
                         ComfortFile{kept.comforts, kept.scale, kept.fullscreen, kept.mute_unfocused}, error))
    std::cerr << "callfloor: the settings were not kept: " << error << "\n";
  return rc;
}

}  // namespace cf

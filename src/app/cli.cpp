#include "app/cli.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string_view>
#include <system_error>

#include "app/options.h"
#include "app/save_home.h"
#include "autoplay/autoplay.h"
#include "content/assets.h"
#include "persist/save_file.h"
#include "platform/sdl/sdl_backend.h"

namespace cf {

namespace {

constexpr std::size_t kHelpWidth = 80;   // columns of the terminal --help is laid out for
constexpr std::size_t kHelpColumn = 24;  // where the descriptions start

// The keys and the files, under the options of --help.
std::string help_footer() {
  std::ostringstream text;
  auto rows = [&text](std::string_view heading, std::span<const TermRow> table) {
    text << heading << ":\n";
    for (const TermRow& r : table)
      CLI::detail::format_help(text, std::string(r.term), wrap_text(r.text, kHelpWidth - kHelpColumn),
                               kHelpColumn);
  };
  rows("Keys in the window", kKeyRows);
  text << "\n";
  rows("Files", kFileRows);
  text << "\n"
       << wrap_text(
              "The manual page (man callfloor) has the rest: the input script's lines and the exit codes.",
              kHelpWidth);
  return text.str();
}

// CLI11's layout of an option with its description wrapped to the terminal; the groups one blank
// line apart, the unlisted one left out; the keys and the files under them, laid out only when
// --help asks (every parse makes the formatter).
class HelpFormatter : public CLI::Formatter {
 public:
  HelpFormatter() { column_width(kHelpColumn); }
  std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode) const override {
    std::ostringstream out;
    out << make_description(app) << make_usage(app, std::move(name));
    for (const std::string& group : listed_groups(*app)) {
      out << "\n" << group << ":\n";
      for (const CLI::Option* opt :
           app->get_options([&group](const CLI::Option* o) { return o->get_group() == group; }))
        out << make_option(opt, false);
    }
    out << "\n" << help_footer() << "\n";
    return out.str();
  }
  std::string make_option_desc(const CLI::Option* opt) const override {
    return wrap_text(opt->get_description(), kHelpWidth - kHelpColumn);
  }
};

// One line for a parse error, in place of CLI11's own words and exit codes.
std::string usage_error(const CLI::ParseError& e, const CLI::App& app) {
  std::string what = e.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    std::string extras;
    for (const std::string& a : app.remaining())
      if (a != "--") extras += (extras.empty() ? "" : " ") + a;
    if (!extras.empty())
      return "unknown option or argument: " + extras + " (callfloor --help lists the options)";
  }
  // "--scale: 1 required N missing", "--frames: At Most 1 required but received 2"
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    const std::string name = what.substr(0, what.find(':'));
    const CLI::Option* opt = app.get_option_no_throw(name);
    if (opt && what.find("missing") != std::string::npos)
      return name + " needs a value: " + opt->get_type_name();
    if (opt) return name + " is given more than once";
  }
  return what;
}

// "--name=VALUE", read more strictly than CLI11 reads it: a flag takes no value (CLI11 would read
// --headless=0 as "not headless"), and an empty value is refused, where CLI11 takes the next
// argument as the value (so "--save-dir= --frames 1" saved in a folder named "--frames"). Options
// CLI11 does not know are left to it; nothing after "--" is an option.
std::optional<std::string> misused_equals(const CLI::App& app, std::span<const std::string> args) {
  for (const std::string& a : args) {
    if (a == "--") break;
    const std::size_t eq = a.find('=');
    if (!a.starts_with("--") || eq == std::string::npos) continue;
    const std::string name = a.substr(0, eq);
    const CLI::Option* opt = app.get_option_no_throw(name);
    if (!opt) continue;
    if (opt->get_expected_max() == 0) return name + " takes no value: \"" + a + "\"";
    if (eq + 1 == a.size())
      return name + " needs a value: " + opt->get_type_name() + " (\"" + a + "\" gives none)";
  }
  return std::nullopt;
}

// After --help or --version: what was written must have reached its file, or the exit says it did
// not (a full disk, a closed pipe's reader gone).
// errno is cleared before the text is written.
ParseResult written_out(int exit_code, std::ostream& out, std::ostream& err, const char* what) {
  out.flush();
  if (out) return {false, exit_code};
  const int error = errno;
  err << "callfloor: cannot write " << what << (error != 0 ? std::string(": ") + std::strerror(error) : "")
      << "\n";
  return {false, 1};
}

// Why options that were each read well do not go together, or nothing when they do.
std::optional<std::string> refusal(const CommandLine& line) {
  if (!line.export_dir.empty()) return std::nullopt;
  const bool autoplay_only =
      line.strategy != "careful" || line.games != 1 || line.jobs != 0 || !line.out_dir.empty();
  if (line.autoplay_years >= 0) {
    if (line.headless || line.frames >= 0 || !line.script.empty() || !line.dump.empty() ||
        !line.screenshot.empty() || !line.record.empty() || line.mute_unfocused || !line.load.empty())
      return "--autoplay runs on its own, without --headless, --frames, --script, --dump, --screenshot, "
             "--record, --load or --mute-unfocused";
    if (!autoplay::strategy_by_name(line.strategy))
      return "unknown strategy \"" + line.strategy + "\" (careful, greedy or idle)";
    return std::nullopt;
  }
  if (autoplay_only) return "--strategy, --games, --jobs and --out need --autoplay YEARS";
  if (line.headless) {
    if (line.frames < 0 && line.script.empty())
      return "--headless needs --frames N (a whole number, 0 or more) or a --script";
    if (!line.record.empty() || line.mute_unfocused)
      return "--record and --mute-unfocused are for a window session";
    if (line.monkey && !line.script.empty()) return "--monkey plays its own input; it cannot take a --script";
    // Its report replays a failure from the title, with the saves folder's file as it found it.
    if (line.monkey && !line.load.empty())
      return "--monkey starts from the title screen; it cannot take --load";
  } else if (line.frames >= 0 || !line.script.empty() || !line.dump.empty() || !line.screenshot.empty() ||
             line.monkey || line.check_invariants || !line.monkey_script.empty() || line.player_saves) {
    return "--frames, --script, --dump, --screenshot, --monkey, --check-invariants and --player-saves need "
           "--headless";
  }
  return std::nullopt;
}

}  // namespace

ParseResult parse_command_line(const std::vector<std::string>& args, CommandLine& line, std::ostream& out,
                               std::ostream& err) {
  CLI::App app{std::string("Callfloor: ") + std::string(kSummary) + "."};
  app.name("callfloor");
  app.formatter(std::make_shared<HelpFormatter>());
  add_options(app, line);

  // Every usage error ends the same way, as a Unix tool's does: exit 2 and one line, which an
  // argument's own newlines or control characters (shown as '?') cannot break.
  auto refuse = [&err](std::string why) {
    for (char& c : why)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    err << "callfloor: " << why << "\n";
    return ParseResult{false, 2};
  };

  // CLI11 wants the arguments without the program's name, last first.
  std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
  if (const std::optional<std::string> why = misused_equals(app, rest)) return refuse(*why);
  std::reverse(rest.begin(), rest.end());
  try {
    app.parse(rest);
  } catch (const CLI::CallForHelp& e) {
    errno = 0;
    return written_out(app.exit(e, out, err), out, err, "the help");
  } catch (const CLI::CallForVersion& e) {
    errno = 0;
    return written_out(app.exit(e, out, err), out, err, "the version");
  } catch (const CLI::ParseError& e) {
    return refuse(usage_error(e, app));
  }
  if (const std::optional<std::string> why = refusal(line)) return refuse(*why);
  return {true, 0};
}

int run_command_line(const CommandLine& line, const StartupClock& clock) {
  StartupClock timings = clock;
  timings.print = line.timings;

  if (!line.export_dir.empty()) {
    std::string error;
    const Assets& assets = shared_assets();
    if (!sdl::export_assets(assets.sprites, assets.sounds, line.export_dir, error)) {
      std::cerr << "callfloor: " << error << "\n";
      return 1;
    }
    return 0;
  }

  if (line.autoplay_years >= 0) {
    autoplay::AutoplayOptions o;
    o.years = line.autoplay_years;
    o.seed = line.seed.value_or(1);
    o.strategy = autoplay::strategy_by_name(line.strategy).value_or(autoplay::Strategy::careful);
    o.games = line.games;
    o.threads = line.jobs;
    o.out = line.out_dir;
    return autoplay::run_autoplay(o, std::cout, std::cerr);
  }

  // A save file to start from is judged before anything is made or opened: a refused one changes
  // nothing, and --check-save judges it alone.
  if (!line.load.empty()) {
    const int rc = run_check_save(line.load, !line.check_save);
    if (line.check_save || rc != 0) return rc;
  }
  const EnvLookup env = process_environment();
  const bool players_game = !line.headless || line.player_saves;
  // Only read: a saves folder that is missing is not made for it.
  if (line.check_save)
    return run_check_save(
        (choose_save_home(line.save_dir, players_game, false, env).dir / kSaveFile).string(), false);
  // Everything else the command line names outside the game is judged before anything is made.
  OutsidePaths paths;
  paths.script = line.script;
  paths.save_dir = choose_save_home(line.save_dir, players_game, false, env).dir.string();
  paths.keeps_the_save = line.monkey;
  if (!line.record.empty()) paths.written.emplace_back("the recording", line.record);
  if (!line.monkey_script.empty()) paths.written.emplace_back("the monkey's script", line.monkey_script);
  paths.load = line.load;
  // The dump and the screenshot are written after the last frame: a name that cannot take them is
  // refused now, not after the whole run.
  if (!line.dump.empty()) paths.written.emplace_back("the dump", line.dump);
  if (!line.screenshot.empty()) paths.written.emplace_back("the screenshot", line.screenshot);
  JudgedRun judged;
  if (const std::optional<std::string> why = judge_outside_paths(paths, judged)) {
    std::cerr << "callfloor: " << *why << "\n";
    return 2;
  }
  // A window is asked for its display before its saves folder is made or claimed.
  if (!line.headless)
    if (const std::optional<std::string> why = sdl::why_no_window()) {
      std::cerr << "callfloor: " << *why << "\n";
      return 1;
    }
  const SaveHome home = choose_save_home(line.save_dir, players_game, true, env);
  if (!home.note.empty()) std::cerr << "callfloor: " << home.note << "\n";

  // The saves folder is made if it is missing, so the first save does not fail on it.
  std::error_code ec;
  std::filesystem::create_directories(home.dir, ec);
  if (!std::filesystem::is_directory(home.dir, ec)) {
    std::cerr << "callfloor: the saves folder \"" << home.dir.string()
              << "\" is not a folder and cannot be made\n";
    return 2;
  }

  if (line.headless) {
    HeadlessOptions o;
    o.frames = line.frames;
    o.seed = line.seed;
    o.script = line.script;
    if (!line.script.empty()) o.script_read = std::move(judged.script);
    o.dump = line.dump;
    o.screenshot = line.screenshot;
    o.ad_id = line.ad_id;
    o.save_dir = home.dir.string();
    o.player_saves = line.player_saves;
    o.load = line.load;
    o.timings = timings;
    o.monkey = line.monkey;
    o.monkey_script = line.monkey_script;
    o.check_invariants = line.check_invariants;
    return run_headless(o);
  }
  WindowRunOptions o;
  o.seed = line.seed;
  o.scale = line.scale;
  o.fullscreen = line.fullscreen;
  o.ad_id = line.ad_id;
  o.save_dir = home.dir.string();
  o.home_note = home.note;
  o.load = line.load;
  o.record = line.record;
  o.mute_unfocused = line.mute_unfocused;
  o.timings = timings;
  return run_windowed(o);
}

}  // namespace cf

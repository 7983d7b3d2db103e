/*
 * Builds the command line's parser and the texts that go with it. add_options ties each option to
 * a field of one CommandLine, and CLI11 fills those fields when the caller parses, so that object
 * must still be alive then. The validators whole and a_path judge the raw text before it is
 * converted and answer with the complaint to print. listed_groups reads the groups back from the
 * filled parser, and version_text uses wrap_text to fold the licence.
 */
#include "app/options.h"

#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace cf {

namespace {

// A whole number from lo to hi, in decimal. CLI11's own checks would print the range of a double
// for --frames and let "-1" into the unsigned seed; this one names the range in the player's words.
template <typename T>
CLI::Validator whole(T lo, T hi) {
  // An upper limit equal to the type's maximum counts as no limit in the message: whole(1, 16)
  // says "from 1 to 16", while the seed's check says "0 or more" and not a twenty-digit number.
  const std::string range = hi == std::numeric_limits<T>::max()
                                ? std::to_string(lo) + " or more"
                                : "from " + std::to_string(lo) + " to " + std::to_string(hi);
  // CLI11 keeps the validator and calls it during the parse, long after whole has returned, so the
  // lambda holds copies of the limits and the message. An empty answer accepts the value; any
  // other text is the error.
  return CLI::Validator(
      [lo, hi, range](std::string& text) -> std::string {
        T v{};
        const char* end = text.data() + text.size();
        const auto [stop, ec] = std::from_chars(text.data(), end, v);
        // The error code has to be tested as well as the range: from_chars leaves v at 0 when the
        // number overflows, and 0 lies inside the seed's range. Comparing stop with end refuses
        // trailing characters, so "16" passes whole(1, 16), "4x" stops at the x and "17" fails the
        // upper limit.
        if (text.empty() || ec != std::errc{} || stop != end || v < lo || v > hi)
          return "\"" + text + "\" is not a whole number " + range;
        return "";
      },
      "");
}

// A file or folder named on the command line: an empty name would mean the working folder to some
// calls and nothing to others, so it is refused.
CLI::Validator a_path(const char* what) {
  return CLI::Validator(
      [what](std::string& text) -> std::string {
        // The run functions take an empty path as an option not given, so an empty name let
        // through would be ignored in silence. Whether the file exists or can be written is found
        // out later, by the run that opens it.
        return text.empty() ? std::string("needs ") + what + ", not an empty name" : "";
      },
      "");
}

}  // namespace

void add_options(CLI::App& app, CommandLine& line) {
  // The group names are string views, which do not turn into the std::string that group() takes by
  // themselves.
  const std::string play(kPlayGroup), files(kFilesGroup), tools(kToolsGroup);
  app.set_help_flag("-h,--help", "Print this help and exit")->group(play);
  // version_text is handed over as a function, so the text is put together only when --version is
  // asked for.
  app.set_version_flag("--version", version_text, "Print the version and the licence, and exit")->group(play);

  // Since 0 is refused here, run_windowed can read a scale of 0 or less as not given and fall back
  // to the one in the settings file.
  app.add_option("--scale", line.scale, "Window scale, 1 to 16 (default: the largest that fits the screen)")
      ->type_name("N")
      ->check(whole(1, 16))
      ->group(play);
  app.add_flag("--fullscreen", line.fullscreen, "Start in desktop fullscreen")->group(play);
  app.add_flag("--mute-unfocused", line.mute_unfocused, "Silent while another window has the focus")
      ->group(play);
  // The desktop has no advertising service; the option stays for a build that has one, out of sight.
  app.add_option("--ad-id", line.ad_id, "Identifier for an advertising service (empty by default)")
      ->type_name("ID")
      ->group(std::string(kUnlistedGroup));

  app.add_option("--save-dir", line.save_dir,
                 "Folder of the saved game, Save.ini (default: the data folder, ~/.local/share/callfloor; "
                 "with --headless the working one)")
      ->type_name("DIR")
      ->check(a_path("a folder"))
      ->group(files);
  app.add_option("--load", line.load,
                 "Start in play from this saved game (a backup, a save from elsewhere), checked as the "
                 "title's load checks it; the game goes on saving into its own folder")
      ->type_name("FILE")
      ->check(a_path("a file"))
      ->group(files);
  app.add_flag("--check-save", line.check_save,
               "Check that the saved game (in the saves folder, or the --load FILE) is whole and loads, then "
               "exit")
      ->group(files);
  app.add_option("--record", line.record,
                 "Write the seed and every key and click of the window session to FILE, as a --script "
                 "to replay it with (for a bug report)")
      ->type_name("FILE")
      ->check(a_path("a file"))
      ->group(files);

  // No option here is declared to need or exclude another; each only fills its field.
  app.add_flag("--headless", line.headless, "Run without a window")->group(tools);
  // For tests: a headless run that keeps its save where and as a player's window game does.
  app.add_flag("--player-saves", line.player_saves,
               "Headless: save as the window does, in the data folder (unless --save-dir), bringing an "
               "old save along and keeping backups")
      ->group(std::string(kUnlistedGroup));
  // A negative count cannot be typed: run_headless keeps it to mean "run to the script's end".
  // Zero is allowed and runs no frame.
  app.add_option("--frames", line.frames,
                 "Frames to run headless, up to 10^9 (default with --script: to its end line)")
      ->type_name("N")
      ->check(whole<long long>(0, kMostFrames))
      ->group(tools);
  // The type is spelled out because the int 0 and the 64-bit maximum would deduce two different
  // ones.
  app.add_option("--seed", line.seed, "Seed of the random generator (default: the clock)")
      ->type_name("SEED")
      ->check(whole<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()))
      ->group(tools);
  app.add_option("--script", line.script, "Input script: lines 'FRAME click X Y' or 'FRAME key CODE'")
      ->type_name("FILE")
      ->check(a_path("a file"))
      ->group(tools);
  app.add_option("--dump", line.dump, "Write the state after the last frame as JSON")
      ->type_name("FILE")
      ->check(a_path("a file"))
      ->group(tools);
  app.add_option("--screenshot", line.screenshot, "Write the last frame as a PNG")
      ->type_name("FILE")
      ->check(a_path("a file"))
      ->group(tools);
  app.add_flag("--timings", line.timings,
               "Print how long each part of the start-up took; in a window, quit once the first frame is "
               "shown")
      ->group(tools);
  app.add_flag("--monkey", line.monkey,
               "Headless: play random input and stop when an invariant of the game breaks")
      ->group(tools);
  app.add_option("--monkey-script", line.monkey_script,
                 "Where the monkey writes the input it played (default: monkey-SEED.txt on a failure)")
      ->type_name("FILE")
      ->check(a_path("a file"))
      ->group(tools);
  app.add_flag("--check-invariants", line.check_invariants,
               "Headless: check the game's invariants after every frame and stop when one breaks")
      ->group(tools);
  app.add_option("--export-assets", line.export_dir,
                 "Write every sprite as PNG and every sound as WAV into DIR")
      ->type_name("DIR")
      ->check(a_path("a folder"))
      ->group(tools);
  app.add_option("--autoplay", line.autoplay_years,
                 "Let the bot play whole games of YEARS game years, headless")
      ->type_name("YEARS")
      ->check(whole(1, 1000))
      ->group(tools);
  app.add_option("--strategy", line.strategy, "The bot's strategy: careful, greedy or idle (default careful)")
      ->type_name("NAME")
      ->group(tools);
  app.add_option("--games", line.games, "Autoplay N games, seeds SEED to SEED+N-1, on every core")
      ->type_name("N")
      ->check(whole(1, 100000))
      ->group(tools);
  app.add_option("--jobs", line.jobs, "Threads for --games (default: every core)")
      ->type_name("N")
      ->check(whole(1, 1024))
      ->group(tools);
  app.add_option("--out", line.out_dir, "Write the autoplay report (CSV) and chart (PNG) into DIR")
      ->type_name("DIR")
      ->check(a_path("a folder"))
      ->group(tools);
}

// CLI11 gives the groups in the order their first options were added, so the order of the calls in
// add_options sets the order of the lists.
std::vector<std::string> listed_groups(const CLI::App& app) {
  std::vector<std::string> groups = app.get_groups();
  std::erase_if(groups, [](const std::string& g) { return g.empty() || g == kUnlistedGroup; });
  return groups;
}

std::string version_text() {
  return std::string("callfloor ") + CALLFLOOR_VERSION + "\n" + std::string(kCopyright) + "\n" +
         wrap_text(kLicence, 80);
}

// Width counts bytes, and the result has no newline at its end. With width 9, "free to use it"
// gives "free to" and "use it": adding "use" would take 7 + 1 + 3 = 11.
std::string wrap_text(std::string_view text, std::size_t width) {
  std::string out, line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t space = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, space - at);
    // The 1 is the joining space. Without the test for an empty line, a first word longer than the
    // width would put a blank line before itself.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + std::string(word);
    // After the last word space is the text's size, so this steps past the end and stops the loop.
    at = space + 1;
  }
  return out + line;
}

}  // namespace cf

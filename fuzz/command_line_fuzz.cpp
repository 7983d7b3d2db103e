// Any bytes as the command line, split at NUL bytes into arguments after the program's name.
// The parser must come back with a run or an exit code, never throw, and never ask to run a
// headless game with neither frames nor a script; a refusal is exit code 2 and one line that
// starts "callfloor: ". Numbers and names it runs with are in range: at most 10^9 frames, a seed
// of digits alone, no file or folder with an empty name.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"callfloor"};
  std::string arg;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += static_cast<char>(data[i]);
    }
  }
  if (size > 0) args.push_back(arg);

  // What must be refused, read from the arguments themselves: an empty name after an option that
  // takes a file or folder ("--dump ''"; CLI11 reads "--dump=" as the option alone, its value
  // the next argument), a seed that is not digits alone.
  bool must_refuse = false;
  const std::string paths[] = {"--save-dir",   "--load",          "--record",        "--script", "--dump",
                               "--screenshot", "--monkey-script", "--export-assets", "--out"};
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") break;
    for (const std::string& p : paths)
      if (a == p && i + 1 < args.size() && args[i + 1].empty()) must_refuse = true;
    std::string seed;
    if (a == "--seed" && i + 1 < args.size()) seed = args[i + 1];
    if (a.starts_with("--seed=")) seed = a.substr(7);
    if ((a == "--seed" && i + 1 < args.size()) || a.starts_with("--seed="))
      for (const char c : seed)
        if (c < '0' || c > '9') must_refuse = true;
  }

  cf::CommandLine line;
  std::ostringstream out, err;
  const cf::ParseResult r = cf::parse_command_line(args, line, out, err);
  bool sound = true;
  if (r.run) {
    sound = r.exit_code == 0 && (line.scale == 0 || (line.scale >= 1 && line.scale <= 16)) && !must_refuse &&
            line.frames <= cf::kMostFrames;
    if (line.export_dir.empty() && line.headless && line.frames < 0 && line.script.empty()) sound = false;
    if (line.export_dir.empty() && !line.headless &&
        (line.frames >= 0 || !line.script.empty() || !line.dump.empty() || !line.screenshot.empty()))
      sound = false;
  } else if (r.exit_code != 0) {
    const std::string e = err.str();
    sound = r.exit_code == 2 && e.starts_with("callfloor: ") && e.find('\n') == e.size() - 1;
  }
  if (!sound) {
    std::fprintf(stderr, "command line fuzz: an unsound result (run %d, exit %d)\n", r.run, r.exit_code);
    std::abort();
  }
  return 0;
}

// Any bytes as the command line, split at NUL bytes into arguments after the program's name.
// The parser must come back with a run or an exit code, never throw, and never ask to run a
// headless game with neither frames nor a script; a refusal is exit code 2 and one line that
// starts "callfloor: ".

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"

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

  cf::CommandLine line;
  std::ostringstream out, err;
  const cf::ParseResult r = cf::parse_command_line(args, line, out, err);
  bool sound = true;
  if (r.run) {
    sound = r.exit_code == 0 && (line.scale == 0 || (line.scale >= 1 && line.scale <= 16));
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

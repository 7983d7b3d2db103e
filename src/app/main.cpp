// callfloor: the game in a window, or headless for tests, benchmarks and bug reports.

#include <iostream>
#include <string>
#include <vector>

#include "app/cli.h"

int main(int argc, char** argv) {
  const cf::StartupClock clock;
  const std::vector<std::string> args(argv, argv + argc);
  cf::CommandLine line;
  const cf::ParseResult parsed = cf::parse_command_line(args, line, std::cout, std::cerr);
  if (!parsed.run) return parsed.exit_code;
  return cf::run_command_line(line, clock);
}

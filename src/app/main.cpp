// callfloor: the game in a window, or headless for tests, benchmarks and bug reports.

#include <cstdlib>  // before the test for glibc, which it defines
#include <iostream>
#include <string>
#include <vector>

#include "app/cli.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
  const cf::StartupClock clock;
#if defined(__GLIBC__)
  // The music renders into buffers of megabytes that live for a moment. By default glibc raises
  // its threshold for mapping big blocks once the first is freed, and then keeps such buffers in
  // its heaps after they are freed, so the process stays as large as its busiest moment. A fixed
  // threshold hands every big block straight back to the system when it is freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  const std::vector<std::string> args(argv, argv + argc);
  cf::CommandLine line;
  const cf::ParseResult parsed = cf::parse_command_line(args, line, std::cout, std::cerr);
  if (!parsed.run) return parsed.exit_code;
  return cf::run_command_line(line, clock);
}

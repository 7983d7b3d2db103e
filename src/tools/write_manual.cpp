// Writes the manual page, callfloor(6), from the game's own table of options, so the page and
// --help never disagree. The date is the release's, from the metainfo's newest release.
// Usage: callfloor_manual DATE OUT_FILE

#include <fstream>
#include <iostream>

#include "app/options.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: callfloor_manual DATE OUT_FILE\n";
    return 2;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  cf::write_manual_page(out, argv[1]);
  out.close();
  if (!out) {
    std::cerr << "callfloor_manual: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}

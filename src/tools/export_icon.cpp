// Writes the game's icon as PNGs for the desktop: callfloor-SIZE.png in OUT_DIR for each SIZE
// given, the agent's drawing for that size scaled up pixel for pixel (16, 24 and 32 are drawn;
// 48 is the 24 doubled, 64 and up the 32 blown up).
// Usage: callfloor_icon OUT_DIR SIZE...

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "content/icon_art.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: callfloor_icon OUT_DIR SIZE...\n";
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (int i = 2; i < argc; ++i) {
    const std::string size_text(argv[i]);
    int size = 0;
    const auto [end, parsed] = std::from_chars(size_text.data(), size_text.data() + size_text.size(), size);
    const cf::Image icon = parsed == std::errc{} && end == size_text.data() + size_text.size()
                               ? cf::app_icon_drawing(size)
                               : cf::Image();
    if (icon.width == 0) {
      std::cerr << "callfloor_icon: no drawing of the icon goes into " << size_text
                << " pixels (16, 24 and 32 are drawn)\n";
      return 2;
    }
    std::string error;
    const std::string path = (dir / ("callfloor-" + size_text + ".png")).string();
    if (!cf::sdl::save_png(icon, path, size / icon.width, error)) {
      std::cerr << "callfloor_icon: " << error << "\n";
      return 1;
    }
  }
  return 0;
}

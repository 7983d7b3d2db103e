// Writes the game's icon as PNGs for the desktop: callfloor-SIZE.png in OUT_DIR for each SIZE
// given, a whole multiple of the 32-pixel icon, scaled up pixel for pixel.
// Usage: callfloor_icon OUT_DIR SIZE...

#include <filesystem>
#include <iostream>
#include <string>

#include "content/icon_art.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: callfloor_icon OUT_DIR SIZE...\n";
    return 2;
  }
  const cf::Image icon = cf::app_icon();
  const std::filesystem::path dir(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (int i = 2; i < argc; ++i) {
    const std::string size_text(argv[i]);
    int size = 0;
    try {
      size = std::stoi(size_text);
    } catch (const std::exception&) {
      size = 0;
    }
    if (size < icon.width || size % icon.width != 0) {
      std::cerr << "callfloor_icon: the size " << size_text << " is not a whole multiple of " << icon.width
                << "\n";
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

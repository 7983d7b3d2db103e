#include "platform/sdl/sdl_backend.h"

namespace cf::sdl {

SdlAudio::SdlAudio(const SoundRegistry& /*sounds*/) {}
SdlAudio::~SdlAudio() = default;
void SdlAudio::play(int /*sound*/, bool /*loop*/, double /*pitch*/) {}
void SdlAudio::stop(int /*sound*/) {}
void SdlAudio::stop_all() {}
bool SdlAudio::is_playing(int /*sound*/) const { return false; }

int run_window(World& /*world*/, const WindowOptions& /*options*/) { return 1; }

bool save_screenshot(const World& /*world*/, const std::string& /*path*/, int /*scale*/, std::string& error) {
  error = "screenshots are not available in this build";
  return false;
}

bool export_assets(const SpriteRegistry& /*sprites*/, const SoundRegistry& /*sounds*/,
                   const std::string& /*dir*/, std::string& error) {
  error = "asset export is not available in this build";
  return false;
}

}  // namespace cf::sdl

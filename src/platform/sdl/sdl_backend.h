#pragma once
// The SDL2 backend: the real window, its renderer, input and the mixer, and the software
// renderer behind screenshots and asset export. The only code that includes SDL.

#include <string>

#include "platform/audio.h"
#include "platform/world.h"

namespace cf::sdl {

struct WindowOptions {
  int scale = 0;  // 0: the largest whole scale that fits the screen
  bool fullscreen = false;
  std::string title = "Callfloor";
};

// The mixer: at least 32 channels; a one-shot sound's pitch is applied by resampling, with a
// bounded cache of pitched copies; a looped sound plays until stopped.
class SdlAudio final : public Audio {
 public:
  explicit SdlAudio(const SoundRegistry& sounds);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool ok() const { return ok_; }  // false when no audio device could be opened (the game plays on silently)
  void play(int sound, bool loop, double pitch) override;
  void stop(int sound) override;
  void stop_all() override;
  bool is_playing(int sound) const override;

 private:
  struct Impl;
  Impl* impl_ = nullptr;
  bool ok_ = false;
};

// Runs the world in a window at 60 frames per second until the run ends (the window closed or
// the game ended it). Returns the process exit code.
int run_window(World& world, const WindowOptions& options);

// Renders the draw list of the world's last frame into a PNG at the given scale, with SDL's
// software renderer (no window needed). False with a message in `error` when it fails.
bool save_screenshot(const World& world, const std::string& path, int scale, std::string& error);

// Writes every sprite as a PNG strip of its frames and every sound as a 16-bit WAV, each named
// by its asset name, plus a contact sheet of all sprites (contact_sheet.png).
bool export_assets(const SpriteRegistry& sprites, const SoundRegistry& sounds, const std::string& dir,
                   std::string& error);

}  // namespace cf::sdl

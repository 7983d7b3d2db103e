#pragma once
// The SDL2 backend: the real window, its renderer, input and the mixer, and the software
// renderer behind screenshots and asset export. The only code that includes SDL.

#include <cstdint>
#include <functional>
#include <memory>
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

// A window opened before the game it shows is ready, so the two can start up side by side.
class WindowSession {
 public:
  explicit WindowSession(WindowOptions options);
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  // Starts the video and opens the window and its renderer for a room of this size. False when
  // that fails, with the reason on standard error.
  bool open(int room_width, int room_height);
  // How long open() took, in milliseconds.
  double open_ms() const;
  // Called once, right after the first game frame is on the screen, with the milliseconds spent
  // running and presenting it. Returning false ends the run there.
  void set_on_first_present(std::function<bool(double first_frame_ms)> hook);
  // Runs the world in the open window, as run_window does.
  int run(World& world);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Runs the world in a window at 60 frames per second until the run ends (the window closed or
// the game ended it). Returns the process exit code.
int run_window(World& world, const WindowOptions& options);

// Renders the draw list of the world's last frame into a PNG at the given scale, with SDL's
// software renderer (no window needed). False with a message in `error` when it fails.
bool save_screenshot(const World& world, const std::string& path, int scale, std::string& error);

// SDL's software renderer drawing into a picture of its own, frame after frame, keeping the
// sprites' textures between frames (the benchmark of a drawn frame uses it; no window needed).
class OffscreenRenderer {
 public:
  OffscreenRenderer(const SpriteRegistry& sprites, int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // False with the reason in error() when the picture or the renderer could not be made.
  bool ok() const;
  const std::string& error() const;
  // Draws the world's last frame over the whole picture.
  void render(const World& world);
  // One pixel of the picture, 0xAARRGGBB.
  std::uint32_t pixel(int x, int y) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Writes every sprite as a PNG strip of its frames and every sound as a 16-bit WAV, each named
// by its asset name, plus a contact sheet of all sprites (contact_sheet.png).
bool export_assets(const SpriteRegistry& sprites, const SoundRegistry& sounds, const std::string& dir,
                   std::string& error);

}  // namespace cf::sdl

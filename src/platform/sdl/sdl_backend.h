#pragma once
// The SDL2 backend: the real window, its renderer, input and the mixer, and the software
// renderer behind screenshots and asset export. The only code that includes SDL.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/comfort_port.h"
#include "platform/sdl/sdl_comforts.h"
#include "platform/world.h"

namespace cf::sdl {

struct WindowOptions {
  // The scale chosen, asked for now or kept from an earlier session (0: the largest that fits the
  // screen comfortably). The window never opens larger than the screen holds: a smaller screen
  // shows the largest scale that fits and says so, and the choice stays kept.
  int scale = 0;
  bool fullscreen = false;
  std::string title = "Callfloor";
  Comforts comforts;
  bool mute_unfocused = false;       // silent while another window has the focus
  bool fixed_size = false;           // a page's canvas: neither fullscreen nor a scale is the player's
  std::string screenshot_dir = ".";  // where F12 writes its pictures
  bool screenshot_key = true;        // false: F12 is not the window's (a page has no pictures folder)
  std::string overlay_font;          // the font of the marks over the room, by name in the world's fonts
  std::string icon_sprite;           // the window's icon, by sprite name; empty: none
  // The id of the desktop entry that starts the game: the window's X11 class and Wayland app id,
  // by which a desktop matches the window to the entry's name and icon. Empty: SDL's own, the
  // program's file name. It goes into the environment when the session is made (see there).
  std::string desktop_id;
};

// The mixer: at least 32 channels; a one-shot sound's pitch is applied by resampling, with a
// bounded cache of pitched copies; a looped sound plays until stopped. The effects and the music
// are summed at 32 bits and go through a peak limiter whose ceiling is below full scale, so
// however many sounds pile up, none of the output's samples reaches full scale.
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
  // The loudness of the music and of the effects, 0 to 100 percent each, for the sounds playing
  // now and those started later.
  void set_volumes(int music_percent, int effects_percent);
  // Starts a music track asked for before its samples were ready, once they are.
  void on_frame(long long frame) override;
  // The game frames of one display frame run between these two: a sound asked for more than once
  // in them starts once, when the display frame ends, at the last pitch asked for (see
  // DisplayFrameStarts). Outside them every start is made at once.
  void begin_display_frame();
  void end_display_frame();

 private:
  struct Impl;
  Impl* impl_ = nullptr;
  bool ok_ = false;
};

// A window opened before the game it shows is ready, so the two can start up side by side. It
// answers the game's settings for its comforts: a change is carried out at once (the volumes, the
// fullscreen, the window's size, the speed), and the keeping hook hears of it.
class WindowSession final : public ComfortPort {
 public:
  explicit WindowSession(WindowOptions options);
  ~WindowSession() override;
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
  // Called with every picture just before it goes to the screen, read back whole from the
  // renderer (so only for tests and tools: it costs a copy of the window each frame). Returning
  // false ends the run there.
  struct Shown {
    std::uint32_t window_id = 0;  // SDL's id of the window
    Image picture;                // the whole window, bars and all
  };
  void set_on_present(std::function<bool(const Shown& shown)> hook);
  // The mixer whose volumes the volume keys set, and whose sound starts each display frame
  // gathers (none: the keys only change the settings).
  void set_audio(SdlAudio* audio);
  // Called with every key, press, wheel turn and right press handed to the game, numbered with the
  // frame that takes it (the frame after the last one run), as the headless runner's script
  // numbers them. The pointer's moves are not among them: they change nothing but the drawing.
  struct GameInput {
    enum class Kind { press, key, wheel, right_press };
    Kind kind = Kind::press;
    int code = 0;      // a key's code, or the wheel's steps (+ toward the next page)
    int x = 0, y = 0;  // room pixels
  };
  void set_on_input(std::function<void(long long frame, const GameInput& input)> hook);
  // Called with each comfort change ("speed 4", "fullscreen on", ...), numbered as above,
  // with the window's clock in 1/60 s ticks.
  void set_on_comfort(std::function<void(long long frame, const std::string& change)> hook);
  // Called when the player pauses (true) or resumes, numbered as above: the host holds the game's
  // time while the frames run on for the interface. Without it Space does nothing.
  void set_on_pause(std::function<void(long long frame, bool on)> hook);
  // Called when the player quits (the window closed, or Ctrl+Q), before the run ends, so the host
  // can keep the game as it stands; the run ends when it answers true, and goes on when it answers
  // false (the host could not keep the game, and says so). Ctrl+Q is the window's only with a hook
  // set (a page has none).
  void set_on_quit(std::function<bool()> hook);
  // A key pressed by the page's own buttons (SDL's key code), taken as the keyboard's would be:
  // Space pauses, Escape opens the title.
  void press_key(World& world, std::int32_t sdl_keycode);
  // A page's canvas made this many of its own pixels wide and high: the room is drawn into it at the
  // largest whole scale that fits.
  void resize_canvas(int width, int height);
  // Whether the player has paused (Space, P).
  bool paused() const;
  // Shows a message over the room for a while, as the comforts show theirs ("#" breaks a line).
  void notice(std::string text, double seconds);
  // Runs the world in the open window, as run_window does.
  int run(World& world);
  // The same loop for a host that calls it once per display frame itself (a browser's animation
  // frames): start_run once (false when the window is not open), then run_pass each time. A pass
  // takes the input, runs the game frames the clock owes and shows the last of them.
  struct Pass {
    bool ended = false;  // the run is over, with this exit code
    int exit_code = 0;
    double idle_ms = 0;  // above 0: nothing was due; the next game frame is this far off
  };
  bool start_run(World& world);
  Pass run_pass(World& world);

  // The settings as the player left them: comforts, fullscreen and the last windowed scale.
  struct Kept {
    Comforts comforts;
    bool fullscreen = false;
    int scale = 1;
    bool mute_unfocused = false;
  };
  Kept kept() const;
  // Called with the settings after every change the game's settings make, so they can be kept at
  // once.
  void set_on_kept(std::function<void(const Kept& kept)> hook);

  ComfortValues comfort_values() const override;
  ComfortReach comfort_reach() const override;
  void change_comforts(const ComfortValues& values) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Whether a video driver SDL settled on shows nothing a player could see (its offscreen and dummy
// drivers, taken when there is no display), while SDL_VIDEODRIVER (`asked`, a comma-separated
// list, empty when unset) did not ask for it by name: the window refuses to open on it.
bool video_driver_shows_nothing(std::string_view driver, std::string_view asked);
// Whether a window could be opened here, asked before the game makes anything for it: nothing when
// it can, else why not (the video cannot start, or there is no display). Leaves the video as it was.
std::optional<std::string> why_no_window();

// Runs the world in a window at 60 frames per second until the run ends (the window closed or
// the game ended it). Returns the process exit code.
int run_window(World& world, const WindowOptions& options);

// Renders the draw list of the world's last frame into a PNG at the given scale, with SDL's
// software renderer (no window needed). False with a message in `error` when it fails.
bool save_screenshot(const World& world, const std::string& path, int scale, std::string& error);

// Renders what was drawn on a canvas of its own (a picture that is not a room's frame, such as a
// chart) into a PNG of the given size, at the given scale.
bool save_drawing(const Canvas& canvas, Rgb background, int width, int height, const std::string& path,
                  int scale, std::string& error);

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

// Writes a picture as a PNG, each pixel as a square of scale by scale. False with a message in
// `error` when it fails.
bool save_png(const Image& image, const std::string& path, int scale, std::string& error);

// Writes every sprite as a PNG strip of its frames and every sound as a 16-bit WAV, each named
// by its asset name, plus a contact sheet of all sprites (contact_sheet.png).
bool export_assets(const SpriteRegistry& sprites, const SoundRegistry& sounds, const std::string& dir,
                   std::string& error);

}  // namespace cf::sdl

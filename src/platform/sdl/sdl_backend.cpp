// The window: the room shown at a whole scale, sixty game frames a second, mouse, touch and keys.

#include "platform/sdl/sdl_backend.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <cstdlib>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/sdl/sdl_detail.h"
#include "platform/sdl/sdl_render.h"

namespace cf::sdl {

namespace {

// Everything the window owns, released in the right order however the run ends.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* room = nullptr;
  int room_width = 0, room_height = 0;
  std::unique_ptr<DrawListRenderer> drawer;

  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() {
    drawer.reset();
    if (room) SDL_DestroyTexture(room);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  // The target the room is drawn into at 1x before it is scaled up to the window.
  bool ensure_room_texture(int w, int h) {
    if (room && w == room_width && h == room_height) return true;
    if (room) SDL_DestroyTexture(room);
    room = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!room) return false;
    SDL_SetTextureScaleMode(room, SDL_ScaleModeNearest);
    room_width = w;
    room_height = h;
    return true;
  }

  Letterbox letterbox() const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return fit_letterbox(ow, oh, room_width, room_height);
  }

  // A position in window coordinates as a room pixel; the renderer's output may have more
  // pixels than the window has points (high-density screens).
  std::optional<RoomPixel> room_pixel(double wx, double wy) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    const double sx = ww > 0 ? static_cast<double>(ow) / ww : 1.0;
    const double sy = wh > 0 ? static_cast<double>(oh) / wh : 1.0;
    return window_to_room(letterbox(), wx * sx, wy * sy);
  }

  // Draws the world's last frame, at the largest whole scale that fits the window as it is now,
  // centred; show() puts it on the screen.
  void draw(const World& world, const std::vector<DrawCommand>& overlay) {
    SDL_SetRenderTarget(renderer, room);
    const Rgb background = world.room() ? world.room()->background : Rgb{0, 0, 0};
    drawer->render(world.canvas().commands(), world.fonts(), background);
    if (!overlay.empty()) drawer->draw_over(overlay, world.fonts());
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const Letterbox box = letterbox();
    const SDL_Rect dst{box.x, box.y, room_width * box.scale, room_height * box.scale};
    SDL_RenderCopy(renderer, room, nullptr, &dst);
  }

  void show() { SDL_RenderPresent(renderer); }

  // What draw() drew, read back from the renderer.
  Image picture() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    Image img(std::max(0, w), std::max(0, h));
    if (img.width > 0 && img.height > 0)
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, img.pixels.data(),
                           img.width * static_cast<int>(sizeof(std::uint32_t)));
    return img;
  }
};

int fail(const std::string& what) {
  std::cerr << "callfloor: " << what << ": " << SDL_GetError() << "\n";
  return 1;
}

bool failed(const std::string& what) {
  fail(what);
  return false;
}

// Without a display SDL falls back to a driver that shows nothing: a game nobody can see or close
// would run for ever and keep its saves folder from the player's next game.
std::optional<std::string> started_video_shows_nothing() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!driver || !video_driver_shows_nothing(driver, asked ? asked : "")) return std::nullopt;
  return std::string("there is no display to open the window on (SDL's video driver \"") + driver +
         "\" shows nothing): set DISPLAY or WAYLAND_DISPLAY, or play headless with --headless";
}

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

}  // namespace

// How long a message such as a volume stays over the room.
constexpr double kMessageSeconds = 1.5;
constexpr double kWhereSeconds = 4;  // a screenshot's folder and name take longer to read

struct WindowSession::Impl {
  WindowOptions options;
  Window win;
  double open_ms = 0;
  std::function<bool(double)> on_first_present;
  std::function<bool(const Shown&)> on_present;
  std::function<void(long long, const GameInput&)> on_input;
  std::function<void(long long, const std::string&)> on_comfort;
  std::function<void(const Kept&)> on_kept;
  World* running = nullptr;  // the world run, for the notes of the settings' changes
  int fits = 1;              // the largest whole scale that fits the screen
  std::function<void(long long, bool)> on_pause;
  std::function<bool()> on_quit;
  bool quitting = false;  // Ctrl+Q was pressed
  SdlAudio* audio = nullptr;

  bool paused = false;
  bool focused = true;
  bool fullscreen = false;
  // Fullscreen made by the window itself, borderless over the display, rather than by the
  // desktop: on an X server with no window manager, which nobody would carry it out for.
  bool fullscreen_by_hand = false;
  // A window manager has framed the window once: it is there, even while the window has no frame.
  bool managed = false;
  int windowed_scale = 1;  // the scale the window shows, out of fullscreen
  // The scale the player chose (the settings, --scale, the last session's), kept in the settings
  // file: it stays the choice where this screen shows a smaller one.
  int chosen_scale = 1;
  // Until then, a change of the window's size answers a change the game asked for (a new scale,
  // the window opened, fullscreen left); after it, one is the player's, dragging the window.
  Clock::time_point own_resize_until{};
  SDL_Rect windowed{0, 0, 0, 0};  // the window's place and size before it went fullscreen
  std::string message;
  Clock::time_point message_until{};
  // The window's clock in 1/60 s steps, paused or not: against it, a recording shows how many
  // game frames each display frame ran.
  long long ticks = 0;

  // The loop's own state between passes.
  Clock::time_point first_frame_start{};
  bool first_presented = false;
  std::uint64_t last_counter = 0;  // SDL's performance counter at the last pass
  double owed = 0;                 // seconds of game time not yet run
  bool redraw = true;
  // The pointer over the room, when it last moved, and as the last picture shows it.
  Pointer pointer;
  Clock::time_point pointer_moved{};
  Pointer pointer_drawn;

  Comforts& comforts() { return options.comforts; }

  void apply_volumes() {
    if (!audio) return;
    const bool silent = comforts().muted || (options.mute_unfocused && !focused);
    audio->set_volumes(silent ? 0 : comforts().music_volume, silent ? 0 : comforts().effects_volume);
  }

  void show(std::string text, double seconds = kMessageSeconds) {
    message = std::move(text);
    message_until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  }

  void note(const World& world, const std::string& change) {
    if (on_comfort) on_comfort(world.frame_count() + 1, change + " (tick " + std::to_string(ticks) + ")");
  }

  void give_key(World& world, int code) {
    world.queue_key(code);
    if (on_input) on_input(world.frame_count() + 1, GameInput{GameInput::Kind::key, code, 0, 0});
  }

  void give_press(World& world, const RoomPixel& p) {
    world.queue_press(p.x, p.y);
    if (on_input) on_input(world.frame_count() + 1, GameInput{GameInput::Kind::press, 0, p.x, p.y});
  }

  void give_wheel(World& world, int steps) {
    world.queue_wheel(steps);
    if (on_input) on_input(world.frame_count() + 1, GameInput{GameInput::Kind::wheel, steps, 0, 0});
  }

  void give_right_press(World& world, const RoomPixel& p) {
    world.queue_right_press(p.x, p.y);
    if (on_input) on_input(world.frame_count() + 1, GameInput{GameInput::Kind::right_press, 0, p.x, p.y});
  }

  // The pointer as the world is told it before a frame or a drawing: where it stands and how long
  // it has rested there.
  Pointer pointer_now() const {
    Pointer p = pointer;
    if (p.in_room)
      p.still_ticks = static_cast<int>(std::min(
          600.0, std::chrono::duration<double>(Clock::now() - pointer_moved).count() / kFrameSeconds));
    return p;
  }

  static constexpr std::chrono::seconds kOwnResize{1};

  // A window the player resized by hand shows the scale that fits it now: that is their choice.
  void resized(int w, int h) {
    if (fullscreen || Clock::now() < own_resize_until || w <= 0 || h <= 0) return;
    windowed_scale = chosen_scale = fit_letterbox(w, h, win.room_width, win.room_height).scale;
  }

  // The window made the room's size times the scale; in fullscreen, the size it goes back to.
  void set_scale(int scale) {
    const int w = win.room_width * scale, h = win.room_height * scale;
    windowed_scale = chosen_scale = scale;
    own_resize_until = Clock::now() + kOwnResize;
    if (fullscreen) {
      windowed.w = w;
      windowed.h = h;
      return;
    }
    SDL_SetWindowSize(win.window, w, h);
    // Grown in place it could reach past the screen's edge: it stands centred on its display.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(win.window));
    SDL_SetWindowPosition(win.window, static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)),
                          static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)));
  }

  // Whether the desktop carries out a fullscreen asked of it. Only an X server may have no window
  // manager to do it; there SDL would still take the window for the screen's size and draw for a
  // screen the window does not cover: a black or cut-off picture. A window manager shows itself
  // by the frame it puts around the window.
  bool desktop_does_fullscreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return true;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(win.window, &top, &left, &bottom, &right) == 0 &&
        (top > 0 || left > 0 || bottom > 0 || right > 0))
      managed = true;
    return managed;
  }

  void set_fullscreen(bool on) {
    if (on == fullscreen) return;
    own_resize_until = Clock::now() + kOwnResize;
    if (on) {
      SDL_GetWindowPosition(win.window, &windowed.x, &windowed.y);
      SDL_GetWindowSize(win.window, &windowed.w, &windowed.h);
      fullscreen_by_hand = !desktop_does_fullscreen();
    }
    if (fullscreen_by_hand) {
      if (on && !cover_display()) return;
      if (!on) SDL_SetWindowBordered(win.window, SDL_TRUE);
    } else if (SDL_SetWindowFullscreen(win.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      std::cerr << "callfloor: cannot " << (on ? "enter" : "leave") << " fullscreen: " << SDL_GetError()
                << "\n";
      return;
    }
    fullscreen = on;
    // Back in a window, it takes the place and size it had. A window manager does that by itself;
    // without one (a bare X server) nothing would, and SDL would go on taking the window for the
    // screen's size, so clicks would miss.
    if (!on) {
      fullscreen_by_hand = false;
      if (windowed.w > 0 && windowed.h > 0) {
        SDL_SetWindowSize(win.window, windowed.w, windowed.h);
        SDL_SetWindowPosition(win.window, windowed.x, windowed.y);
      }
    }
  }

  // Fullscreen by hand: the window without its frame, over the whole display it is on. The X
  // server then tells SDL the window's new size, as after any other change of size.
  bool cover_display() {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(win.window));
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(display, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) {
      std::cerr << "callfloor: cannot enter fullscreen: " << SDL_GetError() << "\n";
      return false;
    }
    SDL_SetWindowBordered(win.window, SDL_FALSE);
    SDL_SetWindowPosition(win.window, bounds.x, bounds.y);
    SDL_SetWindowSize(win.window, bounds.w, bounds.h);
    SDL_RaiseWindow(win.window);
    return true;
  }

  void screenshot(const World& world) {
    namespace fs = std::filesystem;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    fs::path path;
    std::error_code made;
    fs::create_directories(options.screenshot_dir, made);  // screenshots/ beside the save, at the first shot
    for (int repeat = 1;; ++repeat) {
      path = fs::path(options.screenshot_dir) / screenshot_file_name(local, repeat);
      std::error_code ec;
      if (!fs::exists(path, ec) || repeat >= 1000) break;
    }
    std::string error;
    if (save_screenshot(world, path.string(), win.letterbox().scale, error)) {
      std::cout << "callfloor: screenshot " << path.string() << "\n" << std::flush;
      const char* home = std::getenv("HOME");
      show(screenshot_saved_message(path.string(), home ? home : ""), kWhereSeconds);
    } else {
      std::cerr << "callfloor: " << error << "\n";
      show("SCREENSHOT FAILED");
    }
  }

  // A comfort key's work; false when the key is the game's.
  bool comfort_key(World& world, const SDL_KeyboardEvent& key) {
    const ComfortAction action = comfort_action(key.keysym.sym, key.keysym.mod);
    if (action == ComfortAction::screenshot && !options.screenshot_key) return false;
    if (action == ComfortAction::quit && !on_quit) return false;
    switch (action) {
      case ComfortAction::none:
        return false;
      case ComfortAction::pause:
        if (!on_pause) return true;
        paused = !paused;
        on_pause(world.frame_count() + 1, paused);
        return true;
      case ComfortAction::speed_1:
      case ComfortAction::speed_2:
      case ComfortAction::speed_4:
        comforts().speed = action == ComfortAction::speed_1 ? 1 : action == ComfortAction::speed_2 ? 2 : 4;
        note(world, "speed " + std::to_string(comforts().speed));
        keep();
        return true;
      case ComfortAction::fullscreen:
        set_fullscreen(!fullscreen);
        note(world, fullscreen ? "fullscreen on" : "fullscreen off");
        keep();
        return true;
      case ComfortAction::music_down:
      case ComfortAction::music_up:
        comforts().music_volume =
            stepped_volume(comforts().music_volume, action == ComfortAction::music_up ? 1 : -1);
        comforts().muted = false;
        apply_volumes();
        show("MUSIC " + std::to_string(comforts().music_volume) + "%");
        note(world, "music " + std::to_string(comforts().music_volume));
        keep();
        return true;
      case ComfortAction::effects_down:
      case ComfortAction::effects_up:
        comforts().effects_volume =
            stepped_volume(comforts().effects_volume, action == ComfortAction::effects_up ? 1 : -1);
        comforts().muted = false;
        apply_volumes();
        show("EFFECTS " + std::to_string(comforts().effects_volume) + "%");
        note(world, "effects " + std::to_string(comforts().effects_volume));
        keep();
        return true;
      case ComfortAction::mute:
        comforts().muted = !comforts().muted;
        apply_volumes();
        show(comforts().muted ? "MUTED" : "SOUND ON");
        note(world, comforts().muted ? "muted" : "sound on");
        keep();
        return true;
      case ComfortAction::screenshot:
        screenshot(world);
        note(world, "screenshot");
        return true;
      case ComfortAction::quit:
        quitting = true;
        return true;
    }
    return true;
  }

  // A comfort changed by its key is kept at once, as the settings page keeps its changes.
  void keep() {
    if (on_kept) on_kept(Kept{options.comforts, fullscreen, chosen_scale, options.mute_unfocused});
  }

  std::vector<DrawCommand> overlay(const World& world) const {
    OverlayView view;
    view.paused = paused;
    view.speed = options.comforts.speed;
    if (!message.empty() && Clock::now() < message_until) view.message = message;
    const int font_id = options.overlay_font.empty() ? -1 : world.fonts().find(options.overlay_font);
    return comfort_overlay(view, world.fonts().get(font_id), font_id, world.room_width(),
                           world.room_height());
  }
};

WindowSession::WindowSession(WindowOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  // SDL names its windows by these two when its video starts: SDL 2.26 reads the Wayland app id
  // from the environment only, not as a hint, so both are set there (SDL reads a hint not set from
  // the environment too). A class the player set in the environment is kept. Made before the
  // video starts and before the game's own threads, since the environment is no place for a race.
  if (!impl_->options.desktop_id.empty())
    for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
      SDL_setenv(name, impl_->options.desktop_id.c_str(), 0);
}

void WindowSession::notice(std::string text, double seconds) { impl_->show(std::move(text), seconds); }

void WindowSession::press_key(World& world, std::int32_t sdl_keycode) {
  SDL_KeyboardEvent key{};
  key.type = SDL_KEYDOWN;
  key.state = SDL_PRESSED;
  key.keysym.sym = sdl_keycode;
  if (impl_->comfort_key(world, key))
    impl_->redraw = true;
  else if (const int code = game_key_code(sdl_keycode); code >= 0)
    impl_->give_key(world, code);
}

void WindowSession::resize_canvas(int width, int height) {
  if (!impl_->win.window || width < impl_->win.room_width || height < impl_->win.room_height) return;
  SDL_SetWindowSize(impl_->win.window, width, height);
  impl_->redraw = true;
}

bool WindowSession::paused() const { return impl_->paused; }

WindowSession::~WindowSession() = default;

void WindowSession::set_audio(SdlAudio* audio) {
  impl_->audio = audio;
  impl_->apply_volumes();
}

void WindowSession::set_on_input(std::function<void(long long, const GameInput&)> hook) {
  impl_->on_input = std::move(hook);
}

void WindowSession::set_on_pause(std::function<void(long long, bool)> hook) {
  impl_->on_pause = std::move(hook);
}

void WindowSession::set_on_quit(std::function<bool()> hook) { impl_->on_quit = std::move(hook); }

void WindowSession::set_on_comfort(std::function<void(long long, const std::string&)> hook) {
  impl_->on_comfort = std::move(hook);
}

WindowSession::Kept WindowSession::kept() const {
  return Kept{impl_->options.comforts, impl_->fullscreen, impl_->chosen_scale, impl_->options.mute_unfocused};
}

void WindowSession::set_on_kept(std::function<void(const Kept&)> hook) { impl_->on_kept = std::move(hook); }

ComfortValues WindowSession::comfort_values() const {
  const Impl& s = *impl_;
  const Comforts& c = s.options.comforts;
  const int scale = !s.fullscreen && s.win.renderer ? s.win.letterbox().scale : s.windowed_scale;
  return ComfortValues{c.music_volume, c.effects_volume,   c.muted, s.options.mute_unfocused,
                       s.fullscreen,   std::max(1, scale), c.speed};
}

ComfortReach WindowSession::comfort_reach() const {
  const Impl& s = *impl_;
  if (s.options.fixed_size) return ComfortReach{false, s.options.screenshot_key, false, 0};
  return ComfortReach{true, s.options.screenshot_key, true, std::max(1, s.fits)};
}

void WindowSession::change_comforts(const ComfortValues& v) {
  Impl& s = *impl_;
  Comforts& c = s.options.comforts;
  c.music_volume = std::clamp(v.music_volume, 0, 100);
  c.effects_volume = std::clamp(v.effects_volume, 0, 100);
  c.muted = v.muted;
  if (is_speed(v.speed)) c.speed = v.speed;
  s.options.mute_unfocused = v.mute_unfocused;
  s.apply_volumes();
  const ComfortReach reach = comfort_reach();
  if (reach.most_scale > 0 && v.scale >= 1 && v.scale <= reach.most_scale) s.set_scale(v.scale);
  if (reach.fullscreen && v.fullscreen != s.fullscreen) s.set_fullscreen(v.fullscreen);
  if (s.running)
    s.note(*s.running, "settings: music " + std::to_string(c.music_volume) + ", effects " +
                           std::to_string(c.effects_volume) + ", speed " + std::to_string(c.speed) +
                           ", scale " + std::to_string(s.windowed_scale) +
                           (s.fullscreen ? ", fullscreen" : "") +
                           (s.options.mute_unfocused ? ", mute when away" : ""));
  s.redraw = true;
  s.keep();
}

double WindowSession::open_ms() const { return impl_->open_ms; }

void WindowSession::set_on_first_present(std::function<bool(double)> hook) {
  impl_->on_first_present = std::move(hook);
}

void WindowSession::set_on_present(std::function<bool(const Shown&)> hook) {
  impl_->on_present = std::move(hook);
}

bool WindowSession::open(int rw, int rh) {
  const Clock::time_point video_start = Clock::now();
  const WindowOptions& options = impl_->options;
  Window& win = impl_->win;
  SDL_SetMainReady();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The room is 256 by 384 pixels: SDL's own software renderer draws and scales it in well under
  // a millisecond, and opens at once, where a GL context costs the start-up some 80 ms of loading
  // its driver. SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment still choose.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The first click on a window that is not focused still counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return failed("cannot start the video");
  if (const std::optional<std::string> why = started_video_shows_nothing()) {
    std::cerr << "callfloor: " << *why << "\n";
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }

  SDL_Rect usable{0, 0, rw, rh};
  // A page's canvas holds the room's own pixels, one for one; the page scales it up by whole
  // device pixels itself.
  const bool known = !options.fixed_size && SDL_GetDisplayUsableBounds(0, &usable) == 0;
  const int fits = known ? pick_window_scale(usable.w, usable.h, rw, rh) : 0;
  const int most = known ? most_window_scale(usable.w, usable.h, rw, rh) : 0;
  const int scale = options.fixed_size ? 1 : window_scale(options.scale, most, fits);
  // The window opens in a window even when it is to be fullscreen, so it can be told whether a
  // window manager frames it, and has a place and size to go back to.
  win.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                rw * scale, rh * scale, options.fixed_size ? 0 : SDL_WINDOW_RESIZABLE);
  if (!win.window) return failed("cannot open the window");
  SDL_SetWindowMinimumSize(win.window, rw, rh);
  win.renderer = SDL_CreateRenderer(
      win.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!win.renderer) return failed("cannot draw into the window");
  if (!win.ensure_room_texture(rw, rh)) return failed("cannot make the room's picture");
  impl_->windowed_scale = scale;
  impl_->chosen_scale = options.scale > 0 ? options.scale : scale;
  impl_->own_resize_until = Clock::now() + Impl::kOwnResize;
  // The settings go up to the largest scale the screen holds, a frame or not.
  impl_->fits = std::max({1, fits, most, scale});
  if (scale < options.scale) {
    std::cerr << "callfloor: a scale of " << options.scale << " does not fit the screen; the window shows "
              << scale << "\n";
    impl_->show(scale_held_notice(options.scale, scale), kWhereSeconds);
  }
  if (options.fullscreen) {
    SDL_PumpEvents();  // the window manager's frame, if there is one, is known from here on
    impl_->set_fullscreen(true);
  }
  if (!is_speed(impl_->options.comforts.speed)) impl_->options.comforts.speed = 1;
  impl_->open_ms = ms_since(video_start);
  return true;
}

std::optional<std::string> why_no_window() {
  SDL_SetMainReady();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return std::string("cannot start the video: ") + SDL_GetError();
  std::optional<std::string> why = started_video_shows_nothing();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return why;
}

bool video_driver_shows_nothing(std::string_view driver, std::string_view asked) {
  const auto same = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  };
  constexpr std::string_view kShowNothing[] = {"offscreen", "dummy", "evdev"};
  if (std::none_of(std::begin(kShowNothing), std::end(kShowNothing),
                   [&](std::string_view d) { return same(d, driver); }))
    return false;
  // SDL_VIDEODRIVER may name a list of drivers to try, by commas.
  for (std::size_t at = 0; at <= asked.size();) {
    const std::size_t comma = std::min(asked.find(',', at), asked.size());
    if (same(asked.substr(at, comma - at), driver)) return false;
    at = comma + 1;
  }
  return true;
}

int run_window(World& world, const WindowOptions& options) {
  WindowSession session(options);
  if (!session.open(world.room_width(), world.room_height())) return 1;
  return session.run(world);
}

namespace {

// The window's icon: the first frame of a sprite of the game's own art.
void set_icon(SDL_Window* window, const SpriteRegistry& sprites, const std::string& name) {
  if (name.empty()) return;
  const Sprite* s = sprites.get(sprites.find(name));
  if (!s || s->frame_count() == 0) return;
  const Image& img = s->frames.front();
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(img.pixels.data()), img.width, img.height,
                                         32, img.width * static_cast<int>(sizeof(std::uint32_t)),
                                         SDL_PIXELFORMAT_ARGB8888),
      &SDL_FreeSurface);
  if (surface) SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

int WindowSession::run(World& world) {
  if (!start_run(world)) return 1;
  while (true) {
    const Pass pass = run_pass(world);
    if (pass.ended) return pass.exit_code;
    // Ahead of the clock: sleep until the next game frame is due rather than spin.
    if (pass.idle_ms > 0) SDL_Delay(static_cast<Uint32>(std::max(1.0, std::floor(pass.idle_ms))));
  }
}

bool WindowSession::start_run(World& world) {
  Impl& s = *impl_;
  Window& win = s.win;
  if (!win.renderer) return false;
  win.drawer = std::make_unique<DrawListRenderer>(win.renderer, world.sprites());
  s.running = &world;
  set_icon(win.window, world.sprites(), s.options.icon_sprite);
  s.apply_volumes();
  s.first_frame_start = Clock::now();
  s.first_presented = false;
  s.last_counter = SDL_GetPerformanceCounter();
  // The first frame is due at once: the window shows the game, not its background, when it opens.
  s.owed = kFrameSeconds;
  s.redraw = true;
  return true;
}

WindowSession::Pass WindowSession::run_pass(World& world) {
  Impl& s = *impl_;
  Window& win = s.win;
  auto ended = [](int code) { return Pass{true, code, 0}; };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (!s.on_quit || s.on_quit()) {
          world.end_run();
          return ended(0);
        }
        s.redraw = true;
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat != 0) break;
        if (s.comfort_key(world, e.key)) {
          if (s.quitting) {
            s.quitting = false;
            if (s.on_quit()) {
              world.end_run();
              return ended(0);
            }
          }
          s.redraw = true;
        } else if (const int code = game_key_code(e.key.keysym.sym); code >= 0) {
          s.give_key(world, code);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // A touch arrives as a finger too; taking both would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (auto p = win.room_pixel(e.button.x, e.button.y)) {
          if (e.button.button == SDL_BUTTON_LEFT) s.give_press(world, *p);
          if (e.button.button == SDL_BUTTON_RIGHT) s.give_right_press(world, *p);
        }
        break;
      case SDL_MOUSEWHEEL: {
        // Turned toward the player (down) pages on, away from them back.
        const int turned = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (e.wheel.which != SDL_TOUCH_MOUSEID && turned != 0) s.give_wheel(world, -turned);
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (auto p = win.room_pixel(e.motion.x, e.motion.y)) {
          s.pointer = Pointer{true, static_cast<double>(p->x), static_cast<double>(p->y), 0};
        } else {
          s.pointer = Pointer{};
        }
        s.pointer_moved = Clock::now();
        break;
      case SDL_FINGERDOWN:
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) {
          int ww = 0, wh = 0;
          SDL_GetWindowSize(win.window, &ww, &wh);
          if (auto p = win.room_pixel(e.tfinger.x * ww, e.tfinger.y * wh)) s.give_press(world, *p);
        }
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) s.pointer = Pointer{};
        if (e.window.event == SDL_WINDOWEVENT_RESIZED) s.resized(e.window.data1, e.window.data2);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          s.focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          s.apply_volumes();
        }
        s.redraw = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        s.redraw = true;
        break;
      default:
        break;
    }
  }
  if (!s.message.empty() && Clock::now() >= s.message_until) {
    s.message.clear();
    s.redraw = true;
  }

  const Uint64 now = SDL_GetPerformanceCounter();
  const double elapsed =
      static_cast<double>(now - s.last_counter) / static_cast<double>(SDL_GetPerformanceFrequency());
  s.last_counter = now;
  const Pace pace = pace_frames(s.owed, elapsed, s.options.comforts.speed);
  s.owed = pace.owed;
  s.ticks += pace.ticks;
  int ran = 0;
  const Pointer pointer = s.pointer_now();
  world.set_pointer(pointer);
  if (s.audio) s.audio->begin_display_frame();
  while (ran < pace.frames && !world.ended()) {
    ++ran;
    // Only the last frame of a pass is shown, so only its drawing is kept.
    world.frame(ran == pace.frames);
  }
  if (s.audio) s.audio->end_display_frame();
  if (world.ended()) return ended(0);

  // No frame was due, but the pointer moved or came to rest: the picture shows it anew.
  const bool pointer_changed = pointer.in_room != s.pointer_drawn.in_room || pointer.x != s.pointer_drawn.x ||
                               pointer.y != s.pointer_drawn.y ||
                               pointer.resting() != s.pointer_drawn.resting();
  if (ran == 0 && pointer_changed) {
    world.draw_again();
    s.redraw = true;
  }
  if (ran == 0 && !s.redraw) return Pass{false, 0, (kFrameSeconds - s.owed) * 1000};
  s.pointer_drawn = pointer;
  if (!win.ensure_room_texture(world.room_width(), world.room_height()))
    return ended(fail("cannot make the room's picture"));
  win.draw(world, s.overlay(world));
  if (s.on_present && !s.on_present(Shown{SDL_GetWindowID(win.window), win.picture()})) {
    world.end_run();
    return ended(0);
  }
  win.show();
  s.redraw = false;
  if (!s.first_presented && ran > 0) {
    s.first_presented = true;
    if (s.on_first_present && !s.on_first_present(ms_since(s.first_frame_start))) {
      world.end_run();
      return ended(0);
    }
  }
  return Pass{false, 0, 0};
}

}  // namespace cf::sdl

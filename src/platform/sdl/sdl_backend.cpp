// The window: the room shown at a whole scale, sixty game frames a second, mouse, touch and keys.

#include "platform/sdl/sdl_backend.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

#include "platform/sdl/sdl_detail.h"
#include "platform/sdl/sdl_render.h"

namespace cf::sdl {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// After a stall (a slow frame, a dragged window) the game catches up this many frames at most
// before it lets the lost time go, so one slow moment never snowballs.
constexpr int kMostCatchUpFrames = 4;
// A display frame this close to a game frame counts as exactly one: with vsync at 60 Hz the
// clock jitters around 1/60 s, and taking it literally would now and then run two frames in
// one display frame and none in the next.
constexpr double kVsyncSnapSeconds = 0.0005;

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

  void present(const World& world) {
    SDL_SetRenderTarget(renderer, room);
    const Rgb background = world.room() ? world.room()->background : Rgb{0, 0, 0};
    drawer->render(world.canvas().commands(), world.fonts(), background);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const Letterbox box = letterbox();
    const SDL_Rect dst{box.x, box.y, room_width * box.scale, room_height * box.scale};
    SDL_RenderCopy(renderer, room, nullptr, &dst);
    SDL_RenderPresent(renderer);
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

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

}  // namespace

struct WindowSession::Impl {
  WindowOptions options;
  Window win;
  double open_ms = 0;
  std::function<bool(double)> on_first_present;
};

WindowSession::WindowSession(WindowOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

WindowSession::~WindowSession() = default;

double WindowSession::open_ms() const { return impl_->open_ms; }

void WindowSession::set_on_first_present(std::function<bool(double)> hook) {
  impl_->on_first_present = std::move(hook);
}

bool WindowSession::open(int rw, int rh) {
  const Clock::time_point video_start = Clock::now();
  const WindowOptions& options = impl_->options;
  Window& win = impl_->win;
  SDL_SetMainReady();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The first click on a window that is not focused still counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return failed("cannot start the video");

  int scale = options.scale;
  if (scale <= 0) {
    SDL_Rect usable{0, 0, rw, rh};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, rw, rh};
    scale = pick_window_scale(usable.w, usable.h, rw, rh);
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  win.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                rw * scale, rh * scale, flags);
  if (!win.window) return failed("cannot open the window");
  SDL_SetWindowMinimumSize(win.window, rw, rh);
  win.renderer = SDL_CreateRenderer(
      win.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!win.renderer) return failed("cannot draw into the window");
  if (!win.ensure_room_texture(rw, rh)) return failed("cannot make the room's picture");
  impl_->open_ms = ms_since(video_start);
  return true;
}

int run_window(World& world, const WindowOptions& options) {
  WindowSession session(options);
  if (!session.open(world.room_width(), world.room_height())) return 1;
  return session.run(world);
}

int WindowSession::run(World& world) {
  Window& win = impl_->win;
  if (!win.renderer) return 1;
  win.drawer = std::make_unique<DrawListRenderer>(win.renderer, world.sprites());
  const Clock::time_point first_frame_start = Clock::now();
  bool first_presented = false;

  const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  // The first frame is due at once: the window shows the game, not its background, when it opens.
  double owed = kFrameSeconds;  // seconds of game time not yet run
  bool redraw = true;
  while (true) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          world.end_run();
          return 0;
        case SDL_KEYDOWN:
          if (e.key.repeat == 0)
            if (const int code = game_key_code(e.key.keysym.sym); code >= 0) world.queue_key(code);
          break;
        case SDL_MOUSEBUTTONDOWN:
          // A touch arrives as a finger too; taking both would press twice.
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            if (auto p = win.room_pixel(e.button.x, e.button.y)) world.queue_press(p->x, p->y);
          break;
        case SDL_FINGERDOWN:
          if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(win.window, &ww, &wh);
            if (auto p = win.room_pixel(e.tfinger.x * ww, e.tfinger.y * wh)) world.queue_press(p->x, p->y);
          }
          break;
        case SDL_WINDOWEVENT:
          redraw = true;
          break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
          redraw = true;
          break;
        default:
          break;
      }
    }

    const Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - last) / ticks_per_second;
    last = now;
    if (std::fabs(elapsed - kFrameSeconds) < kVsyncSnapSeconds) elapsed = kFrameSeconds;
    owed = std::min(owed + elapsed, kMostCatchUpFrames * kFrameSeconds);
    int ran = 0;
    while (owed >= kFrameSeconds && ran < kMostCatchUpFrames && !world.ended()) {
      world.frame(true);
      owed -= kFrameSeconds;
      ++ran;
    }
    if (world.ended()) return 0;

    if (ran > 0 || redraw) {
      if (!win.ensure_room_texture(world.room_width(), world.room_height()))
        return fail("cannot make the room's picture");
      win.present(world);
      redraw = false;
      if (!first_presented && ran > 0) {
        first_presented = true;
        if (impl_->on_first_present && !impl_->on_first_present(ms_since(first_frame_start))) {
          world.end_run();
          return 0;
        }
      }
    } else {
      // Ahead of the clock: sleep until the next game frame is due rather than spin.
      const double wait_ms = (kFrameSeconds - owed) * 1000;
      SDL_Delay(static_cast<Uint32>(std::max(1.0, std::floor(wait_ms))));
    }
  }
}

}  // namespace cf::sdl

// callfloor in a web page: the same game, window loop and mixer as the desktop's, driven by the
// browser's animation frames, with the saved game and the comfort settings in the browser's
// storage. A few functions are exported for the page's tests: a headless run of a script, an
// autoplay game, the drawn frame's benchmark and what the live page shows.

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/comfort_settings.h"
#include "app/runner.h"
#include "autoplay/autoplay.h"
#include "bench_game.h"
#include "content/assets.h"
#include "frontend/title_screen.h"
#include "game/control.h"
#include "game/quit.h"
#include "game/rooms.h"
#include "model/game.h"
#include "persist/save_file.h"
#include "platform/ads.h"
#include "platform/ini_storage.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/web/browser_storage.h"
#include "ui/widgets.h"

namespace cf::web {

namespace {

using Clock = std::chrono::steady_clock;

double ms_between(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Hands a text to the page's script, which reads it from Module.callfloorResult.
EM_JS(void, js_set_result, (const char* text), { Module.callfloorResult = UTF8ToString(text); });

// The page learns where the running game lives (for callfloor_page_status), how the start-up
// went, and when the first frame is on the canvas.
EM_JS(void, js_page_started, (void* page, const char* startup), {
  Module.callfloorPage = page;
  Module.callfloorStartup = UTF8ToString(startup);
});
EM_JS(void, js_first_frame, (double ms_in_loop), {
  Module.callfloorFirstFrame = performance.now();
  console.log("callfloor: first frame on the canvas " + Module.callfloorFirstFrame.toFixed(1) +
              " ms after the page was opened (" + ms_in_loop.toFixed(1) + " ms of it in the first pass)");
  if (Module.onFirstFrame) Module.onFirstFrame();
});
EM_JS(void, js_game_ended, (), {
  if (Module.onGameEnded) Module.onGameEnded();
});

// The live page: built in two steps, since the browser's storage arrives after main returns.
struct Page {
  Clock::time_point main_start = Clock::now();
  double assets_ms = 0, storage_wait_ms = 0;
  std::optional<sdl::WindowSession> window;
  std::optional<sdl::SdlAudio> audio;
  std::optional<IniStorage> storage;
  NullAdService ads;
  std::optional<Game> game;
  std::vector<double> pass_ms;  // the passes that ran game frames, as the page timed them
};

std::filesystem::path comfort_dir() { return std::filesystem::path(kStorageDir) / "config"; }

void keep_comforts(Page& page) {
  const sdl::WindowSession::Kept kept = page.window->kept();
  std::string error;
  // The scale is the page's to choose each time from the browser's window.
  if (save_comfort_file(comfort_dir(), ComfortFile{kept.comforts, 0, false, kept.mute_unfocused}, error))
    write_back_storage();
  else
    emscripten_log(EM_LOG_ERROR, "callfloor: the settings were not kept: %s", error.c_str());
}

void animation_frame(void* arg) {
  Page& page = *static_cast<Page*>(arg);
  const Clock::time_point t0 = Clock::now();
  const long long before = page.game->world.frame_count();
  const sdl::WindowSession::Pass pass = page.window->run_pass(page.game->world);
  if (page.game->world.frame_count() > before && page.pass_ms.size() < (1u << 20))
    page.pass_ms.push_back(ms_between(t0, Clock::now()));
  if (pass.ended) {
    emscripten_cancel_main_loop();
    js_game_ended();
  }
}

void storage_ready(void* arg) {
  Page& page = *static_cast<Page*>(arg);
  const Clock::time_point ready = Clock::now();
  page.storage_wait_ms = ms_between(page.main_start, ready) - page.assets_ms;
  const ComfortFile settings = load_comfort_file(comfort_dir());
  sdl::WindowOptions wo;
  wo.comforts = settings.comforts;
  wo.mute_unfocused = settings.mute_unfocused;
  wo.fixed_size = true;  // the page sizes the canvas; fullscreen is the browser's
  wo.overlay_font = "fnt_mario";
  wo.screenshot_key = false;
  page.window.emplace(wo);
  if (!page.window->open(kRoomWidth, kRoomHeight)) return;
  const Assets& assets = shared_assets();
  page.audio.emplace(assets.sounds);
  page.window->set_audio(&*page.audio);
  page.storage.emplace(kStorageDir);
  page.storage->set_after_replace([] { write_back_storage(); });
  GameOptions options;
  options.offers_quit = false;  // there is no quitting a page
  page.game.emplace(assets, *page.audio, *page.storage, page.ads, options);
  page.game->use_comforts(*page.window);
  // A save that failed is said over the room, as on the desktop.
  Page* said = &page;
  page.game->set_on_save_failed(
      [said](const std::string& why) { said->window->notice(save_failed_notice(why), 8.0); });
  start_game(*page.game);
  page.window->set_on_first_present([](double ms) {
    js_first_frame(ms);
    return true;
  });
  Page* p = &page;
  page.window->set_on_comfort([p](long long, const std::string&) { keep_comforts(*p); });
  page.window->set_on_pause([p](long long, bool on) { hold_for_the_player(*p->game, on); });
  std::ostringstream startup;
  startup << "{\"assets_ms\":" << page.assets_ms << ",\"art_ms\":" << assets.times.art_ms
          << ",\"fonts_ms\":" << assets.times.fonts_ms << ",\"sounds_ms\":" << assets.times.sounds_ms
          << ",\"storage_wait_ms\":" << std::max(0.0, page.storage_wait_ms)
          << ",\"window_ms\":" << page.window->open_ms() << ",\"game_ms\":" << ms_between(ready, Clock::now())
          << "}";
  js_page_started(&page, startup.str().c_str());
  if (!page.window->start_run(page.game->world)) return;
  // 0 frames a second: the browser's animation frames pace the loop, and the loop's own clock
  // decides how many game frames each of them runs.
  emscripten_set_main_loop_arg(animation_frame, &page, 0, false);
}

double percentile(std::vector<double> v, double share) {
  if (v.empty()) return 0;
  const auto k = static_cast<std::size_t>(share * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

std::string quoted(std::string_view s) { return IniStorage::quote(s); }

// The browser's storage refused a write (its quota full): the game's own word on a failed save.
// The file is in the page's memory still, and the next write tries again with it.
void storage_failed(void* arg, const char* why) {
  Page& page = *static_cast<Page*>(arg);
  if (page.window) page.window->notice(save_failed_notice(std::string("the browser's storage: ") + why), 8.0);
}

// The page's buttons' state, for their labels.
void control_state(Page& page) {
  const ComfortValues v = page.window->comfort_values();
  std::ostringstream json;
  json << "{\"paused\":" << (page.window->paused() ? "true" : "false") << ",\"speed\":" << v.speed
       << ",\"muted\":" << (v.muted ? "true" : "false") << "}";
  js_set_result(json.str().c_str());
}

}  // namespace

}  // namespace cf::web

extern "C" {

// A headless run exactly as `callfloor --headless --seed SEED --frames FRAMES --script FILE --dump
// FILE` makes it (frames below 0: to the script's end line), in a scratch folder of the page's
// memory. The dump, or an error, lands in Module.callfloorResult; returns the run's exit code.
EMSCRIPTEN_KEEPALIVE int callfloor_run_script(double seed, double frames, const char* script) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path("/tmp/callfloor-run");
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  {
    std::ofstream out(dir / "script.txt", std::ios::binary);
    out << script;
  }
  cf::HeadlessOptions o;
  o.seed = static_cast<std::uint64_t>(seed);
  o.frames = static_cast<long long>(frames);
  o.script = (dir / "script.txt").string();
  o.dump = (dir / "dump.json").string();
  o.save_dir = (dir / "saves").string();
  fs::create_directories(o.save_dir, ec);
  const int rc = cf::run_headless(o);
  std::ifstream in(o.dump, std::ios::binary);
  std::ostringstream dump;
  dump << in.rdbuf();
  cf::web::js_set_result(rc == 0 ? dump.str().c_str() : "");
  return rc;
}

// One autoplay game as `callfloor --autoplay YEARS --seed SEED --strategy NAME` prints it (its
// yearly table and the checksum of its final state) into Module.callfloorResult.
EMSCRIPTEN_KEEPALIVE int callfloor_autoplay(double seed, int years, const char* strategy) {
  cf::autoplay::AutoplayOptions o;
  o.seed = static_cast<std::uint64_t>(seed);
  o.years = years;
  const auto s = cf::autoplay::strategy_by_name(strategy);
  if (!s) {
    cf::web::js_set_result("unknown strategy");
    return 2;
  }
  o.strategy = *s;
  std::ostringstream out, err;
  const int rc = cf::autoplay::run_autoplay(o, out, err);
  cf::web::js_set_result((out.str() + err.str()).c_str());
  return rc;
}

// The desktop's drawn-frame benchmark, run in the page: the full space station simulated and
// drawn at 1x by SDL's software renderer into a picture of its own, after 60 frames that make
// every texture. Writes {"frames", "p50_us", "p99_us"} into Module.callfloorResult.
EMSCRIPTEN_KEEPALIVE int callfloor_bench_drawn_frame(int frames) {
  cf::bench::BenchGame b;  // its saves in a folder of its own under the page's /tmp
  cf::bench::fill_the_station(b);
  cf::sdl::OffscreenRenderer drawer(b.game.world.sprites(), b.game.world.room_width(),
                                    b.game.world.room_height());
  if (!drawer.ok()) {
    cf::web::js_set_result(drawer.error().c_str());
    return 1;
  }
  for (int i = 0; i < 60; ++i) {
    b.frame(true);
    drawer.render(b.game.world);
  }
  std::vector<double> us;
  us.reserve(static_cast<std::size_t>(std::max(frames, 1)));
  for (int i = 0; i < frames; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    b.frame(true);
    drawer.render(b.game.world);
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::ostringstream json;
  json << "{\"frames\":" << frames << ",\"p50_us\":" << cf::web::percentile(us, 0.5)
       << ",\"p99_us\":" << cf::web::percentile(us, 0.99) << "}";
  cf::web::js_set_result(json.str().c_str());
  b.game.world.end_run();
  return 0;
}

// What the live page shows, as JSON in Module.callfloorResult: the room and frame, whether the
// title screen is up, its LOAD slot drawn lit in the last frame and where it stands, the calendar,
// the money, the comfort speed, and the passes' times in the page.
EMSCRIPTEN_KEEPALIVE void callfloor_page_status(void* page_ptr) {
  cf::web::Page& page = *static_cast<cf::web::Page*>(page_ptr);
  cf::Game& g = *page.game;
  cf::World& w = g.world;
  const int lit = w.sprites().find("spr_title_options");
  const int unlit = w.sprites().find("spr_title_options_off");
  std::string load = "\"none\"";
  for (const cf::DrawCommand& c : w.canvas().commands())
    if (const auto* s = std::get_if<cf::DrawSpriteCmd>(&c); s && s->frame == cf::title_slot::load) {
      if (s->sprite == lit) load = "\"lit\"";
      if (s->sprite == unlit) load = "\"unlit\"";
    }
  std::ostringstream json;
  json << "{\"frame\":" << w.frame_count() << ",\"room\":" << cf::web::quoted(w.room_name())
       << ",\"title\":" << (w.exists<cf::title_screen>() ? "true" : "false") << ",\"load_slot\":" << load
       << ",\"money\":" << g.money() << ",\"save_exists\":" << (cf::save_exists(g) ? "true" : "false");
  json << ",\"month\":" << g.calendar.month << ",\"year\":" << g.calendar.year
       << ",\"days\":" << g.calendar.total_days_passed;
  w.each<cf::title_button>([&json](cf::title_button& b) {
    cf::BBox box;
    if (b.role() == cf::title_slot::load && b.bbox(box))
      json << ",\"load_at\":[" << (box.left + box.right) / 2 << "," << (box.top + box.bottom) / 2 << "]";
  });
  json << ",\"speed\":" << page.window->kept().comforts.speed << ",\"passes\":" << page.pass_ms.size()
       << ",\"pass_p50_ms\":" << cf::web::percentile(page.pass_ms, 0.5)
       << ",\"pass_p99_ms\":" << cf::web::percentile(page.pass_ms, 0.99)
       << ",\"pass_max_ms\":" << cf::web::percentile(page.pass_ms, 1.0) << "}";
  cf::web::js_set_result(json.str().c_str());
}

// The page's own buttons: "pause" and "title" as Space and Escape on the keyboard, "speed" (the
// next of 1x, 2x, 4x) and "mute" through the same comforts the settings change; "state" changes
// nothing. The buttons' state lands in Module.callfloorResult.
EMSCRIPTEN_KEEPALIVE void callfloor_page_control(void* page_ptr, const char* what) {
  cf::web::Page& page = *static_cast<cf::web::Page*>(page_ptr);
  if (!page.game || !page.window) return;
  const std::string_view w = what;
  if (w == "pause") page.window->press_key(page.game->world, SDLK_SPACE);
  if (w == "title") page.window->press_key(page.game->world, SDLK_ESCAPE);
  if (w == "speed" || w == "mute") {
    cf::ComfortPort& port = page.game->comforts();
    cf::ComfortValues v = port.comfort_values();
    if (w == "mute") v.muted = !v.muted;
    if (w == "speed") {
      const auto* at = std::find(std::begin(cf::kComfortSpeeds), std::end(cf::kComfortSpeeds), v.speed);
      v.speed = at == std::end(cf::kComfortSpeeds) || at + 1 == std::end(cf::kComfortSpeeds)
                    ? cf::kComfortSpeeds[0]
                    : *(at + 1);
    }
    port.change_comforts(v);
  }
  cf::web::control_state(page);
}

// The page's canvas made WIDTH by HEIGHT of its own pixels (the room's size, or the room times the
// scale where the browser would not scale it by whole device pixels itself).
EMSCRIPTEN_KEEPALIVE void callfloor_page_canvas(void* page_ptr, int width, int height) {
  cf::web::Page& page = *static_cast<cf::web::Page*>(page_ptr);
  if (page.window) page.window->resize_canvas(width, height);
}

// The page is hidden (another tab, the phone's home screen) or going away: the game is kept to
// the day as the desktop's quit keeps it (an outcome screen or the yearly report keeps the month's
// save), and the folder goes to the browser's storage at once. The game plays on when the page
// comes back. Returns 0 saved, 1 nothing to keep now, 2 the save failed.
EMSCRIPTEN_KEEPALIVE int callfloor_page_hidden(void* page_ptr) {
  cf::web::Page& page = *static_cast<cf::web::Page*>(page_ptr);
  if (!page.game) return 1;
  const cf::QuitSave saved = cf::save_on_quit(*page.game);
  cf::web::write_back_storage();
  return saved == cf::QuitSave::saved ? 0 : saved == cf::QuitSave::not_now ? 1 : 2;
}

}  // extern "C"

int main() {
  // The page lives as long as the browser's tab: it is handed to the storage's callback and then
  // to the animation frames, and never freed.
  auto* page = new cf::web::Page;
  cf::web::mount_storage(cf::web::storage_ready, page, cf::web::storage_failed);
  // No threads here: the art and the sounds are made one after the other on this thread while
  // the browser reads its storage.
  const auto t0 = std::chrono::steady_clock::now();
  cf::shared_assets();
  page->assets_ms = cf::web::ms_between(t0, std::chrono::steady_clock::now());
  return 0;
}

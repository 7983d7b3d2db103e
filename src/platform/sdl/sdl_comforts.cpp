/*
 * Turns key codes, elapsed time, percentages, overlay state and paths into plain values for the
 * window loop to act on. Nothing is kept between calls: the time left over from one pass comes
 * back in `Pace::owed`, and the caller hands it in again with the next. The overlay is returned as
 * draw commands, and the screenshot message breaks its lines with the same "#" the marks use.
 */
#include "platform/sdl/sdl_comforts.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cf::sdl {

// Modifiers count only in the two tests ahead of the switch, so Ctrl+P still pauses, while Q
// without Ctrl comes out as none.
ComfortAction comfort_action(std::int32_t key, std::uint16_t mods) {
  // Alt+Enter is fullscreen; a plain Enter is the game's.
  if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (mods & KMOD_ALT) != 0)
    return ComfortAction::fullscreen;
  if (key == SDLK_q && (mods & KMOD_CTRL) != 0) return ComfortAction::quit;
  switch (key) {
    case SDLK_SPACE:
    case SDLK_p:
      return ComfortAction::pause;
    case SDLK_F1:
      return ComfortAction::speed_1;
    case SDLK_F2:
      return ComfortAction::speed_2;
    case SDLK_F3:
      return ComfortAction::speed_4;
    case SDLK_F11:
      return ComfortAction::fullscreen;
    case SDLK_F5:
      return ComfortAction::music_down;
    case SDLK_F6:
      return ComfortAction::music_up;
    case SDLK_F7:
      return ComfortAction::effects_down;
    case SDLK_F8:
      return ComfortAction::effects_up;
    case SDLK_m:
      return ComfortAction::mute;
    case SDLK_F12:
      return ComfortAction::screenshot;
    default:
      return ComfortAction::none;
  }
}

// A negative `elapsed` adds nothing, and time short of a whole step is carried over. With nothing
// owed, 0.1 s at speed 2 is cut to 4/60 s, giving 4 ticks and 8 frames. The cap applies before the
// speed, so a higher speed still runs all its frames.
Pace pace_frames(double owed, double elapsed, int speed) {
  if (std::fabs(elapsed - kFrameSeconds) < kVsyncSnapSeconds) elapsed = kFrameSeconds;
  Pace p;
  p.owed = std::min(owed + std::max(0.0, elapsed), kMostCatchUpFrames * kFrameSeconds);
  while (p.owed >= kFrameSeconds && p.ticks < kMostCatchUpFrames) {
    p.owed -= kFrameSeconds;
    ++p.ticks;
  }
  p.frames = p.ticks * std::max(1, speed);
  return p;
}

bool is_speed(int speed) {
  return std::find(std::begin(kSpeeds), std::end(kSpeeds), speed) != std::end(kSpeeds);
}

int stepped_volume(int percent, int steps) { return std::clamp(percent + steps * kVolumeStep, 0, 100); }

// 50 percent gives 0.25 * 128 = 32, and 10 percent rounds from 1.28 to 1.
int mixer_volume(int percent) {
  const double f = std::clamp(percent, 0, 100) / 100.0;
  return static_cast<int>(std::lround(f * f * 128));
}

namespace {

constexpr Rgb kMarkInk{255, 255, 255};
constexpr Rgb kMarkBack{20, 16, 18};
// Room pixels between a box and its text, and between the marks and the room's edges.
constexpr int kPad = 3;

// Text on a dark box ("#" starts a line, and a line wider than `wrap` breaks at its spaces), its
// box's left edge at x and its bottom at `bottom`.
void mark(std::vector<DrawCommand>& out, const Font& font, int font_id, const std::string& text, int x,
          int bottom, int wrap = -1) {
  const TextLayout layout = layout_text(font, text, -1, wrap);
  const int lines = std::max<int>(1, static_cast<int>(layout.lines.size()));
  const int h = (lines > 1 ? layout.height : font.height) + 2 * kPad;
  const int w = layout.width + 2 * kPad;
  DrawRectCmd box;
  box.x1 = x;
  box.y1 = bottom - h;
  box.x2 = x + w - 1;
  box.y2 = bottom - 1;
  box.color = kMarkBack;
  box.alpha = 0.9;
  box.rounded = true;
  out.emplace_back(box);
  DrawTextCmd t;
  t.text = text;
  t.x = x + kPad;
  t.y = bottom - h + kPad;
  t.font = font_id;
  t.color = kMarkInk;
  // The same wrap as the layout above, or the text would break differently from the box measured
  // for it.
  t.wrap_width = wrap;
  out.emplace_back(t);
}

}  // namespace

std::vector<DrawCommand> comfort_overlay(const OverlayView& view, const Font* font, int font_id,
                                         int room_width, int room_height) {
  std::vector<DrawCommand> out;
  if (!font) return out;
  const int bottom = room_height - kPad;
  int x = kPad;
  if (view.paused) {
    mark(out, *font, font_id, "PAUSED", x, bottom);
    // Two pads are the box's own and the third is the gap before the speed mark.
    x += layout_text(*font, "PAUSED").width + 3 * kPad;
  }
  if (view.speed > 1) mark(out, *font, font_id, std::to_string(view.speed) + "x", x, bottom);
  if (!view.message.empty()) {
    // A long message (a folder's name, the reason a save failed) wraps within the room.
    const int wrap = std::max(1, room_width - 4 * kPad);
    // Measured with the wrap `mark` gets, so the box ends one pad short of the right edge: in a
    // room 320 wide, text 100 wide makes a box of 106 starting at 211.
    const int w = layout_text(*font, view.message, -1, wrap).width + 2 * kPad;
    mark(out, *font, font_id, view.message, std::max(0, room_width - w - kPad), bottom, wrap);
  }
  return out;
}

std::string screenshot_file_name(const std::tm& when, int repeat) {
  char stamp[80];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", when.tm_year + 1900, when.tm_mon + 1,
                when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  std::string name = std::string("callfloor-") + stamp;
  if (repeat > 1) name += "-" + std::to_string(repeat);
  return name + ".png";
}

std::string screenshot_saved_message(const std::string& path, const std::string& home) {
  const std::size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The "/" after `home` keeps /home/ab from matching a home of /home/a.
  if (!home.empty() && home != "/" && (folder == home || folder.starts_with(home + "/")))
    folder = "~" + folder.substr(home.size());
  std::string out = "SCREENSHOT SAVED IN";
  std::string line;
  // The folder's parts, each with the "/" before it, go on one line while they fit.
  std::size_t at = 0;
  while (at < folder.size()) {
    // Searching from `at + 1` skips the part's own leading "/", so each pass moves forward.
    std::size_t next = folder.find('/', at + 1);
    if (next == std::string::npos) next = folder.size();
    const std::string part = folder.substr(at, next - at);
    // A line of 30 characters and a part of 9 make 39, over the 38 allowed, so the part starts a
    // new line.
    if (!line.empty() && line.size() + part.size() > kMessageLineChars) {
      out += "#" + line;
      line.clear();
    }
    line += part;
    at = next;
  }
  if (!line.empty()) out += "#" + line;
  return out + "#" + name;
}

}  // namespace cf::sdl

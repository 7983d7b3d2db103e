/*
 * Types a remark out in a bubble that follows its speaker. Each frame begin_step moves the bubble
 * and holds or restores its alarm around a pause, then draw_step advances the typing. Three
 * counters drive it: spd is the progress through the text, textPoint the first letter shown and
 * words how many letters are shown. Once spd has passed the end, alarm 0 is set, and it destroys
 * the bubble.
 */
#include "floor/bubble.h"

#include <cmath>

#include "floor/worker.h"
#include "platform/canvas.h"

namespace cf {

namespace {
constexpr double kAboveAgent = 34;  // where a bubble stands over its agent
constexpr double kSayAbove = 40;    // where the speech routine puts a new one, above the given point
// The two voices: a slower one and a quicker one, each with its own blip.
constexpr double kSlowLetters = 0.4, kQuickLetters = 0.6;  // letters per frame
constexpr Rgb kBlack{0, 0, 0};
}  // namespace

text::text() : GameInstance(kType) { image_speed = 0; }

void text::on_create() {
  Game& g = game();
  sprite_index = g.spr("spr_text_bubble");
  const bool quick = g.rng().irandom_range(0, 1) == 1;
  letterSpeed = quick ? kQuickLetters : kSlowLetters;
  voice = g.snd(quick ? "snd_talk_01" : "snd_talk_00");
  textPoint = 1;
  words = 0;
  blips = 0;
  endFlag = 0;
  a0 = -1;
}

void text::begin_step() {
  Game& g = game();
  // If the agent is gone the bubble stays where it last stood.
  if (const Instance* a = g.world.find(static_cast<int>(agent))) {
    x = a->x;
    y = a->y - kAboveAgent;
  }
  // The frames left are kept in a0 and the alarm is switched off, so a pause doesn't use up the
  // linger time. A value of -1 in a0 means nothing is kept.
  if (g.paused() && alarm[0] > 0) {
    a0 = alarm[0];
    alarm[0] = -1;
  }
  if (!g.paused() && a0 != -1) {
    alarm[0] = static_cast<int>(a0);
    a0 = -1;
  }
}

void text::on_alarm(int n) {
  if (n == 0) game().world.destroy(*this);
}

std::string text::shown() const {
  const std::string_view all = remark.view();
  const double len = static_cast<double>(all.size());
  // textPoint counts letters from 1. The upper bound is at least 1, so the clamp stays valid for
  // an empty remark, and from - 1 is always a valid start for substr, which cuts a count that runs
  // past the end.
  const double from = std::clamp(std::floor(textPoint), 1.0, std::max(len, 1.0));
  const double count = std::floor(words);
  if (all.empty() || count <= 0) return "";
  return std::string(all.substr(static_cast<std::size_t>(from) - 1, static_cast<std::size_t>(count)));
}

void text::draw_step() {
  Game& g = game();
  if (const Instance* a = g.world.find(static_cast<int>(agent))) depth = a->depth - 1;
  const double len = static_cast<double>(remark.view().size());
  // Typing runs until spd is past len + 1. With 15 letters, a start at 1 and 0.4 a frame, it stops
  // at about 16.2; textPoint is then about 6.2, so the window shows letters 6 to 15, the last ten.
  if (!g.paused() && spd <= len + 1) {
    spd += letterSpeed;
    if (spd > kWindow) textPoint = spd - kWindow;
    // At most one blip sounds per frame, so a bubble that starts with a higher spd catches up over
    // the next frames.
    if (std::floor(spd) - blips >= 1) {
      g.world.audio().play_sound(static_cast<int>(voice));
      blips += 1;
    }
  }
  // endFlag lets the alarm be set only once; without it every frame would restart the countdown
  // and the bubble would never go.
  if (!g.paused() && spd > len + 1 && endFlag == 0) {
    alarm[0] = kLingerAfter;
    endFlag = 1;
  }
  if (textPoint > len) textPoint = len;
  if (words < kWindow) words += letterSpeed;
}

void text::draw(Canvas& canvas) const {
  const Game& g = game();
  draw_self(canvas);
  canvas.set_color(kBlack);
  canvas.set_font(g.fnt("fnt_mario"));
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  // The width comes from the whole remark, not the visible part, so it stays the same while the
  // window moves.
  canvas.draw_text_ext(x, y, shown(), -1, canvas.string_width(remark.view()) + 1);
}

void text::dump_fields(FieldSink& out) const {
  out.field("text", remark.view());
  out.field("agent", agent);
  out.field("spd", spd);
  out.field("letterSpeed", letterSpeed);
  out.field("voice", voice);
  out.field("textPoint", textPoint);
  out.field("words", words);
  out.field("blips", blips);
  out.field("endFlag", endFlag);
  out.field("a0", a0);
}

text& make_bubble(Game& g, Instance& speaker, std::string_view remark, double speed) {
  text& b = g.world.create<text>(speaker.x, speaker.y - kAboveAgent);
  b.remark.assign(remark);
  b.spd = speed;
  b.agent = speaker.id;
  b.depth = speaker.depth - 1;
  return b;
}

text* say(Game& g, Instance& speaker, std::string_view remark, double speed, double x, double y) {
  // One bubble from any speaker is enough to drop the remark, so callers must expect nullptr.
  if (g.world.exists<text>()) return nullptr;
  text& b = g.world.create<text>(x, y - kSayAbove);
  b.depth = speaker.depth - 1;
  b.agent = speaker.id;
  b.remark.assign(remark);
  b.spd = speed;
  // The type is compared exactly before the cast, since only a worker has a speechBubble to set.
  if (&speaker.type() == &worker::kType) static_cast<worker&>(speaker).speechBubble = b.id;
  return &b;
}

}  // namespace cf

/*
 * Decides what the pointer means for the things in the room. point_open_for is the shared gate:
 * pointer_on uses it for lit buttons, tooltip_now for choosing who speaks. The tooltip is worked
 * out afresh at each draw, so none of it is stored. The wheel and the right button find the top
 * screen and call on_press on its own widgets, so they follow the same path as a click.
 * install_pointer_hooks connects all this to the world.
 */
#include "ui/pointer.h"

#include <algorithm>

#include "platform/canvas.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace cf {

namespace {

// The tooltip's slip: its text this far inside its edges, the slip this far right of and below
// the pointer's tip (past the arrow's picture), and never closer than this to the room's edge.
constexpr double kTipPad = 3;
constexpr double kTipBelow = 12, kTipRight = 6;
constexpr double kTipMargin = 1;
// Measuring and drawing must share this spacing, or the text would not fit its slip.
constexpr int kTipLineSpacing = 10;

// The screen of the stack on top: the last one to come up.
const Instance* top_screen(const Game& g) {
  const std::vector<const Instance*> up = screens_up(g);
  return up.empty() ? nullptr : up.back();
}

}  // namespace

// The point itself plays no part, so callers test the box themselves. A visible screen in front
// covers the whole room, wherever its panel stands: a button at depth -2001 is covered by the info
// panel at -3000, but not by its own screen at -2000.
bool point_open_for(const Instance& self, double /*px*/, double /*py*/) {
  const World& w = self.world();
  if (self.input_layer() < w.held_input_layer()) return false;
  const auto* widget = dynamic_cast<const Widget*>(&self);
  const double owner = widget ? widget->owner : kNoInstance;
  bool covered = false;
  w.each_live([&](const Instance& i) {
    if (covered || &i == &self || i.id == owner || !i.visible || i.depth >= self.depth) return;
    if (dynamic_cast<const Screen*>(&i)) covered = true;
  });
  return !covered;
}

bool pointer_on(const Instance& self) {
  const Pointer& p = self.world().pointer();
  BBox box;
  if (!p.in_room || !self.visible || !self.bbox(box) || !box.contains(p.x, p.y)) return false;
  return point_open_for(self, p.x, p.y);
}

bool explain_refusal(const Instance& self, double px, double py, const char* why, TipText& out) {
  BBox box;
  if (!why || !self.bbox(box) || !box.contains(px, py)) return false;
  out << why;
  return true;
}

Tooltip tooltip_now(const Game& g) {
  Tooltip tip;
  const Pointer& p = g.world.pointer();
  if (!p.resting()) return tip;
  const Font* font = g.world.fonts().get(g.fnt("fnt_mario"));
  if (!font) return tip;
  // What is drawn in front says it: the smallest depth, the last made among equals.
  const Instance* speaker = nullptr;
  TipText said;
  g.world.each_live([&](const Instance& i) {
    const auto* e = dynamic_cast<const Explains*>(&i);
    if (!e || !i.visible || (speaker && i.depth > speaker->depth)) return;
    // Cleared for each candidate because explain appends. The text reaches the tip only once the
    // candidate has passed, so one that declines leaves the earlier speaker's words whole.
    said.clear();
    if (!e->explain(p.x, p.y, said) || said.view().empty() || !point_open_for(i, p.x, p.y)) return;
    speaker = &i;
    tip.text = said;
  });
  if (!speaker) return tip;
  const TextExtent extent = measure_text(*font, tip.text.view(), kTipLineSpacing);
  const double w = extent.width + 2 * kTipPad, h = extent.height + 2 * kTipPad;
  const double room_w = g.world.room_width(), room_h = g.world.room_height();
  double left = p.x + kTipRight, top = p.y + kTipBelow;
  // Flips the slip to the pointer's other side when it would cross the edge: in a room 256 wide, a
  // slip 56 wide at pointer x 240 would end at 302, so it starts at 240 - 6 - 56 = 178.
  if (left + w > room_w - kTipMargin) left = p.x - kTipRight - w;
  if (top + h > room_h - kTipMargin) top = p.y - kTipPad - h;
  // std::clamp needs its upper bound no lower than its lower one, hence the inner max. A slip too
  // wide for the room starts at the margin and runs over the far edge.
  left = std::clamp(left, kTipMargin, std::max(kTipMargin, room_w - kTipMargin - w));
  top = std::clamp(top, kTipMargin, std::max(kTipMargin, room_h - kTipMargin - h));
  tip.shown = true;
  tip.left = left;
  tip.top = top;
  tip.right = left + w - 1;
  tip.bottom = top + h - 1;
  tip.text_x = left + kTipPad;
  tip.text_y = top + kTipPad;
  return tip;
}

void draw_tooltip(const Game& g, Canvas& canvas) {
  const Tooltip tip = tooltip_now(g);
  if (!tip.shown) return;
  canvas.set_alpha(1);
  white(canvas);
  canvas.draw_rectangle(tip.left, tip.top, tip.right, tip.bottom, false);
  desc_black(canvas);
  canvas.draw_rectangle(tip.left, tip.top, tip.right, tip.bottom, true);
  canvas.set_font(g.fnt("fnt_mario"));
  canvas.set_halign(HAlign::left);
  canvas.set_valign(VAlign::top);
  canvas.draw_text_ext(tip.text_x, tip.text_y, tip.text.view(), kTipLineSpacing, -1);
}

void turn_top_pages(Game& g, int steps) {
  const Instance* top = top_screen(g);
  if (!top || steps == 0) return;
  const int way = steps > 0 ? 1 : -1;
  // Kept as a number because a press runs the widget's own code; the arrow is likewise looked up
  // again for each step.
  const int top_id = top->id;
  for (int n = 0; n < std::abs(steps); ++n) {
    Widget* pressed = nullptr;
    for (Instance* i : g.world.live()) {
      auto* w = dynamic_cast<Widget*>(i);
      if (w && w->visible && w->owner == top_id && w->page_step() == way) {
        pressed = w;
        break;
      }
    }
    if (!pressed) return;
    pressed->on_press();
  }
}

void close_top_screen(Game& g) {
  const Instance* top = top_screen(g);
  if (!top) return;
  const int top_id = top->id;
  Widget* cross = nullptr;
  for (Instance* i : g.world.live()) {
    auto* w = dynamic_cast<Widget*>(i);
    if (w && w->visible && w->owner == top_id && w->closes_owner()) {
      cross = w;
      break;
    }
  }
  if (cross) {
    cross->on_press();
    return;
  }
  // What holds the game need not be a Screen; for such a holder the cast fails and nothing closes.
  if (auto* screen = dynamic_cast<Screen*>(g.world.find(top_id))) screen->close_by_hand();
}

void install_pointer_hooks(Game& g) {
  PointerHooks hooks;
  hooks.wheel = [](World& w, int steps) { turn_top_pages(game_of(w), steps); };
  hooks.right_press = [](World& w, double, double) { close_top_screen(game_of(w)); };
  hooks.draw_on_top = [](const World& w, Canvas& canvas) { draw_tooltip(game_of(w), canvas); };
  g.world.set_pointer_hooks(std::move(hooks));
}

}  // namespace cf

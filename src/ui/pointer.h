#pragma once
// What answers the mouse before a click: the lit face of a button the pointer stands on, the
// tooltip of what it rests on, and the wheel and the right button, which press the top screen's
// arrows and close cross. The pointer is only ever looked at while drawing: where it goes changes
// nothing of the game. The wheel and the right button change only what a left press on an arrow
// or a cross would have changed.

#include "model/game.h"
#include "platform/short_text.h"

namespace cf {

class Canvas;

// A tooltip's text: "#" starts a line.
using TipText = BasicShortText<160>;

// Something that says what it is, or what it does, when the pointer rests on it: the text for
// that point (room pixels), or false where it has nothing to say.
class Explains {
 public:
  virtual ~Explains() = default;
  virtual bool explain(double px, double py, TipText& out) const = 0;
};

// A button's tooltip that says why it cannot be pressed: `why` when the point lies in its box and
// there is a reason (nullptr: none).
bool explain_refusal(const Instance& self, double px, double py, const char* why, TipText& out);

// Whether a press at the point would reach this instance now: the point is at or above the input
// layer held, and no screen stands in front of the instance (a screen's own widgets stand in front
// of it). The pointer's point when none is given, and then it must also lie in the instance's box.
bool point_open_for(const Instance& self, double px, double py);
bool pointer_on(const Instance& self);

// The tooltip as the pointer rests now: its text and its box, inside the room.
struct Tooltip {
  bool shown = false;
  double left = 0, top = 0, right = 0, bottom = 0;  // the box, inclusive
  double text_x = 0, text_y = 0;
  TipText text;
};
Tooltip tooltip_now(const Game& g);
void draw_tooltip(const Game& g, Canvas& canvas);

// The wheel: each step presses the top screen's arrow that way (+1 the right arrow), where it has
// one. The right button (and Enter): presses the top screen's close control (its cross, an
// outcome's OK), where it has one, or closes a screen that closes by hand.
void turn_top_pages(Game& g, int steps);
void close_top_screen(Game& g);

// Hands the world the hooks above.
void install_pointer_hooks(Game& g);

}  // namespace cf

#include "calendar/camp_fail.h"

#include "calendar/camp_ok.h"
#include "floor/popups.h"
#include "platform/canvas.h"
#include "ui/palette.h"

namespace cf {

namespace {
constexpr double kHeadingAbove = 20;  // "FAILURE", pixels above the centre
constexpr double kReasonBelow = 0;    // the reason's first line, from the centre down
constexpr int kReasonMargin = 16;     // the reason wraps to the panel's width less this
constexpr int kReasonSpacing = 16;
}  // namespace

void camp_fail::on_open() { end_all_calls(game()); }

void camp_fail::place_widgets() { place_camp_ok(game(), *this); }

void camp_fail::draw(Canvas& canvas) const {
  const Game& g = game();
  if (g.world.exists<fun_sale>()) return;  // the floor's last pop-ups go first
  draw_self(canvas);
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  canvas.set_font(g.fnt("fnt_luigi"));
  red(canvas);
  canvas.draw_text(x, y - kHeadingAbove, "FAILURE");
  canvas.set_valign(VAlign::top);
  canvas.set_font(g.fnt("fnt_mario"));
  canvas.set_color(colour::black);
  canvas.draw_text_ext(x, y + kReasonBelow, text, kReasonSpacing,
                       static_cast<int>(drawn_width(*this)) - kReasonMargin);
}

void camp_fail::dump_fields(FieldSink& out) const { out.field("text", text); }

}  // namespace cf

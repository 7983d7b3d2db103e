#include "menus/fire_confirm.h"

#include "menus/company_actions.h"
#include "menus/staff_screen.h"
#include "model/game.h"
#include "model/staff.h"
#include "platform/canvas.h"
#include "platform/short_text.h"
#include "ui/palette.h"

namespace cf {

namespace {

constexpr double kYesNoDx = 40, kYesNoDy = 55;
constexpr double kQuestionDy = 6;
constexpr int kQuestionWrap = 180;
constexpr int kQuestionLineSpacing = 16;

}  // namespace

fire_confirm& open_fire_confirm(Game& g, int slot) {
  fire_confirm& f = g.world.create<fire_confirm>(kRoomCentreX, kRoomCentreY);
  f.viewing = slot;
  return f;
}

void fire_confirm::place_widgets() {
  for (confirm_fire_yesno* b : make_yes_no<confirm_fire_yesno>(game(), *this, kYesNoDx, kYesNoDy))
    b->viewing = viewing;
}

// The question names the agent on a line of its own; a name wider than the panel's text is cut
// short with "..." so that the question never leaves the panel.
void fire_confirm::draw(Canvas& canvas) const {
  const Game& g = game();
  const int slot = static_cast<int>(viewing);
  std::string_view name;
  if (slot >= 0 && slot < g.ga_staff.rows()) name = g.ga_staff.text(slot, staff::name);
  canvas.set_font(g.fnt("fnt_mario"));
  std::size_t keep = name.size();
  while (keep > 0 && canvas.string_width(
                         (ShortText() << name.substr(0, keep) << (keep < name.size() ? "..." : "")).view()) >
                         kQuestionWrap)
    --keep;
  ShortText question;
  question << kFireQuestion;
  if (!name.empty()) question << '#' << name.substr(0, keep) << (keep < name.size() ? "..." : "");
  draw_question_panel(g, *this, canvas, question.view(), kQuestionDy, kQuestionLineSpacing, kQuestionWrap);
}

void fire_confirm::dump_fields(FieldSink& out) const { out.field("viewing", viewing); }

void confirm_fire_yesno::on_create() { sprite_index = game().spr("spr_confirm_fire_yesno"); }

void confirm_fire_yesno::on_destroy() { let_the_game_go(game()); }

void confirm_fire_yesno::on_press() {
  Game& g = game();
  snd_button(g);
  if (yes()) {
    // A vacant slot has nobody to fire: the question closes all the same.
    (void)fire(g, static_cast<int>(viewing));
    destroy_objects(g, owner);
  } else {
    destroy_objects(g, owner);
    open_staff_train(g);
  }
}

void confirm_fire_yesno::dump_fields(FieldSink& out) const {
  out.field("owner", owner);
  out.field("viewing", viewing);
}

}  // namespace cf

#include "menus/fire_confirm.h"

#include "floor/bubble.h"
#include "floor/desk.h"
#include "floor/worker.h"
#include "menus/staff_screen.h"
#include "model/game.h"
#include "model/roster.h"
#include "model/staff.h"
#include "platform/canvas.h"
#include "platform/short_text.h"
#include "ui/palette.h"

namespace cf {

namespace {

constexpr double kDepth = -2000;  // over the floor, the top bar and the MENU button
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

void fire_agent(Game& g, int slot) {
  if (!slot_filled(g.ga_staff, slot)) return;
  g.world.destroy_all<text>();
  if (worker* w = agent_of_slot(g, slot)) {
    w->end_call();
    // Its desk is free again, as when an agent walks out.
    if (desk* d = g.world.find_as<desk>(static_cast<int>(w->desk_id))) d->occupied = 0;
    g.world.destroy(*w);
  }
  const int row = static_cast<int>(g.ga_staff.num(slot, staff::roster_row));
  empty_slot(g.ga_staff, g.ga_worker, slot);
  // The copy back carried the slot's on-list status; the row is free to be drawn again, and an
  // agent drawn again comes back with its training.
  if (row >= 0 && row < g.ga_worker.rows()) g.ga_worker.set(row, staff::status, roster::status_free);
  g.ga_player.set(player::staff_count, g.ga_player.num(player::staff_count) - 1);
}

void fire_confirm::on_create() {
  sprite_index = game().spr("spr_fire_confirm_bk");
  depth = kDepth;
  alarm[kWidgetAlarm] = 1;
}

void fire_confirm::on_alarm(int n) {
  if (n != kWidgetAlarm) return;
  hold_pause();
  for (confirm_fire_yesno* b : make_yes_no<confirm_fire_yesno>(game(), *this, kYesNoDx, kYesNoDy))
    b->viewing = viewing;
}

void fire_confirm::begin_step() { hold_pause(); }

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
    fire_agent(g, static_cast<int>(viewing));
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

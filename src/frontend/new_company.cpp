#include "frontend/new_company.h"

#include "floor/bubble.h"
#include "floor/call.h"
#include "floor/worker.h"
#include "frontend/title_hooks.h"
#include "frontend/title_screen.h"
#include "model/company.h"
#include "model/keys.h"
#include "persist/save_file.h"
#include "platform/canvas.h"
#include "ui/depths.h"

namespace cf {

namespace {

constexpr std::string_view kFirstOffice = office_info(office::kFirst).room;

// Over the title's sign and slots; the panel as the other yes-or-no questions draw it.
constexpr double kQuestionDepth = depths::kTitleSlot - 10;
constexpr double kYesNoDx = 40, kYesNoDy = 48;
constexpr double kQuestionDy = -4;
constexpr int kQuestionWrap = 180;
constexpr int kQuestionLineSpacing = 14;

// No: the question goes and the title's slots stand again.
void back_to_the_title(Game& g, new_company_question& q) {
  destroy_objects(g, q.id);
  create_title_slots(g);
}

}  // namespace

void press_new_game(Game& g) {
  // A file there, whether LOAD would load it or refuses it, is the player's: the question says
  // where it goes.
  if (save_exists(g)) {
    destroy_title_slots(g);
    g.world.create<new_company_question>(kRoomCentreX, kRoomCentreY).over_refused =
        why_not_loadable(g).has_value();
    return;
  }
  start_new_company(g);
}

void clear_floor(Game& g) {
  g.world.destroy_all<cx>();
  g.world.destroy_all<worker>();
  g.world.destroy_all<text>();
}

void start_new_company(Game& g) {
  // A save there that loads is now another company's, kept aside at the new one's first save; one
  // that LOAD refuses is judged again then (and kept aside as refused).
  if (save_exists(g))
    g.save_on_disk = why_not_loadable(g) ? Game::SaveOnDisk::unknown : Game::SaveOnDisk::another_company;
  clear_floor(g);
  g.assembly.new_game(g);
  g.world.goto_room(kFirstOffice);
  close_title_screen(g);
  let_the_game_go(g);
}

void new_company_question::on_create() {
  Game& g = game();
  sprite_index = g.spr("spr_fire_confirm_bk");
  depth = kQuestionDepth;
  hold_from_now();
  make_yes_no<new_company_yesno>(g, *this, kYesNoDx, kYesNoDy);
}

// Escape or Backspace answers no. The title screen hears the key first and, with its slots gone,
// does not take it for its own (which would end the run).
void new_company_question::on_key(int code) {
  if (code != kKeyEscape && code != kKeyBackspace) return;
  snd_button(game());
  back_to_the_title(game(), *this);
}

void new_company_question::draw(Canvas& canvas) const {
  draw_question_panel(game(), *this, canvas,
                      over_refused ? kNewCompanyOverRefusedQuestion : kNewCompanyQuestion, kQuestionDy,
                      kQuestionLineSpacing, kQuestionWrap);
}

int new_company_question::input_layer() const { return kTitleInputLayer; }

void new_company_yesno::on_create() { sprite_index = game().spr("spr_confirm_fire_yesno"); }

void new_company_yesno::on_press() {
  Game& g = game();
  snd_button(g);
  auto* q = dynamic_cast<new_company_question*>(owner_instance());
  if (!q) return;
  if (yes()) {
    destroy_objects(g, owner);
    start_new_company(g);
  } else {
    back_to_the_title(g, *q);
  }
}

int new_company_yesno::input_layer() const { return kTitleInputLayer; }

}  // namespace cf

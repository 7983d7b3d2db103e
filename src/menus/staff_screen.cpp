/*
 * Shows one agent at a time and leads on to that agent's training or firing. The page number in
 * viewing is not a staff slot: slot_shown turns it into one at each call, and the card, the tips
 * and both buttons go through that method, so they all mean the same agent. The buttons keep no
 * slot of their own but ask the screen that owns them, which is why a press reads the slot before
 * it closes the screen.
 */
#include "menus/staff_screen.h"

#include "menus/fire_confirm.h"
#include "menus/screens.h"
#include "menus/train_screen.h"
#include "model/actions.h"
#include "model/game.h"
#include "model/staff.h"
#include "platform/canvas.h"
#include "ui/agent_card.h"

namespace cf {

namespace {

constexpr double kButtonGap = 4;  // between the panel and the TRAIN button
constexpr double kFireBelow = 8;  // FIRE stands TRAIN's height and this much lower
constexpr double kArrowDx = 44;   // the arrows either side of the TRAIN button

double energy_of(const Game& g, int slot) { return g.ga_staff.num(slot, staff::energy); }

}  // namespace

// The && counts n down only on filled slots. With slots 0, 2 and 5 filled, n = 1 passes slot 0 and
// returns 2; n = 3 runs out of slots and gives -1, as does a negative n.
int nth_filled_slot(const Table& ga_staff, int n) {
  for (int s = 0; s < staff::kSlots; ++s)
    if (slot_filled(ga_staff, s) && n-- == 0) return s;
  return -1;
}

staff_train& open_staff_train(Game& g) { return g.world.create<staff_train>(kRoomCentreX, kRoomCentreY); }

void open_staff_screen(Game& g) { open_staff_train(g); }

int staff_train::slot_shown() const { return nth_filled_slot(game().ga_staff, static_cast<int>(viewing)); }

void staff_train::on_open() {
  viewing = 0;
  maxVal = filled_slot_count(game().ga_staff);
}

// The arrows, the cross, TRAIN and FIRE.
void staff_train::place_widgets() {
  const Game& g = game();
  const Sprite* train = g.assets.sprites.get("spr_button_options_on");
  const double th = train ? train->height : 0;
  // Adding yorigin puts the sprite's top edge, not its origin, the gap below the panel. For a
  // panel 100 high and a yorigin of 10, ty is y + 50 + 4 + 10 = y + 64.
  const double ty = y + drawn_height(*this) / 2 + kButtonGap + (train ? train->yorigin : 0);
  add_arrow(-1, x - kArrowDx, ty);
  add_arrow(1, x + kArrowDx, ty);
  add_cross();
  // Running begin_step here gives TRAIN its on or off look at once, without waiting for its next
  // frame.
  add_widget<button_train>(x, ty).begin_step();
  add_widget<button_fire>(x, ty + th + kFireBelow);
}

void staff_train::draw(Canvas& canvas) const {
  const int slot = slot_shown();
  if (slot < 0) return;
  const Game& g = game();
  canvas.draw_sprite(g.spr("spr_bk_trans"), 0, 0, 0);
  draw_self(canvas);
  // The line depends on energy alone, so an agent with some energy left can say the ready line
  // while TRAIN looks disabled for another refusal.
  draw_agent_card(canvas, g, g.ga_staff, slot, energy_of(g, slot) > 0 ? kReadyToTrain : kTooTired, x, y);
}

bool staff_train::explain(double px, double py, TipText& out) const {
  const int slot = slot_shown();
  return slot >= 0 && explain_card_bar(game(), game().ga_staff, slot, x, y, px, py, out);
}

void staff_train::dump_fields(FieldSink& out) const {
  out.field("viewing", viewing);
  out.field("maxVal", maxVal);
}

// TRAIN.
void button_train::on_create() { sprite_index = game().spr("spr_button_options_on"); }

// The sprite itself is the state: begin_step picks it from the refusal, and this only reads it
// back.
bool button_train::looks_enabled() const { return sprite_index == game().spr("spr_button_options_on"); }

int button_train::slot() const {
  const auto* screen = dynamic_cast<const staff_train*>(owner_instance());
  return screen ? screen->slot_shown() : -1;
}

void button_train::begin_step() {
  Game& g = game();
  sprite_index =
      g.spr(train_refusal(g, slot()) == Refusal::none ? "spr_button_options_on" : "spr_button_options_off");
  image_index = kFrame;
}

// The press asks less than the look: with too little money the training screen still opens,
// where every plan then shows its price out of reach.
void button_train::on_press() {
  Game& g = game();
  snd_button(g);
  const int s = slot();
  if (!opens_training(train_refusal(g, s))) return;
  open_train_screen(g, s);
  destroy_objects(g, owner);
}

bool button_train::explain(double px, double py, TipText& out) const {
  return explain_refusal(*this, px, py, refusal_text(train_refusal(game(), slot())), out);
}

// FIRE.
void button_fire::on_create() { sprite_index = game().spr("spr_button_fire"); }

void button_fire::on_press() {
  Game& g = game();
  snd_button(g);
  const auto* screen = dynamic_cast<const staff_train*>(owner_instance());
  const int slot = screen ? screen->slot_shown() : -1;
  // Without an agent in view the click still sounds, but the screen stays open and nothing is
  // asked.
  if (slot < 0) return;
  open_fire_confirm(g, slot);
  destroy_objects(g, owner);
}

}  // namespace cf

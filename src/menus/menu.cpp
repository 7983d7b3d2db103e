/*
 * Opens a column of four entries beside the MENU button and turns a press on one into its screen.
 * Each entry takes its identity from image_index and its enabled state from its sprite, which
 * begin_step picks from the company's state. Entries ignore presses until their alarm has set
 * ready; after that a global press removes them and lets the game go.
 */
#include "menus/menu.h"

#include "frontend/title_hooks.h"
#include "menus/company_actions.h"
#include "menus/screens.h"
#include "model/company.h"
#include "platform/canvas.h"
#include "ui/depths.h"
#include "ui/pointer.h"
#include "ui/widgets.h"

namespace cf {

namespace {
constexpr int kEntries = 4;
constexpr double kTopBarHeight = 49;
}  // namespace

// The MENU button.
main::main() : GameInstance(kType) {
  persistent = true;
  depth = depths::kMenuButton;
}

void main::on_press() {
  Game& g = game();
  snd_button(g);
  if (a_screen_holds_the_game(g)) return;  // nothing opens over a screen
  const Sprite* entry = g.assets.sprites.get("spr_button_options_on");
  const double ew = entry ? entry->width : 0, eh = entry ? entry->height : 0;
  // Half of each width plus 2 leaves a 2 pixel gap between centred sprites: x 22 with widths 40
  // and 60 gives 74, so the entry starts at 44, just past the button's edge at 42.
  const double ex = x + drawn_width(*this) / 2 + ew / 2 + 2;
  for (int e = 0; e < kEntries; ++e) {
    option& o = g.world.create<option>(ex, kTopBarHeight + eh / 2 + e * eh);
    // The frame is also the entry's number, which begin_step and on_press branch on.
    o.image_index = e;
  }
}

// Lit only while a press would open the menu.
bool main::lit() const { return !game().paused() && pointer_on(*this); }

// The title screen's sign stands over the button's place: the button waits unseen behind it
// rather than show an edge beside it.
void main::draw(Canvas& canvas) const {
  if (!title_screen_open(game())) draw_self(canvas);
}

// The entries.
void option::on_create() {
  sprite_index = game().spr("spr_button_options_on");
  depth = depths::kMenuEntry;
  // While ready is 0 the press that created the entries can neither choose one nor close them.
  ready = 0;
  alarm[0] = 1;
}

void option::on_alarm(int n) {
  if (n == 0) ready = 1;
}

// The sprite is the state itself, so changing the off picture's use changes what can be pressed.
bool option::enabled() const { return sprite_index == game().spr("spr_button_options_on"); }

bool option::lit() const { return ready == 1 && enabled() && pointer_on(*this); }

void option::begin_step() {
  Game& g = game();
  const int on = g.spr("spr_button_options_on"), off = g.spr("spr_button_options_off");
  if (entry() == 2) sprite_index = g.ga_player.num(player::staff_count) <= 0 ? off : on;
  if (entry() == 1) sprite_index = campaign_refusal(g) == Refusal::none ? on : off;
  if (entry() == 0 || entry() == 3) sprite_index = on;
}

void option::on_press() {
  Game& g = game();
  snd_button(g);
  if (ready != 1 || !enabled()) return;
  switch (entry()) {
    case 0:
      open_hiring_methods(g);
      break;
    case 1:
      open_campaign_chooser(g);
      break;
    case 2:
      // The count is read again because the sprite dates from the last begin step.
      if (g.ga_player.num(player::staff_count) > 0) open_staff_screen(g);
      break;
    case 3:
      open_office_screen(g);
      break;
    default:
      break;
  }
}

// Each entry removes itself here, as on_press opens a screen but leaves the menu standing. The
// game is fetched before destroy, so the last call does not go through this entry.
void option::on_global_press() {
  if (ready != 1) return;
  Game& g = game();
  g.world.destroy(*this);
  let_the_game_go(g);
}

void option::dump_fields(FieldSink& out) const { out.field("ready", ready); }

}  // namespace cf

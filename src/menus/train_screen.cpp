#include "menus/train_screen.h"

#include <algorithm>
#include <cmath>

#include "menus/company_actions.h"
#include "model/game.h"
#include "model/staff.h"
#include "model/training_plans.h"
#include "platform/canvas.h"
#include "ui/agent_card.h"
#include "ui/palette.h"

namespace cf {

namespace {

constexpr double kButtonGap = 4;   // between the panel and the first plan
constexpr double kButtonStep = 2;  // between one plan's button and the next
constexpr double kNameInset = 4;   // a plan's name from its button's left edge
constexpr double kPlusInset = 6;   // the first plus sign, into its bar
constexpr double kPlusGap = 1;     // between two plus signs
constexpr double kSmallGain = 3;   // gains below this show one plus sign

double cell(const Game& g, int slot, int col) { return g.ga_staff.num(slot, col); }

}  // namespace

// Rows stay in table order, which is the order of the plans on the pages.
std::vector<int> unlocked_plans(const Table& ga_training) {
  std::vector<int> out;
  for (int r = 0; r < ga_training.rows(); ++r)
    if (ga_training.num(r, training::unlocked) == 1) out.push_back(r);
  return out;
}

// Gains of 1 to 4 give one sign, 5 gives two (5 / 3 rounds to 2) and 9 gives three.
int plus_signs(double gain) { return gain < kSmallGain ? 1 : static_cast<int>(std::nearbyint(gain / 3)); }

train_screen& open_train_screen(Game& g, int slot, int page, double x, double y) {
  train_screen& t = g.world.create<train_screen>(x, y);
  t.agentViewing = slot;
  t.viewing = page;
  return t;
}

int train_screen::plan_at(int num) const {
  // A negative num can wrap to a huge m, but num is tested before m is used. Were kPlansPerPage 4,
  // position 1 with viewing 2 would be entry 9; past the end of the list the answer is -1, an
  // empty position.
  const auto m = static_cast<std::size_t>(num + kPlansPerPage * static_cast<int>(viewing));
  return num >= 0 && m < a_plans.size() && static_cast<double>(m) < available ? static_cast<int>(a_plans[m])
                                                                              : -1;
}

double train_screen::back_layer() const {
  const Game& g = game();
  // Without a selection the front layer alone shows the energy, so this one is empty.
  if (selected < 0) return 0;
  return cell(g, slot(), staff::energy) / cell(g, slot(), staff::energy_max);
}

double train_screen::front_layer() const {
  const Game& g = game();
  const double energy = cell(g, slot(), staff::energy), most = cell(g, slot(), staff::energy_max);
  if (selected < 0) return energy / most;
  // Energy 60 of 100 and a cost of 20 give 0.4 here against 0.6 behind, so the strip between them
  // is the cost. A cost of 70 gives 0, and all the energy shows as lost.
  const double cost = g.ga_training.num(static_cast<int>(selected), training::energy_cost);
  return cost > energy ? 0 : (energy - cost) / most;
}

void train_screen::on_open() { selected = -1; }

// The unlocked plans are read as the widgets stand: a button per plan of the first page, the
// cross, and the arrows with more than a page of them.
void train_screen::place_widgets() {
  const Game& g = game();
  const std::vector<int> plans = unlocked_plans(g.ga_training);
  a_plans.assign(plans.begin(), plans.end());
  available = static_cast<double>(plans.size());
  maxVal = std::ceil(available / kPlansPerPage);

  const Sprite* button = g.assets.sprites.get("spr_train_option");
  const double bh = button ? button->height : 0;
  const double first_y = y + drawn_height(*this) / 2 + kButtonGap + (button ? button->yorigin : 0);
  const int shown = std::min(kPlansPerPage, static_cast<int>(available));
  for (int i = 0; i < shown; ++i) add_widget<train_option>(x, first_y + i * (bh + kButtonStep)).num = i;
  add_cross();
  if (available > kPlansPerPage) {
    add_arrow(-1, x - drawn_width(*this) / 2, first_y);
    add_arrow(1, x + drawn_width(*this) / 2, first_y);
  }
}

void train_screen::draw(Canvas& canvas) const {
  const Game& g = game();
  canvas.draw_sprite(g.spr("spr_bk_trans"), 0, 0, 0);
  draw_self(canvas);
  draw_agent_card(canvas, g, g.ga_staff, slot(), g.ga_staff.text(slot(), staff::bio), x, y);
  draw_preview(canvas);
  draw_energy(canvas);
}

// The selected plan's gains as plus signs beside the bars; the selection survives page turns.
void train_screen::draw_preview(Canvas& canvas) const {
  if (selected < 0) return;
  const Game& g = game();
  const int plus = g.spr("spr_plus_minus");
  const Sprite* sign = g.assets.sprites.get("spr_plus_minus");
  // A sign 8 wide gives a step of 9, so the signs stand 6, 15 and 24 into the bar.
  const double step = (sign ? sign->width : 0) + kPlusGap;
  for (int s = 0; s < agent_card::kStats; ++s) {
    const double gain = g.ga_training.num(static_cast<int>(selected), training::gain_wor + s);
    if (gain <= 0) continue;
    const StatBarPlace p = stat_bar_place(g, s, x, y);
    for (int i = 0; i < plus_signs(gain); ++i)
      canvas.draw_sprite(plus, 0, p.bar_x + kPlusInset + i * step, p.y);
  }
}

// The energy bar beside the portrait: what is left after the selected plan in front, what the
// agent has now behind it, and the plan's cost where the front layer ends.
void train_screen::draw_energy(Canvas& canvas) const {
  const Game& g = game();
  const double bx = x + agent_card::kPortraitDx + kEnergyBarDx, by = y + agent_card::kPortraitDy;
  const double front = front_layer();
  // The back layer goes first so that the front one covers it up to what would be left.
  canvas.draw_sprite_ext(g.spr("spr_bar_nrg_lost"), 0, bx, by, 1, back_layer(), 0, colour::plain_white, 1);
  canvas.draw_sprite_ext(g.spr("spr_bar_nrg"), 0, bx, by, 1, front, 0, colour::plain_white, 1);
  if (selected < 0) return;
  canvas.set_font(g.fnt("fnt_mario"));
  red(canvas);
  canvas.set_halign(HAlign::right);
  canvas.set_valign(VAlign::middle);
  canvas.draw_text(bx - kEnergyCostGap, by - kEnergyCostRise * front,
                   "-" + number_text(g.ga_training.num(static_cast<int>(selected), training::energy_cost)));
}

bool train_screen::explain(double px, double py, TipText& out) const {
  return explain_card_bar(game(), game().ga_staff, slot(), x, y, px, py, out);
}

void train_screen::dump_fields(FieldSink& out) const {
  out.field("agentViewing", agentViewing);
  out.field("selected", selected);
  out.field("viewing", viewing);
  out.field("maxVal", maxVal);
  out.field("available", available);
  out.field("a_plans", a_plans);
}

// A plan's button.
void train_option::on_create() { sprite_index = game().spr("spr_train_option"); }

int train_option::plan() const {
  // The answer is also -1 when the screen is gone, and then the button neither draws, explains nor
  // acts on a press.
  const auto* screen = dynamic_cast<const train_screen*>(owner_instance());
  return screen ? screen->plan_at(static_cast<int>(num)) : -1;
}

bool train_option::affordable() const {
  const auto* screen = dynamic_cast<const train_screen*>(owner_instance());
  return screen && plan_refusal(game(), screen->slot(), plan()) == Refusal::none;
}

void train_option::on_press() {
  const int m = plan();
  if (m < 0) return;  // an empty position on the page
  Game& g = game();
  snd_button(g);
  auto* screen = dynamic_cast<train_screen*>(owner_instance());
  if (!screen) return;
  // The first press only selects, also a plan that cannot be bought.
  if (screen->selected != m) {
    screen->selected = m;
    return;
  }
  const TrainingPlace place{screen->x, screen->y, static_cast<int>(screen->viewing)};
  if (buy_plan(g, screen->slot(), m, place) != Refusal::none) return;
  World& w = g.world;
  w.destroy_all<red_cross>();
  w.destroy_all<train_option>();
  w.destroy_all<arrow>();
  w.destroy(*screen);
  // The event holds the game from here on: the floor must not run a frame in between.
  settle_the_pause(g);
}

void train_option::draw_step() {
  if (plan() >= 0) image_index = affordable() ? 0 : 1;
}

void train_option::draw(Canvas& canvas) const {
  const int m = plan();
  if (m < 0) return;
  const Game& g = game();
  const bool can = affordable();
  draw_self(canvas);
  const Instance* screen = owner_instance();
  const double half = drawn_width(*this) / 2;
  canvas.set_font(g.fnt("fnt_luigi"));
  canvas.set_color(can ? colour::yellow : colour::grey);
  canvas.set_valign(VAlign::middle);
  canvas.set_halign(HAlign::left);
  canvas.draw_text(x - half + kNameInset, y, g.ga_training.text(m, training::name));
  canvas.set_halign(HAlign::right);
  canvas.draw_text((screen ? screen->x : x) + half, y,
                   "$" + number_text(g.ga_training.num(m, training::price)));
  const auto* ts = dynamic_cast<const train_screen*>(screen);
  if (ts && ts->selected == m) canvas.draw_sprite(g.spr("spr_train_option_selected"), 0, x, y);
}

bool train_option::explain(double px, double py, TipText& out) const {
  const int m = plan();
  BBox box;
  // bbox fills the box before contains reads it. The tip is written only past this line, so a
  // false answer leaves it untouched.
  if (m < 0 || !bbox(box) || !box.contains(px, py)) return false;
  const Game& g = game();
  const auto whole = [](double v) { return static_cast<long long>(std::nearbyint(v)); };
  out << "Raises";
  // Becomes a comma after the first entry, giving for example "Raises A +2, B +1".
  const char* sep = " ";
  for (int s = 0; s < agent_card::kStats; ++s) {
    const double gain = g.ga_training.num(m, training::gain_wor + s);
    if (gain <= 0) continue;
    out << sep << g.ga_txt.text(0, txt::wor + s) << " +" << whole(gain);
    sep = ", ";
  }
  out << "#Costs " << whole(g.ga_training.num(m, training::energy_cost)) << " energy";
  if (const auto* screen = dynamic_cast<const train_screen*>(owner_instance()))
    out << " of the " << whole(cell(g, screen->slot(), staff::energy)) << " left";
  return true;
}

void train_option::dump_fields(FieldSink& out) const {
  out.field("owner", owner);
  out.field("num", num);
}

}  // namespace cf

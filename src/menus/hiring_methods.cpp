#include "menus/hiring_methods.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "menus/hiring.h"
#include "menus/screens.h"
#include "model/actions.h"
#include "model/company.h"
#include "model/game.h"
#include "model/hiring_table.h"
#include "model/roster.h"
#include "model/staff.h"
#include "platform/canvas.h"
#include "ui/agent_card.h"
#include "ui/palette.h"

namespace cf {

namespace {

constexpr double kOpenDx = -12, kOpenDy = -40;  // where the screen opens, from the room centre
constexpr const char* kHeading = "HIRING METHODS";
constexpr const char* kPrompt =
    "Choose a method of recruitment. As your business grows, you unlock more and more options!";
constexpr int kPromptWrap = 190;
constexpr int kPromptLineSpacing = 16;
// The layout, in pixels down from the panel's top edge.
constexpr double kHeadingTop = 8;
constexpr double kPromptTop = 28;
constexpr double kButtonsTop = 80;  // the top edge of the first method button
constexpr double kButtonGap = 2;    // between two method buttons
constexpr double kArrowsGap = 4;    // between the last button slot and the arrows
constexpr double kArrowDx = 60;     // the arrows either side of the centre
constexpr double kInfoY = 340;      // the full-office notice, near the bottom of the room

}  // namespace

// Each row is tested by itself, so the table need not be sorted by level: rows needing levels 0, 2
// and 1 give 0 and 2 at office level 1.
std::vector<int> methods_offered(const Table& t, double office_level) {
  std::vector<int> out;
  for (int r = 0; r < t.rows(); ++r)
    if (t.num(r, hiring_pre_col::office_level) <= office_level) out.push_back(r);
  return out;
}

void open_hiring_methods(Game& g) {
  g.world.create<hiring_pre>(kRoomCentreX + kOpenDx, kRoomCentreY + kOpenDy);
}

void hiring_pre::on_open() {
  const Game& g = game();
  const std::vector<int> offered = methods_offered(g.ga_hiring_pre, g.ga_player.num(player::office));
  a_available.assign(offered.begin(), offered.end());
  available = static_cast<double>(offered.size());
  maxVal = (static_cast<int>(offered.size()) + kMethodsPerPage - 1) / kMethodsPerPage;
  viewing = 0;
}

// The method buttons, the cross and (with more than a page of methods) the arrows; then, with the
// office full, the notice over them.
void hiring_pre::place_widgets() {
  Game& g = game();
  const std::size_t offered = a_available.size();

  const Sprite* pic = g.assets.sprites.get("spr_hiring_methods");
  const double bh = pic ? pic->height : 0, by0 = pic ? pic->yorigin : 0;
  const double first = y - drawn_height(*this) / 2 + kButtonsTop + by0;
  const int buttons = std::min(kMethodsPerPage, static_cast<int>(offered));
  for (int n = 0; n < buttons; ++n) {
    option_HR& b = add_widget<option_HR>(x, first + n * (bh + kButtonGap));
    b.num = n;
    b.refresh_look();
  }
  add_cross();
  if (offered > static_cast<std::size_t>(kMethodsPerPage)) {
    const Sprite* a = g.assets.sprites.get("spr_arrow");
    const double ay = first - by0 + kMethodsPerPage * (bh + kButtonGap) + kArrowsGap + (a ? a->yorigin : 0);
    add_arrow(-1, x - kArrowDx, ay);
    add_arrow(1, x + kArrowDx, ay);
  }
  if (office_full(g)) show_info(g, 1, kRoomCentreX, kInfoY);
}

void hiring_pre::draw(Canvas& canvas) const {
  const Game& g = game();
  canvas.draw_sprite(g.spr("spr_bk_trans"), 0, 0, 0);
  draw_self(canvas);
  const double top = y - drawn_height(*this) / 2;
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::top);
  canvas.set_font(g.fnt("fnt_luigi"));
  title_brown(canvas);
  canvas.draw_text(x, top + kHeadingTop, kHeading);
  canvas.set_font(g.fnt("fnt_mario"));
  desc_black(canvas);
  canvas.draw_text_ext(x, top + kPromptTop, kPrompt, kPromptLineSpacing, kPromptWrap);
}

void hiring_pre::dump_fields(FieldSink& out) const {
  out.field("available", available);
  out.field("a_available", a_available);
  out.field("viewing", viewing);
  out.field("maxVal", maxVal);
}

int option_HR::method() const {
  const auto* screen = dynamic_cast<const hiring_pre*>(owner_instance());
  if (!screen) return -1;
  // On page 2, slot 0 gives 0 + 3 x 2 = 6, the last of 7 methods; slot 1 gives 7, past the end, so
  // it is empty.
  const auto m = static_cast<std::size_t>(num + kMethodsPerPage * screen->viewing);
  return m < screen->a_available.size() ? static_cast<int>(screen->a_available[m]) : -1;
}

void option_HR::begin_step() { refresh_look(); }

// Reads the picture that refresh_look() chose instead of the money, so it is only as current as
// the last refresh.
bool option_HR::looks_enabled() const {
  return method() >= 0 && sprite_index == game().spr("spr_hiring_methods");
}

// The picture follows the page and the money: the method's own frame, grey while it cannot be
// paid for.
void option_HR::refresh_look() {
  Game& g = game();
  const int m = method();
  if (m < 0) return;
  const bool affordable = method_refusal(g, m) == Refusal::none;
  set_sprite(g.spr(affordable ? "spr_hiring_methods" : "spr_hiring_methods_grey"), m);
}

void option_HR::on_press() {
  Game& g = game();
  snd_button(g);
  const int m = method();
  if (pay_for_method(g, m) != Refusal::none) return;
  open_interviews(g, m);
  destroy_objects(g, owner);
}

void option_HR::draw(Canvas& canvas) const {
  const int m = method();
  if (m < 0) return;  // an empty slot on this page
  draw_self(canvas);
  const Game& g = game();
  const Instance* screen = owner_instance();
  // The price ends at the right end of the method's plate.
  const Sprite* plate = g.assets.sprites.get("spr_hiring_method_bk");
  const double px = (screen ? screen->x : x) + (plate ? plate->width / 2.0 : 0);
  canvas.set_font(g.fnt("fnt_luigi"));
  yellow(canvas);
  canvas.set_halign(HAlign::right);
  canvas.set_valign(VAlign::middle);
  canvas.draw_text(px, y, "$" + number_text(g.ga_hiring_pre.num(m, hiring_pre_col::price)));
}

bool option_HR::explain(double px, double py, TipText& out) const {
  const int m = method();
  BBox box;
  if (m < 0 || !bbox(box) || !box.contains(px, py)) return false;
  const Game& g = game();
  // The levels its rolls can land on, and the skills of the roster's rows of those levels.
  std::array<bool, roster::kLevels> drawn{};
  // Trying all 100 rolls finds the reachable levels through the same lookup the real draw uses, so
  // the tip follows the table. A level outside the roster is skipped to keep the index in bounds.
  for (int roll = 1; roll <= 100; ++roll) {
    const int level = hiring_level_for_roll(g.ga_hiring_pre, m, roll);
    if (level >= 0 && level < roster::kLevels) drawn[static_cast<std::size_t>(level)] = true;
  }
  double low = 0, high = 0;
  bool any = false;
  for (int level = 0; level < roster::kLevels; ++level) {
    if (!drawn[static_cast<std::size_t>(level)]) continue;
    // A level's rows are one block: with n rows per level, level 2 covers 2n to 3n - 1. Status is
    // not looked at, so hired agents count towards the range too.
    for (int r = level * roster::kRowsPerLevel; r < (level + 1) * roster::kRowsPerLevel; ++r)
      for (int c = staff::work_rate; c <= staff::close; ++c) {
        const double v = g.ga_worker.num(r, c);
        // The first value seeds both ends; starting from 0 would hold the low end at 0 whatever
        // the skills.
        low = any ? std::min(low, v) : v;
        high = any ? std::max(high, v) : v;
        any = true;
      }
  }
  if (!any) return false;
  const auto whole = [](double v) { return static_cast<long long>(std::nearbyint(v)); };
  out << "Applicants with skills " << whole(low) << " to " << whole(high) << "#up to "
      << whole(g.ga_hiring_pre.num(m, hiring_pre_col::most)) << " from one purchase";
  return true;
}

void option_HR::dump_fields(FieldSink& out) const {
  out.field("owner", owner);
  out.field("num", num);
}

}  // namespace cf

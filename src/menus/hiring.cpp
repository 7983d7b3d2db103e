/*
 * Runs an interview from the draw to the close: applicants are picked from the roster, paged
 * through, hired by the HIRE button and, if not taken, given back. The roster's status column
 * carries the state: drawing marks a row listed, and closing frees the listed rows that did not
 * become hired. The method must be in hr before place_widgets runs, because the draw happens
 * there. The button keeps no row of its own but asks its owner screen for the one in view.
 */
#include "menus/hiring.h"

#include "floor/loader.h"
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

constexpr double kFeeDy = 40;     // the fee line, down from the centre, in the third bar column
constexpr double kEmptyDy = 10;   // "NO" above and "STAFF" below the centre
constexpr double kButtonGap = 4;  // between the panel and the HIRE button
constexpr double kArrowDx = 44;   // the arrows either side of the HIRE button
constexpr int kFirstRoll = 1, kLastRoll = 100;

}  // namespace

int draw_applicants(Table& ga_worker, const Table& ga_hiring_pre, int method, ApplicantList& list,
                    const std::function<int(int, int)>& roll) {
  // Entries past the returned count stay -1, which applicant_in_view passes on as nobody and
  // free_the_unhired skips.
  list.fill(-1);
  int listed = 0;
  // The method's own limit is capped at the array's size, so a limit of 8 lists at most 6 and the
  // write below stays in bounds.
  const int most =
      std::min(kMaxApplicants, static_cast<int>(ga_hiring_pre.num(method, hiring_pre_col::most)));
  const int attempts = static_cast<int>(ga_hiring_pre.num(method, hiring_pre_col::attempts));
  for (int a = 0; a < attempts && listed < most; ++a) {
    const int level = hiring_level_for_roll(ga_hiring_pre, method, roll(kFirstRoll, kLastRoll));
    // Levels lie in the roster as equal blocks: level 2 covers rows 2 x kRowsPerLevel to 3 x
    // kRowsPerLevel - 1.
    const int first = level * roster::kRowsPerLevel;
    const int row = roll(first, first + roster::kRowsPerLevel - 1);
    // A row that is not free still uses up the attempt: 5 attempts with 2 on taken rows list 3
    // applicants.
    if (ga_worker.num(row, staff::status) != roster::status_free) continue;  // no second pick
    list[static_cast<std::size_t>(listed++)] = row;
    ga_worker.set(row, staff::status, roster::status_listed);
  }
  return listed;
}

hiring& open_interviews(Game& g, int method) {
  hiring& h = g.world.create<hiring>(kRoomCentreX, kRoomCentreY);
  // Setting hr after create is in time, since the widgets and the draw wait a frame.
  h.hr = method;
  return h;
}

int hiring::applicant_in_view() const {
  const auto v = static_cast<std::size_t>(viewing);
  return v < a_hiring.size() ? static_cast<int>(a_hiring[v]) : -1;
}

// The applicants, then the arrows, the HIRE button and the cross.
void hiring::place_widgets() {
  Game& g = game();
  interviewing = draw_applicants(g.ga_worker, g.ga_hiring_pre, static_cast<int>(hr), a_hiring,
                                 [&g](int a, int b) { return g.rng().irandom_range(a, b); });
  const Sprite* hire = g.assets.sprites.get("spr_button_hire");
  // Adding the sprite's origin puts the button's top edge kButtonGap under the panel: y 180,
  // height 200 and origin 8 give 292, so the top is at 284.
  const double by = y + drawn_height(*this) / 2 + kButtonGap + (hire ? hire->yorigin : 0);
  add_arrow(-1, x - kArrowDx, by);
  add_widget<button>(x, by);
  add_arrow(1, x + kArrowDx, by);
  add_cross();
}

void hiring::begin_step() { maxVal = interviewing; }

// The list fills from the front with at most one entry per attempt, so this bound reaches every
// applicant: after 4 attempts, entries 4 and 5 are still -1.
void hiring::free_the_unhired() {
  Game& g = game();
  // Empty entries name no row.
  const int n = std::min(
      kMaxApplicants, static_cast<int>(g.ga_hiring_pre.num(static_cast<int>(hr), hiring_pre_col::attempts)));
  for (int i = 0; i < n; ++i) {
    const int row = static_cast<int>(a_hiring[static_cast<std::size_t>(i)]);
    if (row < 0 || g.ga_worker.num(row, staff::status) == roster::status_hired) continue;
    g.ga_worker.set(row, staff::status, roster::status_free);
  }
}

void hiring::on_destroy() {
  Game& g = game();
  // A close before the draw finds all entries at -1 and changes no row.
  free_the_unhired();
  Screen::on_destroy();
  bring_agents_in(g);
}

void hiring::draw(Canvas& canvas) const {
  const Game& g = game();
  canvas.draw_sprite(g.spr("spr_bk_trans"), 0, 0, 0);
  draw_self(canvas);
  const int row = applicant_in_view();
  if (row < 0) {
    canvas.set_font(g.fnt("fnt_mario"));
    canvas.set_color(colour::black);
    canvas.set_halign(HAlign::center);
    canvas.set_valign(VAlign::middle);
    canvas.draw_text(x, y - kEmptyDy, "NO");
    canvas.draw_text(x, y + kEmptyDy, "STAFF");
    return;
  }
  const Table& w = g.ga_worker;
  draw_agent_card(canvas, g, w, row, w.text(row, staff::bio), x, y);
  const double fee = w.num(row, staff::fee);
  canvas.set_font(g.fnt("fnt_mario"));
  // A fee equal to the money is still black; red starts above it.
  canvas.set_color(fee > g.money() ? colour::pure_red : colour::black);
  canvas.set_halign(HAlign::left);
  canvas.set_valign(VAlign::middle);
  canvas.draw_text(card_column_x(2, x), y + kFeeDy, "FEE: $" + number_text(fee));
  // A hired applicant keeps its place in the list, so the stamp goes on last, over the card.
  if (w.num(row, staff::status) == roster::status_hired)
    canvas.draw_sprite(g.spr("spr_hiring_stamp"), 0, x, y);
}

bool hiring::explain(double px, double py, TipText& out) const {
  const int row = applicant_in_view();
  return row >= 0 && explain_card_bar(game(), game().ga_worker, row, x, y, px, py, out);
}

void hiring::dump_fields(FieldSink& out) const {
  out.field("hr", hr);
  out.field("a_hiring", std::vector<double>(a_hiring.begin(), a_hiring.end()));
  out.field("interviewing", interviewing);
  out.field("viewing", viewing);
  out.field("maxVal", maxVal);
}

void button::on_create() { sprite_index = game().spr("spr_button_hire"); }

int button::applicant() const {
  // With the owner gone or of another type the cast gives null, and -1 stands for nobody.
  const auto* screen = dynamic_cast<const hiring*>(owner_instance());
  return screen ? screen->applicant_in_view() : -1;
}

void button::on_press() {
  Game& g = game();
  snd_button(g);
  // The outcome of hire decides here, not the button's frame, which may date from before the last
  // change.
  if (hire(g, applicant()) == Refusal::none) g.world.audio().play_sound(g.snd("snd_stamp"));
}

// Frame 1 while the applicant in view can be hired, frame 0 otherwise (and with nobody to hire):
// a press that would do nothing never meets a live-looking button.
void button::draw_step() { image_index = hire_refusal(game(), applicant()) == Refusal::none ? 1 : 0; }

bool button::explain(double px, double py, TipText& out) const {
  return explain_refusal(*this, px, py, refusal_text(hire_refusal(game(), applicant())), out);
}

}  // namespace cf

#include "menus/office_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "menus/screens.h"
#include "model/actions.h"
#include "model/company.h"
#include "model/game.h"
#include "platform/canvas.h"
#include "platform/short_text.h"
#include "ui/agent_card.h"
#include "ui/palette.h"

namespace cf {

namespace {

// The office screen's layout, in pixels from the panel's top edge, bottom edge and centre.
constexpr double kNameTop = 8;
constexpr double kViewTop = 24;
constexpr double kDescriptionTop = 102;
constexpr int kDescriptionWrap = 172;
constexpr int kDescriptionLineSpacing = 16;
constexpr double kDepositUp = 50, kRentUp = 34, kPotentialUp = 18;  // lines, up from the bottom
constexpr double kColumnDx = 88;  // labels left-aligned this far left, values right-aligned right
constexpr double kChipPad = 2;    // the pale chip under a figure beyond the money, past its ends
constexpr double kChipHalf = 6;   // and half its height

// A figure right-aligned at (right, y). One beyond the money stands in its colour on a pale chip:
// it reads on the dark board, and the chip says it without the colour.
void draw_figure(Canvas& canvas, double right, double y, const std::string& text, bool short_of_money,
                 Rgb short_colour) {
  if (short_of_money) {
    const double w = canvas.string_width(text);
    white(canvas);
    canvas.draw_roundrect(right - w - kChipPad, y - kChipHalf, right + kChipPad - 1, y + kChipHalf - 1,
                          false);
  }
  canvas.set_color(short_of_money ? short_colour : colour::white);
  canvas.draw_text(right, y, text);
}
constexpr double kButtonGap = 4;  // between the panel and the RENT button
constexpr double kArrowDx = 44;   // the arrows either side of the RENT button

// The confirmation: its text, and the yes and no buttons below it.
constexpr int kConfirmWrap = 180;
constexpr int kConfirmLineSpacing = 16;
constexpr double kConfirmTextDy = -10;
constexpr double kYesNoDx = 40, kYesNoDy = 28;

double panel_top(const Instance& i) { return i.y - drawn_height(i) / 2; }
double panel_bottom(const Instance& i) { return i.y + drawn_height(i) / 2; }

}  // namespace

office_browse& open_office_browse(Game& g) {
  return g.world.create<office_browse>(kRoomCentreX, kRoomCentreY);
}

void open_office_screen(Game& g) { open_office_browse(g); }

// The office screen.
void office_browse::on_open() {
  viewing = 0;
  maxVal = office::kRows;
}

// The cross, RENT and the arrows.
void office_browse::place_widgets() {
  const Game& g = game();
  add_cross();
  const Sprite* rent = g.assets.sprites.get("spr_button_office");
  const double by = panel_bottom(*this) + kButtonGap + (rent ? rent->yorigin : 0);
  add_widget<button_office>(x, by);
  add_arrow(-1, x - kArrowDx, by);
  add_arrow(1, x + kArrowDx, by);
}

void office_browse::draw(Canvas& canvas) const {
  const Game& g = game();
  const Table& o = g.ga_office;
  const int v = office_in_view();
  canvas.draw_sprite(g.spr("spr_bk_trans"), 0, 0, 0);
  draw_self(canvas);

  const double top = panel_top(*this), bottom = panel_bottom(*this);
  const bool offered = office_on_offer(o, v);
  const Sprite* view = g.assets.sprites.get("spr_office_rmView");
  const double view_y = top + kViewTop + (view ? view->yorigin : 0);
  canvas.draw_sprite(g.spr("spr_office_rmView"), v, x, view_y);
  if (!offered) canvas.draw_sprite(g.spr("spr_office_unavailable"), 0, x, view_y);

  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::top);
  canvas.set_font(g.fnt("fnt_luigi"));
  title_brown(canvas);
  canvas.draw_text(x, top + kNameTop, o.text(v, office::name));
  canvas.set_font(g.fnt("fnt_mario"));
  desc_black(canvas);
  canvas.draw_text_ext(x, top + kDescriptionTop,
                       offered ? o.text(v, office::description) : kOfficeUnavailable, kDescriptionLineSpacing,
                       kDescriptionWrap);

  const double left = x - kColumnDx, right = x + kColumnDx;
  canvas.set_valign(VAlign::middle);
  canvas.set_halign(HAlign::left);
  pink(canvas);
  canvas.draw_text(left, bottom - kDepositUp, "Deposit:");
  canvas.draw_text(left, bottom - kRentUp, "Rent:");
  white(canvas);
  canvas.draw_text(left, bottom - kPotentialUp, "Potential");

  const double deposit = o.num(v, office::deposit), rent = o.num(v, office::rent);
  canvas.set_halign(HAlign::right);
  draw_figure(canvas, right, bottom - kDepositUp, "$" + number_text(deposit), deposit > g.money(),
              colour::red);
  draw_figure(canvas, right, bottom - kRentUp, "$" + number_text(rent), rent > g.money(), colour::pure_red);

  const Sprite* hr = g.assets.sprites.get("spr_office_HR");
  canvas.draw_sprite(g.spr("spr_office_HR"), o.num(v, office::hr_rating), right - (hr ? hr->width : 0),
                     bottom - kPotentialUp);
}

bool office_browse::explain(double px, double py, TipText& out) const {
  const Game& g = game();
  const Sprite* view = g.assets.sprites.get("spr_office_rmView");
  if (!view) return false;
  const double left = x - view->xorigin, top = panel_top(*this) + kViewTop;
  if (px < left || px >= left + view->width || py < top || py >= top + view->height) return false;
  const OfficeInfo& o = office_info(office_in_view());
  out << o.name << ": " << static_cast<long long>(o.desks) << " desks, " << static_cast<long long>(o.desks)
      << " agents#Deposit $" << static_cast<long long>(o.deposit) << ", then rent $"
      << static_cast<long long>(o.rent) << " a month";
  return true;
}

void office_browse::dump_fields(FieldSink& out) const {
  out.field("viewing", viewing);
  out.field("maxVal", maxVal);
}

// The RENT button.
void button_office::on_create() { sprite_index = game().spr("spr_button_office"); }

int button_office::office() const {
  const auto* screen = dynamic_cast<const office_browse*>(owner_instance());
  return screen ? screen->office_in_view() : -1;
}

void button_office::on_press() {
  Game& g = game();
  snd_button(g);
  const int v = office();
  if (move_refusal(g, v) != Refusal::none) return;
  office_confirmation& c = g.world.create<office_confirmation>(kRoomCentreX, kRoomCentreY);
  c.viewing = v;
  destroy_objects(g, owner);
}

// A press that would do nothing never meets a live-looking button.
void button_office::draw_step() { image_index = move_refusal(game(), office()) == Refusal::none ? 0 : 1; }

bool button_office::explain(double px, double py, TipText& out) const {
  return explain_refusal(*this, px, py, refusal_text(move_refusal(game(), office())), out);
}

// The confirmation.
void office_confirmation::place_widgets() {
  for (confirm* b : make_yes_no<confirm>(game(), *this, kYesNoDx, kYesNoDy)) b->viewing = viewing;
}

// The question restates the terms: the deposit yes takes now, and the rent every month after.
void office_confirmation::draw(Canvas& canvas) const {
  const Game& g = game();
  const int v = static_cast<int>(viewing);
  ShortText question;
  question << kConfirmMove;
  if (v >= 0 && v < office::kRows)
    question << "#Deposit $" << static_cast<long long>(g.ga_office.num(v, office::deposit)) << ", rent $"
             << static_cast<long long>(g.ga_office.num(v, office::rent)) << "/mth";
  draw_question_panel(g, *this, canvas, question.view(), kConfirmTextDy, kConfirmLineSpacing, kConfirmWrap);
}

void office_confirmation::dump_fields(FieldSink& out) const { out.field("viewing", viewing); }

// Yes and no.
void confirm::on_create() { sprite_index = game().spr("spr_confirm"); }

void confirm::on_press() {
  Game& g = game();
  snd_button(g);
  const int v = static_cast<int>(viewing);
  // A move that can no longer be made (nothing that runs while the question is up takes money, but
  // its yes answers for the deposit) is a no.
  if (yes() && move_refusal(g, v) == Refusal::none) {
    destroy_objects(g, owner);
    let_the_game_go(g);
    (void)move_office(g, v);
  } else {
    destroy_objects(g, owner);
    open_office_browse(g);
  }
}

void confirm::dump_fields(FieldSink& out) const {
  out.field("owner", owner);
  out.field("viewing", viewing);
}

}  // namespace cf

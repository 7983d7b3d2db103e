/*
 * Offers the player a random selection of the open campaigns, of which one can be taken. Opening
 * the screen filters the catalogue into candidates, settles how many to show and draws that many
 * different rows. From then on the drawing, the tips and the take button all ask row_in_view which
 * catalogue row the current page stands for, with -1 meaning none. The take button hands that row
 * and the whole offer to take_campaign, and closes the screen only when it is accepted.
 */
#include "menus/chooser.h"

#include <algorithm>
#include <cmath>

#include "menus/company_actions.h"
#include "menus/screens.h"
#include "model/calendar_time.h"
#include "model/catalogue.h"
#include "model/game.h"
#include "platform/canvas.h"
#include "ui/agent_card.h"
#include "ui/palette.h"

namespace cf {

namespace {

constexpr int kBaseOffers = 3;  // offers at stage 0; one more per stage

// The panel's layout, in pixels from its edges and centre.
constexpr double kNameTop = 8;    // from the top edge
constexpr double kBlurbTop = 26;  // from the top edge
constexpr int kBlurbMargin = 20;  // the blurb wraps at the panel's width less this
constexpr int kBlurbLineSpacing = 15;
constexpr double kValuesBottom = 52;  // the first line of numbers, up from the bottom edge
constexpr double kValuesLineStep = 16;
constexpr double kValuesColumnDx = 50;  // either side of the centre
constexpr double kButtonGap = 4;        // between the panel and the take button
constexpr double kArrowDx = 50;         // the arrows either side of the take button

}  // namespace

std::vector<int> campaign_candidates(const Table& ga_camp, double g_stage) {
  std::vector<int> out;
  for (int r = 0; r < ga_camp.rows(); ++r)
    if (ga_camp.num(r, camp::stage) <= g_stage && ga_camp.num(r, camp::available) == 1) out.push_back(r);
  return out;
}

// Ten candidates at stage 0 give min(3, 9) = 3 offers, three give min(3, 2) = 2, and a single one
// gives min(3, 0) = 0, raised to 1. An empty list must return early, or the same raise would
// promise an offer that does not exist.
int campaign_pick(double g_stage, int candidates) {
  if (candidates <= 0) return 0;
  // One fewer than the candidates leaves a single candidate nothing to offer: it is offered then.
  return std::max(1, std::min(kBaseOffers + static_cast<int>(g_stage), candidates - 1));
}

// Draws by rejection: roll an index, and keep the row only if it is not in the list yet. The
// candidates must therefore be distinct, since repeated rows could leave fewer different values
// than pick and the loop would not end. The number of rolls varies with the repeats, so the
// generator does not advance by a fixed amount.
std::vector<int> draw_offers(const std::vector<int>& candidates, int pick, const RollRange& roll) {
  std::vector<int> out;
  const int n = static_cast<int>(candidates.size());
  // Asking for more than there are would loop forever; with no candidates this makes pick 0 and
  // nothing is rolled.
  if (pick > n) pick = n;
  while (static_cast<int>(out.size()) < pick) {
    const int c = candidates[static_cast<std::size_t>(roll(0, n - 1))];
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

void open_campaign_chooser(Game& g) { g.world.create<choose_campaign>(kRoomCentreX, kRoomCentreY); }

// The offers are kept as doubles, so the row is cast back to an index here. A page beyond the list
// gives -1 instead of a read past its end.
int choose_campaign::row_in_view() const {
  const auto v = static_cast<std::size_t>(viewing);
  return pick > 0 && v < a_temp_camp.size() ? static_cast<int>(a_temp_camp[v]) : -1;
}

void choose_campaign::on_open() {
  Game& g = game();
  const std::vector<int> candidates = campaign_candidates(g.ga_camp, g.g.g_stage);
  const int n = campaign_pick(g.g.g_stage, static_cast<int>(candidates.size()));
  const std::vector<int> offers =
      draw_offers(candidates, n, [&g](int a, int b) { return g.rng().irandom_range(a, b); });
  a_temp.assign(candidates.begin(), candidates.end());
  a_temp_camp.assign(offers.begin(), offers.end());
  // This equals the length of a_temp_camp, because campaign_pick does not exceed the candidate
  // count and draw_offers has nothing to cut.
  pick = n;
  maxVal = pick;
  viewing = 0;
}

void choose_campaign::place_widgets() {
  const Game& g = game();
  add_cross();
  const Sprite* take = g.assets.sprites.get("spr_button_camp");
  // y is the panel's centre, so half its height reaches the bottom edge. Adding the sprite's own
  // origin puts the button's top, not its origin, 4 pixels below that edge. The arrows share this
  // height.
  const double by = y + drawn_height(*this) / 2 + kButtonGap + (take ? take->yorigin : 0);
  add_widget<button_camp>(x, by);
  add_arrow(-1, x - kArrowDx, by);
  add_arrow(1, x + kArrowDx, by);
}

void choose_campaign::draw(Canvas& canvas) const {
  const int r = row_in_view();
  if (r < 0) return;  // nothing offered: neither the dimming layer nor the panel
  const Game& g = game();
  const Table& c = g.ga_camp;
  canvas.draw_sprite(g.spr("spr_bk_trans"), 0, 0, 0);
  draw_self(canvas);

  const double w = drawn_width(*this), h = drawn_height(*this);
  const double top = y - h / 2;
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::top);
  canvas.set_font(g.fnt("fnt_luigi"));
  title_brown(canvas);
  canvas.draw_text(x, top + kNameTop, c.text(r, camp::name));
  canvas.set_font(g.fnt("fnt_mario"));
  desc_black(canvas);
  canvas.draw_text_ext(x, top + kBlurbTop, c.text(r, camp::blurb), kBlurbLineSpacing,
                       static_cast<int>(w) - kBlurbMargin);

  // The numbers: bonus and months, money per sale and kind, target and complaint limit.
  canvas.set_valign(VAlign::middle);
  // The positions come from the same function that explain uses, so a tip stays over its figure
  // when the layout changes.
  const Values v = values();
  const double left = v.left, right = v.right;
  const double line1 = v.lines[0], line2 = v.lines[1], line3 = v.lines[2];
  white(canvas);
  canvas.draw_text(left, line1, "$" + number_text(c.num(r, camp::bonus)));
  canvas.draw_text(right, line1, number_text(c.num(r, camp::months_shown)) + "mth");
  canvas.draw_text(left, line2, "$" + number_text(c.num(r, camp::per_sale)));
  if (c.num(r, camp::story) == 1) {
    yellow(canvas);
    canvas.draw_text(right, line2, "BONUS");
    white(canvas);
  } else {
    canvas.draw_text(right, line2, "NORMAL");
  }
  canvas.draw_text(left, line3, number_text(c.num(r, camp::target)));
  canvas.draw_text(right, line3, number_text(c.num(r, camp::complaint_limit)));
}

// The lines are measured up from the bottom edge: a panel 200 high centred on y = 192 ends at 292,
// which puts them at 240, 256 and 272.
choose_campaign::Values choose_campaign::values() const {
  const double line1 = y + drawn_height(*this) / 2 - kValuesBottom;
  return Values{x - kValuesColumnDx,
                x + kValuesColumnDx,
                {line1, line1 + kValuesLineStep, line1 + 2 * kValuesLineStep}};
}

bool choose_campaign::explain(double px, double py, TipText& out) const {
  const int r = row_in_view();
  if (r < 0) return false;
  const Values v = values();
  int line = -1;
  // Each line answers 8 pixels above and below its middle, so neighbouring bands touch. The loop
  // runs on after a match, and a point exactly between two lines goes to the lower one.
  for (int i = 0; i < static_cast<int>(v.lines.size()); ++i)
    if (std::abs(py - v.lines[static_cast<std::size_t>(i)]) <= kValuesLineStep / 2) line = i;
  // Both comparisons are strict, so a point exactly on the panel's centre line belongs to neither
  // column and gets no tip.
  const bool on_left = std::abs(px - v.left) < kValuesColumnDx;
  const bool on_right = std::abs(px - v.right) < kValuesColumnDx;
  if (line < 0 || (!on_left && !on_right)) return false;
  const Table& c = game().ga_camp;
  const auto whole = [](double n) { return static_cast<long long>(round_half_even(n)); };
  // Numbers the six figures row by row, left before right: the second line's right column is 1 * 2
  // + 1 = 3, the kind of job. The order must match the one draw uses.
  switch (line * 2 + (on_left ? 0 : 1)) {
    case 0:
      out << "Bonus: $" << whole(c.num(r, camp::bonus)) << ", paid when the#sales target is met in time";
      break;
    case 1: {
      // The weeks are rounded once as whole tenths and then split, so the two digits cannot
      // disagree: 4.3 weeks of frames become 43, shown as 4 and 3.
      const long long tenths = whole(10 * c.num(r, camp::deadline) / kFramesAWeek);
      out << "Deadline: " << whole(c.num(r, camp::months_shown)) << " months (" << tenths / 10 << '.'
          << tenths % 10 << " weeks)#from the day you take it";
      break;
    }
    case 2:
      out << "Each sale pays $" << whole(c.num(r, camp::per_sale));
      break;
    case 3:
      if (c.num(r, camp::story) == 1)
        out << "BONUS job: winning it unlocks#a training plan and the next jobs";
      else
        out << "NORMAL job: it comes back#a while after it ends";
      break;
    case 4:
      out << "Sales needed: " << whole(c.num(r, camp::target));
      break;
    default:
      out << "At " << whole(c.num(r, camp::complaint_limit)) << " complaints the client#cancels the job";
      break;
  }
  return true;
}

void choose_campaign::dump_fields(FieldSink& out) const {
  out.field("a_temp", a_temp);
  out.field("pick", pick);
  out.field("a_temp_camp", a_temp_camp);
  out.field("viewing", viewing);
  out.field("maxVal", maxVal);
}

void button_camp::on_create() { sprite_index = game().spr("spr_button_camp"); }

void button_camp::on_press() {
  Game& g = game();
  snd_button(g);
  auto* screen = dynamic_cast<choose_campaign*>(owner_instance());
  if (!screen) return;
  // With nothing offered the button only clicks.
  if (take_campaign(g, screen->a_temp_camp, screen->row_in_view()) != Refusal::none) return;
  // Reached only once the campaign is taken; after a refusal the screen stays open with its offers
  // unchanged.
  destroy_objects(g, owner);
}

}  // namespace cf

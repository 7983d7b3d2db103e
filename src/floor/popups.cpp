#include "floor/popups.h"

#include "model/ledger.h"
#include "platform/canvas.h"

namespace cf {

namespace {
constexpr double kTextRight = 7;     // pixels right of the pop-up
constexpr double kAmountBelow = 12;  // the amount line
constexpr double kChimeBase = 0.75;  // pitch of the chime before the first sale
constexpr double kChimeStep = 0.25;  // and its rise per counted sale
constexpr Rgb kDescBlack{77, 60, 52};
constexpr Rgb kWhite{255, 255, 255};

// The cast drops the fraction: 12.9 is shown as 12.
std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }
}  // namespace

fun_sale::fun_sale() : GameInstance(kType) { image_speed = 0; }

void fun_sale::on_create() {
  sprite_index = game().spr("spr_fun_sale");
  multiplier = 0;
  count = 0;
  top = 0;
  countClock = 0;
  endHeight = y - kRise;
  alarm[0] = kLifetime;
  const RunningCampaign& run = game().running;
  campaignSerial = run.active() ? run.serial : -1;
  // Sales are made in the alarms, before the clock's draw step counts the deadline down: a
  // deadline still above 0 here has not run out.
  madeInTime = run.active() && run.campTimer > 0 ? 1 : 0;
}

fun_sale& make_sale_popup(Game& g, double x, double y, double depth, double multiplier, double value) {
  fun_sale& p = g.world.create<fun_sale>(x, y);
  p.image_index = fun_sale::kSaleFrame;
  p.depth = depth;
  p.multiplier = multiplier;
  p.value = value;
  // Filled in after create because on_create sets multiplier to 0.
  p.total = value * multiplier;
  return p;
}

// The multiplier stays 0, which makes is_sale() false and leaves settle() nothing to count.
fun_sale& make_complaint_popup(Game& g, double x, double y, double depth) {
  fun_sale& p = g.world.create<fun_sale>(x, y);
  p.image_index = fun_sale::kComplaintFrame;
  p.depth = depth;
  return p;
}

void fun_sale::count_one() {
  Game& g = game();
  count += 1;
  // The sale counts toward the campaign it was made for, and only while that one runs; the money
  // is the pop-up's own value either way.
  g.running.count_sale(campaignSerial);
  collect_sale(g, value);
}

void fun_sale::draw_step() {
  Game& g = game();
  const bool campaign_runs = g.running.active();
  if ((!g.paused() || !campaign_runs) && y > endHeight) {
    y -= kRiseSpeed;
    if (y <= endHeight) y = endHeight;
  }
  if (y <= endHeight) top = 1;
  if (!is_sale() || top != 1) return;
  countClock += 1;
  if (countClock >= kCountEvery && count < multiplier) {
    count_one();
    g.world.audio().play_sound(g.snd("snd_stat_gain"), kChimeBase + count * kChimeStep);
    countClock = 0;
  }
}

void fun_sale::draw(Canvas& canvas) const {
  const Game& g = game();
  draw_self(canvas);
  if (!is_sale()) return;

  canvas.set_halign(HAlign::left);
  canvas.set_valign(VAlign::middle);
  canvas.set_font(g.fnt("fnt_mario"));
  canvas.set_color(kDescBlack);
  canvas.draw_text(x + kTextRight, y, "x");
  // Both lines show what is still to be counted: with 3 sales of $50 and one counted, they read 2
  // and $100.
  const double left = multiplier - count;
  const double after_x = x + kTextRight + canvas.string_width("x") + 1;
  canvas.set_font(g.fnt("fnt_green_numbers"));
  canvas.set_color(kWhite);
  canvas.draw_text(after_x, y, whole(left));
  canvas.set_font(g.fnt("fnt_mario"));
  canvas.set_color(kDescBlack);
  canvas.draw_text(x + kTextRight, y + kAmountBelow, "x $" + whole(left * value));
}

void fun_sale::on_alarm(int n) {
  if (n == 0) settle();
}

PendingSales pending_sales(const Game& g) {
  PendingSales out;
  const RunningCampaign& run = g.running;
  g.world.each<fun_sale>([&](const fun_sale& p) {
    const double left = p.multiplier - p.count;
    if (left <= 0) return;
    out.money += left * p.value;
    if (!run.active() || run.serial != p.campaignSerial) return;
    out.sales += left;
    if (p.madeInTime == 1) out.sales_in_time += left;
  });
  return out;
}

void settle_popups(Game& g) {
  g.world.each<fun_sale>([](fun_sale& p) { p.settle(); });
}

void fun_sale::settle() {
  Game& g = game();
  // A sale is never lost: what a pause kept from being counted is counted now.
  while (count < multiplier) count_one();
  fun_pop& burst = g.world.create<fun_pop>(x, y);
  // is_sale() looks at multiplier, not at what is left, so it still tells a sale from a complaint
  // after the counting.
  burst.sprite_index = g.spr(is_sale() ? "spr_pop" : "spr_pop_red");
  burst.depth = depth;
  g.world.destroy(*this);
}

void fun_sale::dump_fields(FieldSink& out) const {
  out.field("multiplier", multiplier);
  out.field("value", value);
  out.field("total", total);
  out.field("count", count);
  out.field("endHeight", endHeight);
  out.field("top", top);
  out.field("countClock", countClock);
  out.field("campaignSerial", campaignSerial);
  out.field("madeInTime", madeInTime);
}

void fun_pop::on_create() {
  Game& g = game();
  constexpr const char* kPops[4] = {"snd_pop", "snd_pop2", "snd_pop3", "snd_pop4"};
  g.world.audio().play_sound(g.snd(kPops[g.rng().irandom_range(0, 3)]));
}

void fun_pop::begin_step() {
  const Sprite* s = sprite();
  // Ends the burst on its last picture, so it plays once: with 5 pictures, when frame_drawn()
  // reaches 4.
  if (s && frame_drawn() >= s->frame_count() - 1) {
    image_speed = 0;
    game().world.destroy(*this);
  }
}

}  // namespace cf

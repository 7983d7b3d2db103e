/*
 * Runs one customer call as an object in the world, from intro to outcome, and draws its card.
 * Alarms fire the intro, pitch and close steps; resolve() hands the call's state to the step rules
 * and takes back the new mood, timer and alarms. Mood decides the ending: 4 is a sale, checked
 * after the close step, 0 or less a complaint, and anything between when time runs out a hang-up.
 * These endings meet in draw_step(), where a timer of 0 calls end_of_call() once; that sets the
 * removal alarm, and on_destroy() then frees the agent.
 */
#include "floor/call.h"

#include <algorithm>

#include "floor/popups.h"
#include "floor/worker.h"
#include "model/catalogue.h"
#include "model/company.h"
#include "model/ledger.h"
#include "model/staff.h"
#include "platform/canvas.h"

namespace cf {

namespace {
constexpr int kRemoveAlarm = 0, kIntroAlarm = 1, kPitchAlarm = 2, kCloseAlarm = 3;
constexpr double kBuys = 4;  // the customer's mood at which they buy
constexpr double kPopupAbove = 32;
constexpr double kFaceAbove = 14;
constexpr Rgb kBlue{27, 117, 167};
constexpr Rgb kWhite{255, 255, 255};
// One more of a kind in the agent's record, and one more call ended.
void add_to_record(Game& g, int slot, int column, double n) {
  if (!slot_filled(g.ga_staff, slot)) return;
  // n may exceed 1 but the call count rises by one: a sale with two extras adds 3 to sales and 1
  // to calls.
  g.ga_staff.set(slot, column, g.ga_staff.num(slot, column) + n);
  g.ga_staff.set(slot, staff::calls, g.ga_staff.num(slot, staff::calls) + 1);
}
}  // namespace

cx::cx() : GameInstance(kType) {}

// Looks the agent up by id at each use instead of keeping a pointer; null when the world has no
// such worker, so callers test it.
worker* cx::the_agent() { return game().world.find_as<worker>(static_cast<int>(agent)); }
const worker* cx::the_agent() const { return game().world.find_as<worker>(static_cast<int>(agent)); }

void cx::on_create() {
  image_speed = 0;
  endCall = 0;
  cxMood = game().ga_cx.num(kFirstCxRow, cxcol::start_mood);
  callProgress = "INTRO";
  freeze = AlarmFreeze<4>{0, false};
  sprite_index = game().spr("spr_timer_cx_bk");
}

void cx::on_destroy() {
  worker* w = the_agent();
  if (!w) return;
  w->timer = w->countDownFrom;
  w->agentCall = kNoInstance;
  // An agent with aura 0 pays one point of energy for the call, charged here whatever the outcome
  // was.
  if (w->aura == 0) {
    Table& s = game().ga_staff;
    s.set(w->slot(), staff::energy, s.num(w->slot(), staff::energy) - 1);
  }
}

void cx::resolve(CallStep step, double skill, int roll) {
  Game& g = game();
  const worker* w = the_agent();
  const int slot = w ? w->slot() : 0;
  // The step works on this copy. The pitch and close alarms travel with it, so a step can schedule
  // the next one.
  CallStepState s{timer, cxMood, callProgress, bonus, alarm[kPitchAlarm], alarm[kCloseAlarm]};
  StepInput in;
  in.skill = skill;
  in.aura = w && w->aura == 1;
  in.pitch_delay = g.ga_staff.num(slot, staff::pitch_delay);
  in.close_delay = g.ga_staff.num(slot, staff::close_delay);
  in.cx = static_cast<int>(cx_type);
  // A roll below 1 means none was given. A caller that passes 1 to 100 fixes the result and leaves
  // the random sequence untouched here.
  if (roll < 1) roll = g.rng().irandom_range(1, 100);
  const Outcome o = resolve_step(step, s, in, g.ga_cx, roll);
  if (step_effect(step, o).reputation_loss)
    g.ga_player.set(player::reputation, g.ga_player.num(player::reputation) - 1);
  timer = s.timer;
  cxMood = s.cxMood;
  callProgress = s.callProgress;
  bonus = s.bonus;
  alarm[kPitchAlarm] = s.alarm_pitch;
  alarm[kCloseAlarm] = s.alarm_close;
}

void cx::intro(double skill, int roll) { resolve(CallStep::intro, skill, roll); }
void cx::pitch(double skill, int roll) { resolve(CallStep::pitch, skill, roll); }
void cx::close(double skill, int roll) { resolve(CallStep::close, skill, roll); }

void cx::on_alarm(int n) {
  Game& g = game();
  const worker* w = the_agent();
  const int slot = w ? w->slot() : 0;
  switch (n) {
    case kRemoveAlarm:
      g.world.destroy(*this);
      break;
    case kIntroAlarm:
      intro(g.ga_staff.num(slot, staff::intro));
      break;
    case kPitchAlarm:
      pitch(g.ga_staff.num(slot, staff::pitch));
      break;
    case kCloseAlarm:
      close(g.ga_staff.num(slot, staff::close));
      // Must follow close(), which may have just lifted the mood to the buying level.
      sale_check();
      break;
    default:
      break;
  }
}

void cx::sale_check() {
  if (cxMood < kBuys) return;
  Game& g = game();
  worker* w = the_agent();
  cancel_steps();
  const double extra = w && w->aura == 1 ? bonus_sales(static_cast<int>(g.g.g_stage), g.rng()) : 0;
  callProgress = "SALE";
  g.g.g_success += 1 + extra;
  g.history.now.sales += 1 + extra;
  // Makes the next draw_step() end the call. With the mood at 4, end_of_call() takes neither of
  // its branches, so the sale's word and counts stand.
  timer = 0;
  // Without a running campaign there is nothing to be paid for a sale.
  const double value = g.running.active() ? g.ga_camp.num(g.running.row(), camp::per_sale) : 0;
  // The company-wide counts above need no agent; the pop-up, the record and the booking below do.
  if (!w) return;
  make_sale_popup(g, w->x, w->y - kPopupAbove, w->depth - 1, 1 + extra, value);
  const int slot = w->slot();
  if (g.ga_staff.num(slot, staff::remark_gate) > 1) {
    w->freeze.set(*w, worker::kRemarkAlarm, worker::kRemarkDelay);
    w->speak = 1;
  }
  w->state = kSale;
  add_to_record(g, slot, staff::sales, 1 + extra);
  g.ga_staff.set(slot, staff::mood, g.ga_staff.num(slot, staff::mood) + 1);
  w->freeze.set(*w, worker::kPoseAlarm, worker::kPoseFrames);
  // Extras pay the full rate too: at 50 a sale with two extras, 50 + 2 * 50 = 150.
  book_sale(g, value + extra * value);
}

// Stops the steps still to come but leaves the removal alarm, which must still take the call out
// of the world.
void cx::cancel_steps() {
  for (int step : {kIntroAlarm, kPitchAlarm, kCloseAlarm}) freeze.set(*this, step, -1);
}

void cx::begin_step() {
  // Emptying the timer here lets draw_step() file the complaint in the same frame, without waiting
  // for the countdown.
  if (cxMood <= 0) timer = 0;
  if (cxMood > kBuys) cxMood = kBuys;
  freeze.begin_step(*this, game().paused());
}

void cx::end_of_call() {
  Game& g = game();
  // A mood driven to 0 or below ends the call even while the game is held: its timers then start
  // from the end of the pause.
  freeze.set(*this, kRemoveAlarm, kRemoveAfter);
  // The timer stays at 0 until removal, so this flag is what keeps the outcome from being counted
  // again each frame.
  endCall = 1;
  worker* w = the_agent();
  if (cxMood > 0 && cxMood < kBuys) {
    // The customer hangs up.
    cancel_steps();
    g.g.g_fail += 1;
    callProgress = "HUNG UP";
    if (!w) return;
    const int slot = w->slot();
    add_to_record(g, slot, staff::hang_ups, 1);
    w->state = kSad;
    w->freeze.set(*w, worker::kPoseAlarm, worker::kPoseFrames);
    if (g.ga_staff.num(slot, staff::remark_gate) > 1) {
      w->freeze.set(*w, worker::kRemarkAlarm, worker::kRemarkDelay);
      w->speak = 0;
    }
    const double mood = g.ga_staff.num(slot, staff::mood);
    if (mood > 0) g.ga_staff.set(slot, staff::mood, mood - 1);
  } else if (cxMood <= 0) {
    // The customer complains.
    cancel_steps();
    g.g.g_critFail += 1;
    g.history.now.complaints += 1;
    callProgress = "COMPLAINT";
    g.running.count_complaint();
    if (!w) return;
    make_complaint_popup(g, w->x, w->y - kPopupAbove, w->depth - 1);
    const int slot = w->slot();
    add_to_record(g, slot, staff::complaints, 1);
    w->state = kSad;
    const double mood = g.ga_staff.num(slot, staff::mood);
    // Two points off, never below 0: 3 becomes 1, while 2 and 1 both become 0. A hang-up costs
    // one.
    g.ga_staff.set(slot, staff::mood, mood > 1 ? mood - 2 : 0);
    w->freeze.set(*w, worker::kPoseAlarm, worker::kPoseFrames);
    w->freeze.set(*w, worker::kComplaintAlarm, worker::kRemarkDelay);
  }
}

void cx::draw_step() {
  if (!game().paused()) timer -= 1;
  // Timers may hold fractions: 0.4 drops to -0.6 and is set to 0 here, so the exact test below
  // still catches it.
  if (timer < 0) timer = 0;
  // The end comes before the drawing, so the frame it happens in shows the outcome's word on the
  // card that fits it.
  if (timer == 0 && endCall == 0) end_of_call();
}

void cx::draw(Canvas& canvas) const {
  const Game& g = game();
  const worker* w = the_agent();
  if (w && w->selected == 1) return;  // the agent's own card stands in its place
  // Share of the time left, as the bar's horizontal scale: 30 of 120 gives 0.25. A divider of 0
  // gives an empty bar, and a timer above the divider a full one.
  const double scale = std::min(timerDivide > 0 ? timer / timerDivide : 0, 1.0);

  canvas.set_font(g.fnt("fnt_mario"));
  // A word wider than the small card's paper stands on the wide card.
  const Sprite* card = sprite();
  const int wide = g.spr("spr_timer_cx_wide");
  const Sprite* wk = g.assets.sprites.get(wide);
  // Measured in the font set above, so that call has to come first. A card 40 wide keeps words up
  // to 36 pixels.
  const bool long_word = wk && card && canvas.string_width(callProgress) > card->width - 4;
  if (long_word) {
    card = wk;
    canvas.draw_sprite(wide, 0, x, y);
  } else {
    draw_self(canvas);
  }
  const int green = g.spr("spr_timer_cx_green");
  canvas.draw_sprite_ext(green, 0, x, y, scale, 1, 0, kWhite, 1);
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  canvas.set_color(kBlue);
  canvas.draw_text(w ? w->x : x, y, callProgress);
  const Sprite* gs = g.assets.sprites.get(green);
  // The smiley's left column lies on the card's right edge.
  const int smilies = g.spr("spr_smilies");
  const Sprite* sm = g.assets.sprites.get(smilies);
  // Uses whichever card was chosen above. With x 100, a card 40 wide with origin 20 ends at column
  // 119; a smiley origin of 5 then gives 124.
  const double right_end = card ? x - card->xorigin + card->width - 1 + (sm ? sm->xorigin : 0) : x;
  // The mood is the frame number. It can be below 0 after a bad step, hence the clamp at both
  // ends.
  canvas.draw_sprite(smilies, std::clamp(cxMood, 0.0, kBuys), right_end, y);
  canvas.draw_sprite(g.spr("spr_cx_faces"), g.ga_cx.num(static_cast<int>(cx_type), cxcol::type),
                     x + (gs ? gs->width / 2.0 : 0), y - kFaceAbove);
}

void cx::dump_fields(FieldSink& out) const {
  out.field("agent", agent);
  out.field("cx", cx_type);
  out.field("timer", timer);
  out.field("timerDivide", timerDivide);
  out.field("cxMood", cxMood);
  out.field("callProgress", callProgress);
  out.field("endCall", endCall);
  out.field("bonus", bonus);
  freeze.dump(out);
}

}  // namespace cf

/*
 * Plays out a training that adds its gains to the staff record. An alarm set at creation writes
 * the gains and sets beginEvent, which the drawing and the frame steps wait for. From then on
 * draw_step fills the bar through timer and afterwards lets count_up raise a_shown, a copy of the
 * old statistics, towards the record. end_step turns the state to READY once count has passed
 * highestCount, and only then does a press lead back to the training screen.
 */
#include "menus/train_event.h"

#include <algorithm>

#include "menus/train_screen.h"
#include "model/game.h"
#include "model/staff.h"
#include "model/training_plans.h"
#include "platform/canvas.h"
#include "ui/depths.h"
#include "ui/palette.h"

namespace cf {

namespace {

constexpr double kBarUp = 22;  // the progress bar, up from the centre at the panel's left edge

}  // namespace

// The plan, slot and page are filled in after create returns, so on_create must not read them; the
// work that needs them waits for the alarm.
train_event& open_train_event(Game& g, double x, double y, int plan, int slot, int page) {
  train_event& e = g.world.create<train_event>(x, y);
  e.option = plan;
  e.viewing = slot;
  e.lastPage = page;
  return e;
}

void train_event::on_create() {
  Game& g = game();
  sprite_index = g.spr("spr_train_event_bk");
  depth = depths::kScreen;
  timer = statTimer = statIncrease = count = highestCount = beginEvent = 0;
  state = kNotReady;
  g.world.audio().play_sound(g.snd("snd_training_progress"));
  train_worker_sprite& f =
      g.world.create<train_worker_sprite>(x + agent_card::kPortraitDx, y + agent_card::kPortraitDy);
  // The two ids link both ways: the figure reads the event's progress through owner, and on_press
  // removes the figure through figure.
  f.owner = id;
  f.depth = depth - 1;
  figure = f.id;
  alarm[kGainAlarm] = 1;
}

// The gains go into the record at once; what follows only shows them.
void train_event::on_alarm(int n) {
  if (n != kGainAlarm) return;
  Game& g = game();
  const int plan = static_cast<int>(option);
  highestCount = 0;
  for (int s = 0; s < agent_card::kStats; ++s)
    highestCount = std::max(highestCount, g.ga_training.num(plan, training::gain_wor + s));
  // This copy has to come before the loop below, or the card would start at the new values and
  // then count the gains a second time.
  a_shown = card_stats(g.ga_staff, slot());
  for (int s = 0; s < agent_card::kStats; ++s) {
    const double gain = g.ga_training.num(plan, training::gain_wor + s);
    if (gain > 0)
      g.ga_staff.set(slot(), staff::work_rate + s, g.ga_staff.num(slot(), staff::work_rate + s) + gain);
  }
  // Set last, when a_shown and highestCount are ready for the steps and the drawing that it lets
  // through.
  beginEvent = 1;
}

// Does nothing once the gains are written or when no alarm is pending. Otherwise it stops the
// alarm before doing its work by hand, so that the gains cannot be added twice.
void train_event::settle_gains() {
  if (beginEvent == 1 || alarm[kGainAlarm] <= 0) return;
  alarm[kGainAlarm] = -1;
  on_alarm(kGainAlarm);
}

// The comparison is strict because of the closing tick: with a highest gain of 3, count must reach
// 4. Before the alarm both are 0, so the event cannot be ready too early.
void train_event::end_step() {
  if (count > highestCount) state = kReady;
}

void train_event::on_press() {
  timer = kFull;
  if (!ready()) return;
  Game& g = game();
  g.world.destroy(static_cast<int>(figure));
  // Slot, page and position are copied out first, because the event that holds them is destroyed
  // before the training screen opens.
  const int s = slot(), page = static_cast<int>(lastPage);
  const double ex = x, ey = y;
  g.world.destroy(*this);
  open_train_screen(g, s, page, ex, ey);
}

// A tick every 3 frames once the bar is full; tick c raises each statistic whose gain is at
// least c by one point, and one last tick raises nothing.
void train_event::count_up() {
  Game& g = game();
  statTimer += 1;
  // With gains of 3 and 1, tick 1 raises both statistics, ticks 2 and 3 only the first, and tick 4
  // none. After that statTimer is no longer reset and runs past 3, so no further tick or sound
  // comes.
  if (statTimer == kTickFrames && count <= highestCount) {
    statIncrease = 1;
    count += 1;
    statTimer = 0;
    g.world.audio().play_sound(g.snd("snd_stat_gain"), 1.0);
  }
  // This loop runs every frame, but statIncrease is 1 only in the frame of a tick, so in the
  // others it adds 0.
  for (int s = 0; s < agent_card::kStats; ++s) {
    const double gain = g.ga_training.num(static_cast<int>(option), training::gain_wor + s);
    if (gain > 0 && count <= gain) a_shown[static_cast<std::size_t>(s)] += statIncrease;
  }
}

// The bar fills, then the gains count up on the card.
void train_event::draw_step() {
  if (beginEvent != 1) return;
  if (timer < kFull) timer = std::min(kFull, timer + kFillStep);
  // The frame that fills the bar already counts: untouched, the bar is full in frame 40 and the
  // first tick falls in frame 42.
  if (timer >= kFull) count_up();
  statIncrease = 0;
}

void train_event::draw(Canvas& canvas) const {
  const Game& g = game();
  canvas.draw_sprite(g.spr("spr_bk_trans"), 0, 0, 0);
  // Until the gains are written a_shown holds no statistics to show, so only the backdrop is
  // drawn.
  if (beginEvent != 1) return;
  draw_self(canvas);
  const double bx = x - drawn_width(*this) / 2, by = y - kBarUp;
  canvas.draw_sprite(g.spr("spr_train_progress_bk"), 0, bx, by);
  canvas.draw_sprite_ext(g.spr("spr_train_progress"), 0, bx, by, timer / kFull, 1, 0, colour::plain_white, 1);
  draw_card_name(canvas, g, g.ga_staff.text(slot(), staff::name), x, y);
  draw_card_text(canvas, g, kTrainingLine, x, y);
  draw_card_bars(canvas, g, a_shown, x, y);
  draw_energy(canvas);
}

void train_event::draw_energy(Canvas& canvas) const {
  const Game& g = game();
  const Table& s = g.ga_staff;
  const double energy = s.num(slot(), staff::energy), most = s.num(slot(), staff::energy_max);
  const double bx = x + agent_card::kPortraitDx + kEnergyBarDx, by = y + agent_card::kPortraitDy;
  // The record's energy is taken as already reduced by the cost, so adding it back gives the level
  // before. With 6 left, a cost of 2 and a maximum of 10, the back bar reaches 0.8 and the front
  // one 0.6; the strip between is the cost, shown until the progress bar is full.
  if (timer < kFull) {
    const double cost = g.ga_training.num(static_cast<int>(option), training::energy_cost);
    canvas.draw_sprite_ext(g.spr("spr_bar_nrg_lost"), 0, bx, by, 1, (energy + cost) / most, 0,
                           colour::plain_white, 1);
  }
  canvas.draw_sprite_ext(g.spr("spr_bar_nrg"), 0, bx, by, 1, energy / most, 0, colour::plain_white, 1);
}

void train_event::dump_fields(FieldSink& out) const {
  out.field("option", option);
  out.field("viewing", viewing);
  out.field("lastPage", lastPage);
  out.field("timer", timer);
  out.field("statTimer", statTimer);
  out.field("statIncrease", statIncrease);
  out.field("count", count);
  out.field("highestCount", highestCount);
  out.field("beginEvent", beginEvent);
  out.field("state", state);
  out.field("a_shown", std::vector<double>(a_shown.begin(), a_shown.end()));
  out.field("figure", figure);
}

// The figure.
void train_worker_sprite::draw_step() {
  const auto* e = dynamic_cast<const train_event*>(owner_instance());
  if (!e || e->beginEvent != 1) return;
  const Table& s = game().ga_staff;
  const int pose = e->timer < train_event::kFull ? staff::spr_walk_in : staff::spr_trained;
  const int spr = static_cast<int>(s.num(e->slot(), pose));
  // The picture is set only when the pose changes, and image_index is handed on with it.
  if (sprite_index != spr) set_sprite(spr, image_index);
}

void train_worker_sprite::draw(Canvas& canvas) const {
  const auto* e = dynamic_cast<const train_event*>(owner_instance());
  if (e && e->beginEvent == 1) draw_self(canvas);
}

}  // namespace cf

/*
 * Runs an agent's round: in through the door, to the desk, calls until its energy is gone, then
 * home to rest and back again. begin_step decides when to leave and when an aura starts, alarms
 * carry out the delayed changes, and draw_step counts down to the next call, steers and picks the
 * sprite. Energy, mood and skills stay in the staff table, while the state, timers and the link to
 * the current call live in the agent.
 */
#include "floor/worker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "floor/bubble.h"
#include "floor/call.h"
#include "floor/decor.h"
#include "floor/desk.h"
#include "floor/door.h"
#include "floor/remarks.h"
#include "model/event_log.h"
#include "model/keys.h"
#include "model/staff.h"
#include "platform/canvas.h"
#include "ui/widgets.h"

namespace cf {

namespace {
constexpr double kAuraMood = 10;     // a mood this high brings the aura
constexpr double kAuraEndMood = 5;   // and its end sets the mood back to this
constexpr double kAuraWeeks = 3;     // the aura lasts three weeks of frames
constexpr double kArriveWithin = 5;  // pixels above the desk's y
constexpr double kDeskApproach = 10;
constexpr double kSeatBelowDesk = 10;
constexpr double kDoorReach = 10;  // pixels either side of the door
constexpr double kOverlayAlpha = 0.7;
constexpr Rgb kTitleBrown{149, 59, 24};
constexpr Rgb kWhite{255, 255, 255};
}  // namespace

// The first agent met with this slot wins; the result is null when none has it, so callers must
// check.
const worker* agent_of_slot(const Game& g, int slot) {
  const worker* found = nullptr;
  g.world.each<worker>([&](const worker& w) {
    if (!found && w.slot() == slot) found = &w;
  });
  return found;
}
worker* agent_of_slot(Game& g, int slot) {
  // The same agent, handed out writable to a writable game.
  return const_cast<worker*>(agent_of_slot(std::as_const(g), slot));
}

worker::worker() : GameInstance(kType) {}

// Reads go straight to the agent's row of the staff table, so a change made there by other code
// counts from the next read.
double worker::cell(int column) const { return game().ga_staff.num(slot(), column); }
void worker::set_cell(int column, double v) { game().ga_staff.set(slot(), column, v); }

desk* worker::my_desk() { return game().world.find_as<desk>(static_cast<int>(desk_id)); }
const desk* worker::my_desk() const { return game().world.find_as<desk>(static_cast<int>(desk_id)); }

void worker::on_create() {
  state = kGoToDesk;
  move_speed = 1;
  countDownFrom = kCountDownFrom;
  timer = kCountDownFrom;
  agentCall = kNoInstance;
  aura = 0;
  selected = -1;
  speak = 0;
  speakAllowed = 0;
  speechBubble = kNoInstance;
  resting = 0;
  timeAtHome = 0;
  open_the_door(game());
}

// Does nothing when the agent has no live call, so both leaving and destruction can use it.
void worker::end_call() {
  if (cx* c = game().world.find_as<cx>(static_cast<int>(agentCall))) {
    c->timer = 0;
    game().world.destroy(*c);
  }
}

void worker::on_destroy() { end_call(); }

void worker::walk_in() {
  Game& g = game();
  door_position(g, x, y);
  sprite_index = static_cast<int>(cell(staff::spr_walk_in));
  image_index = 0;
  desk_id = cell(staff::desk);
  const desk* d = my_desk();
  move_towards_point(x, d ? d->y : y, move_speed);
  state = kGoToDesk;
  image_speed = kWalkAnimation;
  // auraHeld carries the frames the aura had left when the agent tired, with -1 for none. Putting
  // them back in the alarm resumes the aura instead of granting a new full one.
  if (auraHeld != -1) {
    alarm[kAuraAlarm] = static_cast<int>(auraHeld);
    auraHeld = -1;
  }
  resting = 0;
  greet(g, *this);
}

void worker::leave_for_home() {
  Game& g = game();
  if (desk* d = my_desk()) d->occupied = 0;
  double dx = 0, dy = 0;
  door_position(g, dx, dy);
  // Heads up and across towards the door's x; steer() turns the agent into the doorway once it is
  // close enough.
  move_towards_point(dx, y - 10, move_speed);
  sprite_index = static_cast<int>(cell(staff::spr_walk_out));
  image_index = 0;
  image_speed = kWalkAnimation;
  selected = -1;
  end_call();
  goodbye(g, *this);
  // A better work rate shortens the rest: a rate of 80 adds 20 frames to the month's length, while
  // 100 or more adds none. Without the cap, 130 would take 30 frames off.
  const double rate = std::min(cell(staff::work_rate), 100.0);
  timeAtHome = g.g.g_daysInAMonth + (100 - rate);
}

// Reached from steer() by height or from on_collision() by touch, whichever comes first. Both
// require kGoToDesk, and the change to kWorking here keeps the second from repeating it.
void worker::arrive() {
  desk* d = my_desk();
  speed = 0;
  state = kWorking;
  if (!d) return;
  x = d->x;
  y = d->y + kSeatBelowDesk;
  d->occupied = 1;
}

void worker::begin_step() {
  Game& g = game();
  refresh_from_roster(g.ga_staff, g.ga_worker, slot(), roster_refresh_);
  freeze.begin_step(*this, g.paused());
  if (cell(staff::mood) < 0) set_cell(staff::mood, 0);
  if (cell(staff::energy) < 0) set_cell(staff::energy, 0);

  // Tired out: off home, keeping what is left of the aura for when it comes back.
  if (!g.paused() && cell(staff::energy) <= 0 && state != kHome && state != kGoHome) {
    alarm[kPoseAlarm] = -1;
    // This state also closes the branch, so the departure is logged and scheduled once, not at
    // each frame with empty energy.
    state = kGoHome;
    log_event(g, Event::gone_home_tired, g.ga_staff.text(slot(), staff::name));
    alarm[kLeaveAlarm] = 1;
    speakAllowed = 1;
    // Must be read before the next line clears the alarm, or the remaining aura time would be
    // lost.
    auraHeld = alarm[kAuraAlarm];
    alarm[kAuraAlarm] = -1;
  }

  if (aura == 0 && cell(staff::mood) >= kAuraMood) {
    // Setting aura here starts the alarm once; otherwise each frame at high mood would push the
    // end back. With g_daysInAMonth at 30, the aura gets 90 frames.
    aura = 1;
    // An aura that begins while the game is held (a training filled the mood) lasts its three
    // weeks of running frames from the end of the pause.
    freeze.set(*this, kAuraAlarm, static_cast<int>(kAuraWeeks * g.g.g_daysInAMonth));
  }
  if (cell(staff::mood) < kAuraMood) aura = 0;
}

void worker::on_alarm(int n) {
  Game& g = game();
  switch (n) {
    case kWalkInAlarm:
      walk_in();
      break;
    case kRemarkAlarm:
      after_call_remark(g, *this);
      break;
    case kLeaveAlarm:
      leave_for_home();
      break;
    case kPoseAlarm:
      if (state != kGoHome) state = kWorking;
      break;
    case kAuraAlarm:
      aura = 0;
      // The mood has to fall below kAuraMood, or the next begin_step would start a new aura at
      // once.
      set_cell(staff::mood, kAuraEndMood);
      break;
    case kComplaintAlarm:
      complaint_remark(g, *this);
      break;
    default:
      break;
  }
}

void worker::on_key(int code) {
  if (code == kKeyOne) alarm[kRemarkAlarm] = 1;
}

void worker::on_press() {
  Game& g = game();
  // Choosing an agent is the interface's: it answers under the player's pause, not under a screen.
  if (a_screen_holds_the_game(g)) return;
  const int me = id;
  g.world.each<worker>([me](worker& w) {
    if (w.id != me) w.selected = -1;
  });
  // A second press clears the choice; both -1 and 0 turn into 1.
  selected = selected == 1 ? 0 : 1;
}

const std::vector<const TypeInfo*>& worker::collision_types() const {
  static const std::vector<const TypeInfo*> kTypes{&door::kType, &desk::kType};
  return kTypes;
}

void worker::on_collision(Instance& other) {
  Game& g = game();
  if (&other.type() == &door::kType) {
    // Touching the door is not enough: the agent must have climbed to the door's base line, so it
    // does not vanish while still below the doorway.
    if (state == kGoHome && y <= other.y) {
      static_cast<door&>(other).open();
      state = kHome;
      speed = 0;
      if (text* b = g.world.find_as<text>(static_cast<int>(speechBubble))) g.world.destroy(*b);
    }
  } else if (&other.type() == &desk::kType) {
    if (state == kGoToDesk && other.id == static_cast<int>(desk_id)) arrive();
  }
}

void worker::start_call() {
  Game& g = game();
  const Sprite* green = g.assets.sprites.get("spr_timer_cx_green");
  const Sprite* me = sprite();
  // Half the timer sprite's width centres the call over the agent, and the sprite's y origin lifts
  // it to the top of the figure.
  const double half = green ? green->width / 2.0 : 0;
  cx& c = g.world.create<cx>(x - half, y - (me ? me->yorigin : 0));
  c.cx_type = g.running.active() ? generate_cx(g.ga_camp, g.running.row(), g.rng()) : kFirstCxRow;
  c.agent = id;
  c.timer = g.ga_cx.num(static_cast<int>(c.cx_type), cxcol::patience);
  // timerDivide keeps the patience the call started with, while timer is the value that end_call()
  // sets to zero.
  c.timerDivide = c.timer;
  c.alarm[1] = static_cast<int>(cell(staff::intro_delay));
  // This link is what blocks a second call and selects the phone sprite while the call exists.
  agentCall = c.id;
}

void worker::steer() {
  Game& g = game();
  if (state == kGoToDesk) {
    const desk* d = my_desk();
    if (!d) {
      speed = 0;
      return;
    }
    if (y < d->y - kArriveWithin) {
      // The approach has two legs. For a desk at y 200, the agent walks straight down until y 190,
      // then slants towards the desk, and from y 195 arrive() snaps it into the seat.
      if (y < d->y - kDeskApproach)
        move_towards_point(x, d->y, move_speed);
      else
        move_towards_point(d->x, d->y, move_speed);
    }
    if (y >= d->y - kArriveWithin) arrive();
  } else if (state == kGoHome) {
    double dx = 0, dy = 0;
    door_position(g, dx, dy);
    // Until the agent is within reach it keeps the heading from leave_for_home(). With the door at
    // x 100, the turn comes between 90 and 110, both ends excluded.
    if (std::fabs(x - dx) < kDoorReach) move_towards_point(dx, dy, move_speed);
  } else {
    speed = 0;
  }
}

void worker::choose_image() {
  int spr = sprite_index;
  double spd = 0;
  bool still = false;
  if (state == kIdle) {
    still = true;
  } else if (state == kWorking) {
    // The aura picture comes before the phone, so an agent with an aura shows no phone during a
    // call.
    if (aura == 1) {
      spr = static_cast<int>(cell(staff::spr_aura));
      spd = kWalkAnimation;
    } else if (game().world.exists(static_cast<int>(agentCall))) {
      spr = static_cast<int>(cell(staff::spr_phone));
      spd = kWalkAnimation;
    } else {
      spr = static_cast<int>(cell(staff::spr_seated));
      still = true;
    }
  } else if (state == kSale) {
    spr = static_cast<int>(cell(staff::spr_sale));
    spd = kWalkAnimation;
  } else if (state == kSad) {
    spr = static_cast<int>(cell(staff::spr_sad));
    spd = kSadAnimation;
  } else {
    spd = kWalkAnimation;  // walking keeps the picture it took when it set off
  }
  // The animation restarts only when the sprite changes; resetting it each frame would freeze it
  // on its first picture.
  if (spr != sprite_index) {
    sprite_index = spr;
    image_index = 0;
  }
  image_speed = spd;
  if (still) image_index = 0;
}

void worker::draw_step() {
  Game& g = game();
  refresh_from_roster(g.ga_staff, g.ga_worker, slot(), roster_refresh_);

  // The call countdown: it runs only at the desk, while a campaign runs and is not held.
  const RunningCampaign& run = g.running;
  if (state == kWorking && run.active() && run.state != kStatePaused && !g.paused()) {
    // Counts down towards the work rate, so a higher rate means a shorter wait: from 130, a rate
    // of 100 calls after 30 frames and a rate of 60 after 70. The timer is not reset here and goes
    // on falling during the call.
    timer -= 1;
    // A work rate of 130 or more takes its calls as often as one of 129. The countdown may
    // already lie past the work rate (training raised it while the countdown stood still): the
    // call starts then too, as long as the agent has none.
    if (timer <= std::min(cell(staff::work_rate), countDownFrom - 1) &&
        !g.world.exists(static_cast<int>(agentCall)))
      start_call();
  }

  // A pause takes away only the speed; steer() is skipped as well, so the agent walks on in the
  // same direction afterwards.
  if (walking()) speed = g.paused() ? 0 : move_speed;

  const double energy_max = cell(staff::energy_max), mood_max = cell(staff::mood_max);
  if (cell(staff::energy) > energy_max) set_cell(staff::energy, energy_max);
  if (cell(staff::mood) > mood_max) set_cell(staff::mood, mood_max);
  if (cell(staff::mood) < 0) set_cell(staff::mood, 0);

  if (state == kHome && !g.paused()) {
    resting += 1;
    if (resting >= timeAtHome && alarm[kWalkInAlarm] < 0) {
      // Rest lifts a low mood to half its maximum but leaves a better one alone: with a maximum of
      // 8, a mood of 1 becomes 4 and 6 stays 6.
      set_cell(staff::mood, std::max(cell(staff::mood), mood_max / 2));
      // Energy must be back before walk_in() changes the state, or begin_step would send the agent
      // home again.
      set_cell(staff::energy, energy_max);
      alarm[kWalkInAlarm] = 1;
      open_the_door(g);
    }
  }

  if (!g.paused()) steer();
  if (walking()) set_depth(*this);
  choose_image();
}

void worker::draw(Canvas& canvas) const {
  // An agent at home stays in the world, unseen, because draw_step counts its rest.
  if (state == kHome) return;
  if (selected == 1) draw_selection(canvas);
  draw_self(canvas);
}

void worker::draw_selection(Canvas& canvas) const {
  const Game& g = game();
  canvas.draw_sprite(g.spr("spr_selected"), 0, x - 2, y - 26);
  canvas.set_font(g.fnt("fnt_luigi"));
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  canvas.set_color(kTitleBrown);
  canvas.draw_text(x - 2, y - 36, g.ga_staff.text(slot(), staff::name));
  const double energy_max = cell(staff::energy_max), mood_max = cell(staff::mood_max);
  const int nrg = g.spr("spr_bar_nrg");
  const Sprite* nrg_sprite = g.assets.sprites.get(nrg);
  const double nrg_w = nrg_sprite ? nrg_sprite->width : 0;
  // The bar's height is the share of energy left, so 30 of 120 draws it at a quarter. A maximum of
  // 0 gives an empty bar instead of a division by zero.
  canvas.draw_sprite_ext(nrg, 0, x - 18, y - 8, 1, energy_max > 0 ? cell(staff::energy) / energy_max : 0, 0,
                         kWhite, kOverlayAlpha);
  canvas.draw_sprite_ext(g.spr("spr_bar_mood"), 0, x - (20 + nrg_w), y - 8, 1,
                         mood_max > 0 ? cell(staff::mood) / mood_max : 0, 0, kWhite, kOverlayAlpha);
}

void worker::dump_fields(FieldSink& out) const {
  out.field("num", num);
  out.field("state", agent_state_name(state));
  out.field("desk", desk_id);
  out.field("move_speed", move_speed);
  out.field("countDownFrom", countDownFrom);
  out.field("timer", timer);
  out.field("agentCall", agentCall);
  out.field("aura", aura);
  out.field("selected", selected);
  out.field("speak", speak);
  out.field("speakAllowed", speakAllowed);
  out.field("speechBubble", speechBubble);
  out.field("resting", resting);
  out.field("timeAtHome", timeAtHome);
  out.field("auraHeld", auraHeld);
  freeze.dump(out);
}

}  // namespace cf

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "floor/bubble.h"
#include "floor/popups.h"
#include "model/actions.h"
#include "model/company.h"
#include "model/roster.h"
#include "model/staff.h"
#include "support/floor_fixture.h"
#include "ui/widgets.h"

namespace cf {
namespace {

// An agent seated with a campaign running, and a call of its own made by hand.
struct OnTheFloor {
  test::FloorGame t;
  // Points at an agent that lives in t's world, so it is good only as long as the fixture is.
  worker* w = nullptr;
  explicit OnTheFloor(int row = 5, int camp_row = 0) {
    t.hire({row});
    t.take(camp_row);
    // An EXPECT because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(t.seat_everyone());
    w = t.agent(0);
    w->timer = 1000;  // no call of its own for a good while
  }
  // Links the call and the agent to each other by id, and starts the countdown at the full
  // patience of the customer's type. The reference is good only until the call is removed, so
  // tests that run that far keep the id and ask exists().
  cx& call(int type = kFirstCxRow) {
    Game& g = t.game();
    cx& c = t.world().create<cx>(w->x - 12, w->y - 23);
    c.cx_type = type;
    c.agent = w->id;
    c.timer = g.ga_cx.num(type, cxcol::patience);
    c.timerDivide = c.timer;
    w->agentCall = c.id;
    return c;
  }
};

TEST(Call, SaleCheckAfterClose) {
  OnTheFloor f;
  Game& g = f.t.game();
  cx& c = f.call();
  const int id = c.id;
  c.alarm[1] = -1;
  c.alarm[2] = 5;
  c.cxMood = 3;
  const double mood = f.t.staff(0, staff::mood);
  c.close(10, 95);  // a critical success: mood 3 -> 4
  c.sale_check();
  ASSERT_TRUE(f.t.world().exists(id));
  EXPECT_EQ(c.callProgress, "SALE");
  EXPECT_EQ(c.alarm[2], -1) << "pending steps are cancelled";
  EXPECT_EQ(c.timer, 0);
  EXPECT_EQ(c.alarm[3], -1);
  EXPECT_EQ(g.g.g_success, 1);
  EXPECT_EQ(f.w->state, kSale);
  EXPECT_EQ(f.t.staff(0, staff::mood), mood + 1);
  EXPECT_EQ(f.w->alarm[3], 60);
  EXPECT_EQ(f.w->alarm[1], 20) << "a sale remark in 20 frames";
  EXPECT_EQ(f.w->speak, 1);
  EXPECT_EQ(g.ga_yr_report.num(yr_report::income), 25);
  const fun_sale* p = f.t.world().first<fun_sale>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->multiplier, 1);
  EXPECT_EQ(p->value, 25);
  EXPECT_EQ(p->image_index, fun_sale::kSaleFrame);
  EXPECT_EQ(p->x, f.w->x);
  EXPECT_EQ(p->depth, f.w->depth - 1);
  EXPECT_EQ(g.money(), 500) << "the pop-up pays, later";
  EXPECT_EQ(f.t.game().running.a_tempCamp[0], 0);
}

TEST(Call, OutcomesWhenThePatienceRunsOut) {
  struct Case {
    double mood;
    const char* shown;
    double fail, crit;
    AgentState state;
    bool popup;
  };
  for (Case k : {Case{2, "HUNG UP", 1, 0, kSad, false}, Case{0, "COMPLAINT", 0, 1, kSad, true},
                 Case{-1, "COMPLAINT", 0, 1, kSad, true}, Case{4, "INTRO", 0, 0, kWorking, false}}) {
    OnTheFloor f;
    Game& g = f.t.game();
    cx& c = f.call();
    c.alarm[1] = -1;
    c.cxMood = k.mood;
    c.timer = 1;
    f.t.set_staff(0, staff::mood, 6);
    f.t.run(1);
    EXPECT_EQ(c.callProgress, k.shown) << k.mood;
    EXPECT_EQ(c.endCall, 1);
    EXPECT_EQ(c.alarm[0], 20);
    EXPECT_EQ(g.g.g_fail, k.fail);
    EXPECT_EQ(g.g.g_critFail, k.crit);
    EXPECT_EQ(f.w->state, k.state) << k.mood;
    EXPECT_EQ(f.t.world().exists<fun_sale>(), k.popup);
    if (k.popup) {
      EXPECT_EQ(f.t.game().running.a_tempCamp[1], 1);
      EXPECT_EQ(f.t.staff(0, staff::mood), 4);
      EXPECT_EQ(f.w->alarm[5], 20);
    }
    if (k.fail == 1) {
      EXPECT_EQ(f.t.staff(0, staff::mood), 5);
    }
  }
}

// A call's steps come at the frames its agent's delays give: INTRO the intro delay after the call
// starts, PITCH the pitch delay after INTRO, the first CLOSE the close delay after PITCH (each
// step's alarm is set by the one before, in the alarm phase). Watched on the calls an agent makes
// of its own, at the frames their alarms run, until one has gone through all three.
TEST(Call, EachStepComesItsAgentsDelayAfterTheOneBefore) {
  test::FloorGame t;
  t.hire({28});
  t.take(10);
  ASSERT_TRUE(t.seat_everyone());
  const double intro = t.staff(0, staff::intro_delay), pitch = t.staff(0, staff::pitch_delay);
  const double close = t.staff(0, staff::close_delay);
  bool whole_call_seen = false;
  // A call may end before its CLOSE, so up to 40 are watched; the steps that did come are checked
  // on each of them.
  for (int call = 0; call < 40 && !whole_call_seen; ++call) {
    ASSERT_TRUE(t.run_until([&] { return t.world().exists<cx>(); }, 400));
    cx* c = t.world().first<cx>();
    const int id = c->id;
    const long long started = t.world().frame_count();
    const auto alarms = [&] {
      return std::array<int, 4>{c->alarm[0], c->alarm[1], c->alarm[2], c->alarm[3]};
    };
    std::array<int, 4> last = alarms();
    // -1 stands for a step not seen yet.
    std::array<long long, 4> ran{-1, -1, -1, -1};
    while (t.world().exists(id)) {
      t.run(1);
      // The frame just run may have removed the call, and alarms() reads through c, so this has to
      // come first.
      if (!t.world().exists(id)) break;
      const std::array<int, 4> now = alarms();
      for (std::size_t a = 1; a <= 3; ++a)
        if (last[a] == 1 && ran[a] < 0) ran[a] = t.world().frame_count();
      last = now;
    }
    if (ran[1] < 0) continue;
    EXPECT_EQ(ran[1] - started, intro) << "INTRO";
    if (ran[2] < 0) continue;
    EXPECT_EQ(ran[2] - ran[1], pitch) << "PITCH";
    if (ran[3] < 0) continue;
    EXPECT_EQ(ran[3] - ran[2], close) << "CLOSE";
    whole_call_seen = true;
  }
  EXPECT_TRUE(whole_call_seen) << "no call went as far as its CLOSE";
}

TEST(Call, IsRemovedTwentyFramesAfterItsEndRestartingTheCountdownAndTiringTheAgent) {
  OnTheFloor f;
  cx& c = f.call();
  const int id = c.id;
  c.alarm[1] = -1;
  c.cxMood = 2;
  c.timer = 1;
  const double energy = f.t.staff(0, staff::energy);
  f.t.run(1);  // ends in this frame
  f.t.run(19);
  EXPECT_TRUE(f.t.world().exists(id));
  f.t.run(1);
  EXPECT_FALSE(f.t.world().exists(id));
  // The fixture had set this to 1000, so 130 shows that the countdown was started afresh.
  EXPECT_EQ(f.w->timer, 130);
  EXPECT_EQ(f.w->agentCall, kNoInstance);
  EXPECT_EQ(f.t.staff(0, staff::energy), energy - 1);
}

// The pause ends in the middle of a frame (a close cross pressed, the player's resume), and the
// rest of that frame runs: a call whose patience was 1 runs out in its draw step. Its removal and
// its agent's pose, set then, stand, and no step it had pending comes back.
TEST(Call, OnesPatienceRunningOutInTheFrameTheGameIsLetGoEndsItForGood) {
  struct Way {
    const char* name;
    std::function<void(Game&)> hold, let_go;
  };
  const std::vector<Way> ways{
      {"a screen's close", [](Game& g) { show_info(g, 0); }, [](Game& g) { g.world.destroy_all<info>(); }},
      {"the player's resume", [](Game& g) { hold_for_the_player(g, true); },
       [](Game& g) { hold_for_the_player(g, false); }},
  };
  for (const Way& way : ways) {
    OnTheFloor f;
    Game& g = f.t.game();
    cx& c = f.call();
    const int id = c.id;
    c.cxMood = 2;
    c.alarm[1] = -1;
    c.alarm[3] = 50;  // a CLOSE pending, which the hang-up cancels
    c.timer = 1;
    way.hold(g);
    f.t.run(5);
    ASSERT_EQ(c.freeze.alarmReset, 1) << way.name;
    f.t.run_in_step([&] { way.let_go(g); });
    ASSERT_EQ(c.callProgress, "HUNG UP") << way.name;
    EXPECT_EQ(f.w->state, kSad) << way.name;
    f.t.run(19);
    ASSERT_TRUE(f.t.world().exists(id)) << way.name;
    EXPECT_EQ(c.callProgress, "HUNG UP") << way.name << ": no CLOSE after the hang-up";
    f.t.run(1);
    EXPECT_FALSE(f.t.world().exists(id)) << way.name << ": removed 20 frames after its end";
    EXPECT_EQ(f.w->agentCall, kNoInstance) << way.name;
    f.t.run(39);
    EXPECT_EQ(f.w->state, kSad) << way.name;
    f.t.run(1);
    EXPECT_EQ(f.w->state, kWorking) << way.name << ": back to work 60 frames after the hang-up";
  }
}

// A CLOSE drives the mood to 0 in the frame a screen opens: the call ends in a complaint while
// the game is held. It is removed 20 running frames later and its agent's pose lasts 60, however
// short the pause.
TEST(Call, OneThatEndsInAComplaintWhileTheGameIsHeldIsRemovedInItsRunningFrames) {
  OnTheFloor f;
  Game& g = f.t.game();
  cx& c = f.call();
  const int id = c.id;
  c.alarm[1] = -1;
  show_info(g, 0);
  f.t.run(2);
  c.cxMood = 0;
  f.t.run(1);
  ASSERT_EQ(c.callProgress, "COMPLAINT");
  f.t.run(5);
  f.t.run_in_step([&] { g.world.destroy_all<info>(); });  // the alarms have counted in this frame
  f.t.run(19);
  ASSERT_TRUE(f.t.world().exists(id));
  f.t.run(1);
  EXPECT_FALSE(f.t.world().exists(id)) << "removed 20 running frames after its end";
  f.t.run(39);
  EXPECT_EQ(f.w->state, kSad);
  f.t.run(1);
  EXPECT_EQ(f.w->state, kWorking) << "back to work 60 running frames after the complaint";
}

TEST(Call, AnAgentWithAuraDoesNotTireAndSellsExtra) {
  OnTheFloor f;
  Game& g = f.t.game();
  f.t.set_staff(0, staff::mood, 10);
  // The aura is not set by hand: a frame has to run for it to follow from the mood of 10.
  f.t.run(1);
  ASSERT_EQ(f.w->aura, 1);
  cx& c = f.call();
  c.alarm[1] = -1;
  c.cxMood = 3;
  const double energy = f.t.staff(0, staff::energy);
  c.close(10, 100);
  EXPECT_EQ(c.bonus, 20) << "the aura bonus of the step";
  c.sale_check();
  ASSERT_EQ(c.callProgress, "SALE");
  EXPECT_EQ(g.g.g_success, 3) << "stage 0: 1 + 2 extra";
  EXPECT_EQ(f.t.world().first<fun_sale>()->multiplier, 3);
  // Three sales at 25 each.
  EXPECT_EQ(g.ga_yr_report.num(yr_report::income), 75);
  // Longer than the 20 frames a call stays after its end, the moment at which the agent in the
  // test before lost a point of energy.
  f.t.run(25);
  EXPECT_EQ(f.t.staff(0, staff::energy), energy);
}

TEST(Call, HiddenWhileItsAgentIsSelectedButRunsOn) {
  OnTheFloor f;
  cx& c = f.call();
  c.alarm[1] = -1;
  f.w->selected = 1;
  const double timer = c.timer;
  f.t.run(1);
  // Being hidden does not stop the countdown: it still loses one per frame.
  EXPECT_EQ(c.timer, timer - 1);
  bool drew_label = false;
  for (const DrawCommand& d : f.t.world().canvas().commands())
    if (const auto* x = std::get_if<DrawTextCmd>(&d)) drew_label |= x->text == "INTRO";
  EXPECT_FALSE(drew_label);
  f.w->selected = -1;
  f.t.run(1);
  // The flag is only ever set, never cleared, so this half relies on the first having left it
  // false.
  for (const DrawCommand& d : f.t.world().canvas().commands())
    if (const auto* x = std::get_if<DrawTextCmd>(&d)) drew_label |= x->text == "INTRO";
  EXPECT_TRUE(drew_label);
}

// Every word a call shows stands on its card's paper, and the mood smiley beside it, not on it;
// also in the frame where the patience runs out and the word changes.
TEST(Call, EveryStepsWordFitsOnTheCardDrawnUnderIt) {
  struct Case {
    const char* word;
    bool ends_in_frame;  // the call ends in the frame drawn, at this mood
    double mood;
  };
  for (Case each : {Case{"INTRO", false, 3}, Case{"PITCH", false, 3}, Case{"CLOSE", false, 3},
                    Case{"SALE", false, 4}, Case{"HUNG UP", false, 2}, Case{"COMPLAINT", false, 0},
                    Case{"HUNG UP", true, 2}, Case{"COMPLAINT", true, 0}}) {
    const char* word = each.word;
    OnTheFloor f;
    Game& g = f.t.game();
    cx& c = f.call();
    c.alarm[1] = -1;
    // The rows that end in the frame begin with another word, so the card has to suit the word
    // that replaces it.
    c.callProgress = each.ends_in_frame ? "CLOSE" : word;
    if (each.ends_in_frame) {
      c.cxMood = each.mood;
      c.timer = 1;
    }
    f.t.run(1);
    ASSERT_EQ(c.callProgress, word);
    const SpriteRegistry& sprites = g.assets.sprites;
    // These point into the frame's list of commands and are used before another frame is run.
    const DrawSpriteCmd* card = nullptr;
    const DrawTextCmd* text = nullptr;
    const DrawSpriteCmd* smiley = nullptr;
    for (const DrawCommand& d : f.t.world().canvas().commands()) {
      if (const auto* s = std::get_if<DrawSpriteCmd>(&d)) {
        if (s->sprite == g.spr("spr_timer_cx_bk") || s->sprite == g.spr("spr_timer_cx_wide")) card = s;
        if (s->sprite == g.spr("spr_smilies")) smiley = s;
      } else if (const auto* t = std::get_if<DrawTextCmd>(&d); t && t->text == word) {
        text = t;
      }
    }
    ASSERT_TRUE(card && text && smiley) << word;
    const Sprite& k = *sprites.get(card->sprite);
    const Font& font = *f.t.world().fonts().get(text->font);
    // The text's x is taken as its centre, so it reaches half its width to either side.
    const double half = text_width(font, word) / 2.0;
    const double left = card->x - k.xorigin, right = left + k.width;
    EXPECT_GE(text->x - half, left + 2) << word;  // clear of the outline
    EXPECT_LE(text->x + half, right - 2) << word;
    const Sprite& sm = *sprites.get(smiley->sprite);
    EXPECT_GE(smiley->x - sm.xorigin, text->x + half) << word;
    // The smiley's first column lies on the card's last one, one pixel inside its right end.
    EXPECT_EQ(smiley->x - sm.xorigin, right - 1) << word << ": the smiley sits on the card's right end";
  }
}

TEST(Call, StandsStillWhilePausedAndResumesWithItsAlarms) {
  OnTheFloor f;
  Game& g = f.t.game();
  cx& c = f.call();
  c.alarm[1] = 12;
  f.t.run(1);
  const double timer = c.timer;
  hold_for_the_player(g, true);
  f.t.run(100);
  EXPECT_EQ(c.timer, timer);
  EXPECT_EQ(c.callProgress, "INTRO");
  EXPECT_EQ(c.freeze.held[1], 11);
  hold_for_the_player(g, false);
  f.t.run(10);
  EXPECT_EQ(c.callProgress, "INTRO");
  f.t.run(1);
  EXPECT_NE(c.callProgress, "INTRO") << "the INTRO ran 11 frames after the pause ended";
}

TEST(Call, AMoodDrivenToZeroEndsTheCallInTheNextFrame) {
  OnTheFloor f;
  cx& c = f.call();
  c.alarm[1] = -1;
  // The patience is left as call() set it, so it is the mood that ends the call here.
  c.cxMood = 0;
  f.t.run(1);
  EXPECT_EQ(c.callProgress, "COMPLAINT");
}

}  // namespace
// Each agent's record counts exactly what its calls did: over a stretch of play with two agents,
// one fired half-way (its record goes back to its roster row with it), the records add up to the
// floor's own counts of sales, complaints and hang-ups, and every call that ended counts once.
TEST(Call, EachAgentsRecordCountsWhatItsCallsDid) {
  test::FloorGame t;
  Game& g = t.game();
  t.hire({3, 5});
  t.take(0);
  ASSERT_TRUE(t.seat_everyone());
  const auto records = [&](int column) {
    double sum = 0;
    for (int s = 0; s < staff::kSlots; ++s)
      if (slot_filled(g.ga_staff, s)) sum += g.ga_staff.num(s, column);
    for (int r = 0; r < roster::kRows; ++r)
      if (g.ga_worker.num(r, staff::status) != roster::status_hired) sum += g.ga_worker.num(r, column);
    return sum;
  };
  double fired_sales = -1;
  for (int f = 0; f < 6000; ++f) {
    if (!g.running.active()) t.take(static_cast<int>(g.rng().irandom_range(0, 3)));
    // Fired between calls, so that no call loses its agent.
    if (f > 3000 && fired_sales < 0 && g.ga_staff.num(1, staff::calls) > 0 && !t.world().exists<cx>()) {
      fired_sales = g.ga_staff.num(1, staff::sales);
      const int row = static_cast<int>(g.ga_staff.num(1, staff::roster_row));
      return_to_roster(g, 1);
      EXPECT_EQ(g.ga_worker.num(row, staff::sales), fired_sales) << "the record goes home with its agent";
    }
    t.run(1);
  }
  EXPECT_GE(fired_sales, 0) << "an agent was fired";
  EXPECT_GT(g.g.g_success, 0);
  EXPECT_GT(g.g.g_fail + g.g.g_critFail, 0);
  EXPECT_EQ(records(staff::sales), g.g.g_success);
  EXPECT_EQ(records(staff::complaints), g.g.g_critFail);
  EXPECT_EQ(records(staff::hang_ups), g.g.g_fail);
  EXPECT_GE(records(staff::calls), records(staff::hang_ups) + records(staff::complaints));
  EXPECT_LE(records(staff::calls),
            records(staff::sales) + records(staff::hang_ups) + records(staff::complaints));
}

}  // namespace cf

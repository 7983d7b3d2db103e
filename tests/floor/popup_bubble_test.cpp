/*
 * Checks the pop-ups that pay out sales, the campaign endings that wait for them, the speech
 * bubbles over agents and the choice of remarks. Each test builds its own floor, usually makes a
 * pop-up or bubble by hand, runs an exact number of frames, and then reads the world, the canvas
 * commands, the played sounds or the campaign's running counts. A pop-up adds to a_tempCamp[0] and
 * to the money during its 90 frames, so the expected figures depend on how long it has lived.
 * Where an instance may have gone, a test asks for it by id, because a reference to it would no
 * longer be valid.
 */
#include <gtest/gtest.h>

#include "floor/bubble.h"
#include "floor/popups.h"
#include "floor/remarks.h"
#include "model/catalogue.h"
#include "support/floor_fixture.h"
#include "ui/widgets.h"

namespace cf {
namespace {

// Nobody is hired here, so no agent makes calls, and the counts and money move through the pop-ups
// a test makes itself.
struct PopupFloor {
  test::FloorGame t;
  PopupFloor() { t.take(0); }  // Pete's Pizza, 25 a sale
  Game& g() { return t.game(); }
  // The reference is good until the pop-up removes itself in its 90th frame; a test that runs
  // longer has to keep the id.
  fun_sale& sale(double multiplier) { return make_sale_popup(g(), 100, 200, -200, multiplier, 25); }
};

// The most sales one call can bring (1 + an aura's 2 + the last stage) at the dearest campaign's
// value: both figures still end on the coin's paper tag.
TEST(Popup, TheLargestSaleItCanShowFitsOnItsTag) {
  PopupFloor f;
  Game& g = f.g();
  double value = 0;
  // The dearest value is searched for in the whole table, so a campaign added with a higher value
  // per sale is covered without changing the test.
  for (int r = 0; r < g.ga_camp.rows(); ++r) value = std::max(value, g.ga_camp.num(r, camp::per_sale));
  const double most = 3 + g.g.G_MAX_STAGES;
  const fun_sale& p = make_sale_popup(g, 100, 200, -200, most, value);
  f.t.run(1);
  const Sprite& tag = *p.sprite();
  // The sprite is drawn from its origin, so its right edge is x less the origin plus the width; 2
  // pixels are taken off for the outline.
  const double right = p.x - tag.xorigin + tag.width - 2;  // inside the outline
  int seen = 0;
  for (const DrawCommand& d : f.t.world().canvas().commands())
    if (const auto* t = std::get_if<DrawTextCmd>(&d)) {
      const std::string amount = "x $" + std::to_string(static_cast<long long>(most * value));
      // Two texts matter: the total with its "x $" prefix and the bare number of sales. Anything
      // else on the canvas is passed over.
      if (t->text != amount && t->text != std::to_string(static_cast<long long>(most))) continue;
      ++seen;
      EXPECT_LE(t->x + text_width(*f.t.world().fonts().get(t->font), t->text), right) << t->text;
    }
  // Without this count the test would also pass if neither figure were drawn, since the loop would
  // then compare nothing.
  EXPECT_EQ(seen, 2);
}

TEST(Popup, CountsItsKthSaleAt38Plus4KFramesWithARisingChime) {
  PopupFloor f;
  std::vector<long long> counted;
  // Made in the alarm phase of a frame, as a call makes it: its first draw step is that frame's.
  fun_sale& p = f.sale(3);
  // The pop-up is made between frames, while the counter still names the frame just finished; its
  // first draw step falls in the next one, hence the 1 added.
  const long long made = f.t.world().frame_count() + 1;
  double last = 0;
  // The loop stops at 89 frames because the pop-up goes in the 90th, and p is still read after the
  // loop.
  for (int i = 0; i < 89; ++i) {
    f.t.run(1);
    if (p.count != last) counted.push_back(f.t.world().frame_count() - made);
    last = p.count;
  }
  // For the first sale k is 1, so 38 + 4 = 42; the second and third follow at 46 and 50.
  EXPECT_EQ(counted, (std::vector<long long>{42, 46, 50})) << "38 + 4k frames after the frame it was made";
  EXPECT_EQ(f.t.game().running.a_tempCamp[0], 3);
  // The floor starts with 500, and three sales at 25 add 75.
  EXPECT_EQ(f.g().money(), 575);
  std::vector<double> pitches;
  for (const PlayedSound& s : f.t.audio().played())
    if (s.sound == f.g().snd("snd_stat_gain")) pitches.push_back(s.pitch);
  // Each counted sale raises the chime by a quarter: 1.0, 1.25, 1.5.
  EXPECT_EQ(pitches, (std::vector<double>{1.0, 1.25, 1.5}));
  EXPECT_EQ(p.y, 180) << "risen 20 pixels";
}

TEST(Popup, IsRemovedAfter90FramesWithABurst) {
  for (bool sale : {true, false}) {
    PopupFloor f;
    fun_sale& p = sale ? f.sale(1) : make_complaint_popup(f.g(), 50, 150, -150);
    const int id = p.id;
    // Run in two parts, 89 and 1, so that both leaving too early and leaving too late fail.
    f.t.run(89);
    EXPECT_TRUE(f.t.world().exists(id));
    f.t.run(1);
    EXPECT_FALSE(f.t.world().exists(id));
    const fun_pop* burst = f.t.world().first<fun_pop>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->sprite_index, f.g().spr(sale ? "spr_pop" : "spr_pop_red"));
    int pops = 0;
    // One of four pop sounds is played, and which one is not fixed, so the test adds up all four
    // and expects a single play in total.
    for (const char* n : {"snd_pop", "snd_pop2", "snd_pop3", "snd_pop4"}) pops += f.t.times_played(n);
    EXPECT_EQ(pops, 1);
    f.t.run(60);
    EXPECT_FALSE(f.t.world().exists<fun_pop>()) << "a burst plays once";
  }
}

TEST(Popup, AComplaintShowsNoNumbers) {
  PopupFloor f;
  make_complaint_popup(f.g(), 50, 150, -150);
  f.t.run(50);
  for (const DrawCommand& d : f.t.world().canvas().commands())
    EXPECT_FALSE(std::holds_alternative<DrawTextCmd>(d) && std::get<DrawTextCmd>(d).text.starts_with("x"));
}

TEST(Popup, ItsRiseWaitsForThePauseButItsLifetimeDoesNotAndNoSaleIsLost) {
  PopupFloor f;
  fun_sale& p = f.sale(4);
  // Ten frames in, the pop-up is still rising and well short of the 42 at which its first sale
  // would count.
  f.t.run(10);
  hold_for_the_player(f.g(), true);
  // 10 + 79 makes 89 frames, the last in which it exists, so p may still be read below.
  f.t.run(79);
  EXPECT_GT(p.y, p.endHeight) << "held in its rise";
  EXPECT_EQ(p.count, 0);
  f.t.run(1);
  EXPECT_FALSE(f.t.world().exists<fun_sale>()) << "gone at 90 frames all the same";
  EXPECT_EQ(f.t.game().running.a_tempCamp[0], 4) << "every sale counted when it went";
  // The four sales held back by the pause are paid on removal: 500 + 4 x 25 = 600.
  EXPECT_EQ(f.g().money(), 600);
}

TEST(Popup, PaysOnlyIntoItsOwnCampaign) {
  PopupFloor f;
  const int id = f.sale(2).id;
  f.t.run(5);
  // The campaign is lost and another taken before the pop-up has counted.
  f.t.game().running.clear();
  f.t.take(11);  // 20 a sale
  // With the 5 frames before the switch this makes 90, so the pop-up has just been removed.
  f.t.run(85);
  EXPECT_FALSE(f.t.world().exists(id));
  EXPECT_EQ(f.t.game().running.a_tempCamp[0], 0) << "not into the next campaign";
  // Two sales at the old campaign's 25 give 500 + 50; at the new campaign's 20 it would have been
  // 540.
  EXPECT_EQ(f.g().money(), 550) << "at its own value";
}

TEST(Popup, TheYearlyReportWaitsForTheLastPopup) {
  PopupFloor f;
  f.sale(1);
  f.t.game().calendar.reportTimer = 0;
  f.t.run(1);
  // The game is already paused while the report waits. That cannot block it for good, because a
  // pop-up's lifetime runs on through a pause.
  EXPECT_EQ(f.g().g.g_pause, 1);
  EXPECT_EQ(f.t.game().calendar.reportTimer, 0);
  ASSERT_TRUE(f.t.run_until([&] { return !f.t.world().exists<fun_sale>(); }, 100));
  f.t.run(1);
  EXPECT_EQ(f.t.game().calendar.reportTimer, -1) << "opened once it had gone";
}

TEST(Campaign, IsWonOnlyOnceTheLastCallAndPopupHaveGone) {
  test::FloorGame t;
  t.hire({5});
  t.take(10);
  ASSERT_TRUE(t.seat_everyone());
  worker* w = t.agent(0);
  // A long countdown keeps the agent from starting a second call, which would hold the campaign
  // open as well.
  w->timer = 1000;
  cx& c = t.world().create<cx>(w->x, w->y);
  c.agent = w->id;
  // 240 frames of patience outlast the pop-up's 90, and with alarm 1 off no step can end the call
  // sooner. The call is thus the last thing holding the campaign.
  c.timer = 240;
  c.timerDivide = 240;
  c.alarm[1] = -1;
  make_sale_popup(t.game(), 10, 200, -200, 1, 10);
  // This meets the target of campaign 10 directly, without waiting for the pop-up to count.
  t.game().running.a_tempCamp[0] = 10;
  t.run(5);
  EXPECT_TRUE(t.game().running.active()) << "held while a call and a pop-up remain";
  EXPECT_EQ(t.game().running.state, "PAUSED");
  ASSERT_TRUE(t.run_until([&] { return !t.world().exists<fun_sale>(); }, 100));
  EXPECT_TRUE(t.game().running.active());
  t.world().destroy(c);
  t.run(1);
  EXPECT_FALSE(t.game().running.active());
  EXPECT_EQ(t.game().ga_player.num(player::reputation), 1);
}

TEST(Campaign, AComplaintReachingTheLimitWhileTheTargetIsMetLosesAtOnce) {
  test::FloorGame t;
  t.take(10);
  t.run(2);
  make_sale_popup(t.game(), 10, 200, -200, 1, 10);
  t.game().running.a_tempCamp[0] = 10;
  // Both limits are reached together: 10 sales meet the target and 5 complaints lose the campaign.
  // The reputation of 0 below shows that the loss was taken.
  t.game().running.a_tempCamp[1] = 5;
  t.run(1);
  EXPECT_FALSE(t.game().running.active()) << "the loss does not wait for pop-ups";
  EXPECT_EQ(t.game().ga_player.num(player::reputation), 0);
}

TEST(Bubble, AThreeLetterRemarkGoes28FramesAfterItStarts) {
  test::FloorGame t;
  t.hire({0});
  ASSERT_TRUE(t.seat_everyone());
  t.world().destroy_all<text>();
  worker* w = t.agent(0);
  text& b = make_bubble(t.game(), *w, "Hey", 1);
  // The cursor starts at 1 and gains 0.4 a frame: 3.8 after 7 frames, 4.2 after 8. Passing 4, one
  // more than the three letters, sets the 20-frame alarm, so 8 + 20 = 28.
  b.letterSpeed = 0.4;
  const int id = b.id;
  t.run(8);
  EXPECT_GT(b.spd, 4) << "the cursor passes 4 after 8 frames";
  EXPECT_EQ(b.alarm[0], 20);
  t.run(19);
  EXPECT_TRUE(t.world().exists(id));
  t.run(1);
  EXPECT_FALSE(t.world().exists(id));
}

TEST(Bubble, ShowsAMovingTenLetterWindowWithABlipPerLetter) {
  test::FloorGame t;
  t.hire({0});
  ASSERT_TRUE(t.seat_everyone());
  t.world().destroy_all<text>();
  worker* w = t.agent(0);
  text& b = make_bubble(t.game(), *w, "ABCDEFGHIJKLMNOPQRST", 1);
  // Half a letter a frame from a start of 1 puts the cursor at 3 after 4 frames, with two letters
  // passed, and at 11 after 20, with ten.
  b.letterSpeed = 0.5;
  b.voice = t.game().snd("snd_talk_00");
  // Seating the agent may already have played this sound, so blips are counted from here.
  const int before = t.times_played("snd_talk_00");
  t.run(4);
  EXPECT_EQ(b.shown(), "AB");
  t.run(16);
  EXPECT_EQ(b.shown(), "ABCDEFGHIJ");
  t.run(10);  // the cursor is at 16: the window has slid along
  EXPECT_EQ(b.shown(), "FGHIJKLMNO");
  EXPECT_EQ(t.times_played("snd_talk_00") - before, 16) << "one blip per letter the cursor has passed";
  EXPECT_EQ(b.x, w->x);
  EXPECT_EQ(b.y, w->y - 34);
}

TEST(Bubble, WaitsWhilePausedButItsWindowStillWidens) {
  test::FloorGame t;
  t.hire({0});
  ASSERT_TRUE(t.seat_everyone());
  t.world().destroy_all<text>();
  text& b = make_bubble(t.game(), *t.agent(0), "Hi", 1);
  const int id = b.id;
  b.letterSpeed = 0.4;
  // From 1 at 0.4 a frame the cursor is at 3 after five frames and at 3.4 after six. Four more
  // frames leave 16 of the alarm's 20, the figure the end of the test relies on.
  t.run(6);  // the cursor passes 3 in the sixth frame
  ASSERT_EQ(b.alarm[0], 20);
  t.run(4);
  hold_for_the_player(t.game(), true);
  const double spd = b.spd;
  t.run(100);
  EXPECT_EQ(b.spd, spd);
  EXPECT_TRUE(t.world().exists(id));
  EXPECT_GE(b.words, 10);
  hold_for_the_player(t.game(), false);
  t.run(15);
  EXPECT_TRUE(t.world().exists(id)) << "16 frames were left when the pause began";
  t.run(1);
  EXPECT_FALSE(t.world().exists(id));
}

TEST(Speech, GreetingsAndGoodbyesAreLostWhileAnotherBubbleIsUpOtherRemarksAreNot) {
  test::FloorGame t;
  t.hire({0, 1});
  ASSERT_TRUE(t.seat_everyone());
  t.world().destroy_all<text>();
  worker* a = t.agent(0);
  worker* b = t.agent(1);
  make_bubble(t.game(), *a, "Busy talking", 1);
  // say refuses while any bubble is up, even another agent's, and returns null; make_bubble, used
  // below for "Sold!", makes no such check.
  EXPECT_EQ(say(t.game(), *b, "Hello", 1, b->x, b->y), nullptr);
  greet(t.game(), *b);
  EXPECT_EQ(t.world().count<text>(), 1);
  make_bubble(t.game(), *b, "Sold!", 1);
  EXPECT_EQ(t.world().count<text>(), 2);
  t.world().destroy_all<text>();
  text* s = say(t.game(), *b, "Hello", 1, b->x, b->y);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(b->speechBubble, s->id);
  EXPECT_EQ(s->y, b->y - 40);
}

TEST(Remarks, ChoiceRules) {
  EXPECT_EQ(special_character("Jackie"), 2);
  // The name is matched with its case, so the lower-case spelling gets -1, the value for an
  // ordinary agent.
  EXPECT_EQ(special_character("jackie"), -1);
  EXPECT_EQ(mood_level(7, 10), 7);
  EXPECT_EQ(greeting_count(5), 9);
  EXPECT_EQ(greeting_count(2), 4);
  EXPECT_EQ(greeting_count(10), 5);
  // The last argument is the coin: at level 3 a 1 gives the text of level 6, while a 0 keeps the
  // level's own.
  EXPECT_EQ(hangup_text(3, -1, 1), hangup_text(6, -1, 0)) << "the coin borrows the level-6 text";
  EXPECT_NE(hangup_text(3, -1, 0), hangup_text(6, -1, 0));
  EXPECT_EQ(hangup_text(8, -1, 1), hangup_text(8, -1, 0)) << "no coin above level 5";
  EXPECT_EQ(complaint_text(4, -1), "We're being reported to OnCom.");
  EXPECT_EQ(complaint_text(4, 0), "TARGET ACQUIRED");
  EXPECT_EQ(complaint_text(9, 3), "Better lock your door tonight~!");
  for (int level = 0; level <= 10; ++level)
    EXPECT_NE(greeting_text(level, 2, 0), greeting_text(level, -1, 0));
}

TEST(Remarks, JackieAlwaysGreetsInHerOwnVoiceWhenTheFloorIsQuiet) {
  test::FloorGame t;
  t.hire({30});
  ASSERT_TRUE(t.seat_everyone());
  worker* w = t.agent(0);
  for (int i = 0; i < 5; ++i) {
    // A greeting is dropped while a bubble is up, so the previous one must go before each try.
    t.world().destroy_all<text>();
    greet(t.game(), *w);
    const text* b = t.world().first<text>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->remark.view(), greeting_text(mood_level(t.staff(0, staff::mood), 10), 2, 0));
  }
}

TEST(Remarks, AfterCallRemarksShowOneTimeInThree) {
  test::FloorGame t;
  t.hire({0});
  ASSERT_TRUE(t.seat_everyone());
  worker* w = t.agent(0);
  int shown = 0;
  for (int i = 0; i < 900; ++i) {
    t.world().destroy_all<text>();
    // Alternating the flag exercises both kinds of after-call remark evenly.
    w->speak = i % 2;
    after_call_remark(t.game(), *w);
    shown += t.world().count<text>();
  }
  // One in three of 900 is 300, with a standard deviation of about 14; a margin of 60 either way
  // leaves chance very little room to fail the test.
  EXPECT_GT(shown, 240);
  EXPECT_LT(shown, 360);
}

TEST(Remarks, KeyOneMakesEveryAgentRemarkInTheNextFrame) {
  test::FloorGame t;
  t.hire({0, 1});
  ASSERT_TRUE(t.seat_everyone());
  t.key(49);
  t.run(1);
  // An alarm standing at 1 runs in the next frame, so the remarks themselves come one frame after
  // the key is handled.
  t.world().each<worker>([](worker& w) { EXPECT_EQ(w.alarm[1], 1); });
}

}  // namespace
}  // namespace cf

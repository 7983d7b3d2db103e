#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/dump.h"
#include "calendar/camp_fail.h"
#include "calendar/camp_ok.h"
#include "calendar/camp_success.h"
#include "calendar/outcome_screens.h"
#include "floor/popups.h"
#include "model/catalogue.h"
#include "model/company.h"
#include "model/event_log.h"
#include "persist/save_file.h"
#include "support/floor_fixture.h"
#include "ui/palette.h"

namespace cf {
namespace {

// A game on the shed floor with the clock to end campaigns and the drawing to look at.
struct Outcome {
  test::FloorGame t;
  Game& g() { return t.game(); }
  template <typename T>
  T* one() {
    return t.world().first<T>();
  }
  void press_on(const Instance& i) {
    BBox b;
    ASSERT_TRUE(i.bbox(b));
    t.press((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  }
  std::vector<DrawTextCmd> texts() {
    std::vector<DrawTextCmd> out;
    for (const DrawCommand& d : t.world().canvas().commands())
      if (const auto* x = std::get_if<DrawTextCmd>(&d)) out.push_back(*x);
    return out;
  }
  std::optional<DrawTextCmd> text(const std::string& s) {
    for (const DrawTextCmd& d : texts())
      if (d.text == s) return d;
    return std::nullopt;
  }
  bool drew(const std::string& sprite) {
    const int id = g().spr(sprite);
    for (const DrawCommand& d : t.world().canvas().commands())
      if (const auto* x = std::get_if<DrawSpriteCmd>(&d); x && x->sprite == id) return true;
    return false;
  }
  // Wins a row through the clock's own rule: the target met with the floor quiet.
  camp_success& win(int row) {
    g().running.take(g().ga_camp, row);
    g().running.a_tempCamp[0] = g().running.a_tempCamp[2];
    t.run(1);
    EXPECT_NE(one<camp_success>(), nullptr);
    return *one<camp_success>();
  }
};

TEST(SuccessScreen, StoryRowZeroMetExactlyCountsUpTo375And250And625) {
  Outcome o;
  camp_success& s = o.win(0);
  EXPECT_EQ(s.x, 128);
  EXPECT_EQ(s.y, 192);
  EXPECT_EQ(s.camp, 0);
  EXPECT_EQ(s.moneyEarnedSale, 375) << "15 sales at 25";
  EXPECT_EQ(s.moneyEarnedBonus, 250);
  EXPECT_EQ(o.g().g.g_pause, 1);
  EXPECT_FALSE(o.text("Sales: $")) << "nothing counts before the wait is over";

  // The last step of each figure is cut to what remains. Nineteen steps of 19 make 361 and the
  // twentieth adds 14; twenty steps of 12 make 240 and one more adds 10; seventeen steps of 36
  // make 612 and the eighteenth adds 13. A step that overshot would break the exact figures
  // checked below.
  const int before = o.t.times_played("snd_money_inc");
  ASSERT_TRUE(o.t.run_until([&] { return s.complete(); }, 200));
  // Sales by 19 a frame (20 steps), the bonus by 12 (21 steps), the total by 5 + 31 (18 steps).
  EXPECT_EQ(o.t.times_played("snd_money_inc") - before, 20 + 21 + 18);
  EXPECT_EQ(s.showSale, 375);
  EXPECT_EQ(s.showBonus, 250);
  EXPECT_EQ(s.showTotal, 625);
  o.t.run(1);
  EXPECT_EQ(o.t.times_played("snd_money_inc") - before, 59) << "a complete count makes no sound";
  for (const auto& [label, figure] : std::vector<std::pair<std::string, std::string>>{
           {"Sales: $", "375"}, {"Bonus: $", "250"}, {"Total: $", "625"}}) {
    const auto l = o.text(label);
    const auto f = o.text(figure);
    ASSERT_TRUE(l) << label;
    ASSERT_TRUE(f) << figure;
    EXPECT_EQ(l->halign, HAlign::right);
    EXPECT_EQ(f->halign, HAlign::left);
    EXPECT_EQ(l->x, 128) << "both against the centre line";
    EXPECT_EQ(f->x, 128);
    EXPECT_EQ(l->y, f->y);
    EXPECT_EQ(f->color, colour::black);
    EXPECT_EQ(f->font, o.g().fnt("fnt_mario"));
  }
  EXPECT_LT(o.text("Sales: $")->y, o.text("Bonus: $")->y);
  EXPECT_LT(o.text("Bonus: $")->y, o.text("Total: $")->y);
}

// Sales and a bonus too small for a rounded step still count up by 1 a frame, and the count
// falls silent when it ends.
TEST(SuccessScreen, SmallFiguresCountUpByThemselves) {
  Outcome o;
  // Opened directly, because the sales and bonus here are chosen for their size and not earned on
  // a campaign.
  open_success_screen(o.g(), 0, 7, 3);
  camp_success* s = o.one<camp_success>();
  ASSERT_NE(s, nullptr);
  // The limit is the wait, the twelve counting steps (the total goes 6, then 10) and one spare
  // frame, so a figure that stalls fails here instead of hanging the test.
  ASSERT_TRUE(o.t.run_until([&] { return s->complete(); }, camp_success::kWaitFrames + 7 + 3 + 2 + 1));
  EXPECT_EQ(s->showSale, 7);
  EXPECT_EQ(s->showBonus, 3);
  EXPECT_EQ(s->showTotal, 10);
  const int played = o.t.times_played("snd_money_inc");
  EXPECT_EQ(played, 7 + 3 + 2) << "the total of 10 goes by 6 a frame";
  o.t.run(60);
  EXPECT_EQ(o.t.times_played("snd_money_inc"), played);
}

TEST(SuccessScreen, LinesAppearOneAfterAnotherAsTheFiguresComplete) {
  Outcome o;
  camp_success& s = o.win(0);
  // beginInfo turns to 1 when the wait ends; the extra frame makes sure the count's drawing is on
  // the canvas before it is read.
  ASSERT_TRUE(o.t.run_until([&] { return s.beginInfo == 1; }, 100));
  o.t.run(1);
  EXPECT_TRUE(o.text("Sales: $"));
  EXPECT_FALSE(o.text("Bonus: $"));
  // Stops in the very frame the sales reach 375. The bonus line is already drawn then, but still
  // at 0: its own count starts a frame later.
  ASSERT_TRUE(o.t.run_until([&] { return s.showSale == 375; }, 100));
  EXPECT_TRUE(o.text("Bonus: $"));
  EXPECT_FALSE(o.text("Total: $"));
  EXPECT_EQ(s.showBonus, 0);
}

TEST(SuccessScreen, OkBeforeTheCountEndsStillPaysTheBonusAndAStoryWinShowsTheUnlock) {
  Outcome o;
  Game& g = o.g();
  // Read before the win, so the sums checked after the close cover the whole life of the screen.
  // They rise by the bonus of 250 alone; the 375 of sales is shown but not paid again.
  const double money = g.money(), income = g.ga_yr_report.num(yr_report::income);
  camp_success& s = o.win(0);
  ASSERT_TRUE(o.t.run_until([&] { return o.one<camp_ok>() != nullptr; }, 100));
  // At 19 a frame the sales are still far from 375 after these three frames, and the bonus has not
  // begun to count. The 250 paid on closing therefore can't come from the displayed figure.
  o.t.run(3);
  ASSERT_FALSE(s.complete());
  const int button = o.t.times_played("snd_button_00");
  o.press_on(*o.one<camp_ok>());
  o.t.run(1);
  EXPECT_EQ(o.one<camp_success>(), nullptr);
  EXPECT_EQ(o.one<camp_ok>(), nullptr);
  EXPECT_EQ(o.t.times_played("snd_button_00"), button + 1);
  EXPECT_EQ(g.money(), money + 250);
  EXPECT_EQ(g.ga_yr_report.num(yr_report::income), income + 250);
  const info* panel = o.one<info>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->message, 0);
  EXPECT_EQ(panel->x, 128);
  EXPECT_EQ(panel->y, 192);
  EXPECT_EQ(g.ga_info.text(0, 0), "TRAINING#unlocked!");
  // The pause is checked a frame after the close, so a late release by the closing screen would
  // show up here.
  o.t.run(1);
  EXPECT_EQ(g.g.g_pause, 1) << "the info panel holds the pause until it is dismissed";
}

TEST(SuccessScreen, OnlyAStoryWinOpensTheInfoPanel) {
  // Row 0 is the story win; rows 9 and 33 stand for the others, where closing leaves no panel and
  // the game runs on.
  for (const auto& [row, panel] : std::vector<std::pair<int, bool>>{{0, true}, {9, false}, {33, false}}) {
    Outcome o;
    o.win(row);
    ASSERT_TRUE(o.t.run_until([&] { return o.one<camp_ok>() != nullptr; }, 100));
    o.press_on(*o.one<camp_ok>());
    o.t.run(1);
    EXPECT_EQ(o.one<info>() != nullptr, panel) << "row " << row;
    o.t.run(1);
    EXPECT_EQ(o.g().g.g_pause, panel ? 1 : 0) << "row " << row;
  }
}

TEST(SuccessScreen, AClickBeforeTheCountBeginsCompletesTheFigures) {
  Outcome o;
  camp_success& s = o.win(0);
  // Ten frames are well inside the wait, so the press meets a screen that has not begun to count.
  o.t.run(10);
  o.press_on(s);
  o.t.run(1);
  EXPECT_EQ(s.beginInfo, 0);
  EXPECT_EQ(s.showSale, 375);
  EXPECT_EQ(s.showBonus, 250);
  EXPECT_EQ(s.showTotal, 625);
  // Taken after the click, so the check below is about the count alone: with the figures already
  // whole, its start has no step left to sound.
  const int before = o.t.times_played("snd_money_inc");
  ASSERT_TRUE(o.t.run_until([&] { return s.beginInfo == 1; }, 100));
  o.t.run(1);
  EXPECT_TRUE(o.text("625")) << "every line shows complete from the start of the count";
  EXPECT_EQ(o.t.times_played("snd_money_inc"), before);
}

TEST(SuccessScreen, OkComesAfterSixtyFramesAtTheFootOfThePanelAndAFrameLaterInFrontOfIt) {
  Outcome o;
  camp_success& s = o.win(0);  // opened in this frame's begin step: its timer counted once
  // With the frame run by win() this makes 59, one short of the sixty; the next run brings the
  // button.
  o.t.run(58);
  EXPECT_EQ(o.one<camp_ok>(), nullptr);
  EXPECT_EQ(s.beginInfo, 0);
  o.t.run(1);
  camp_ok* ok = o.one<camp_ok>();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(s.beginInfo, 1);
  EXPECT_EQ(ok->owner, s.id);
  EXPECT_EQ(ok->x, s.x);
  EXPECT_GT(ok->y, s.y) << "below the figures";
  // Half of each drawn height is added to y to compare bottom edges, so the button may touch the
  // panel's foot but not hang over it.
  EXPECT_LE(ok->y + drawn_height(*ok) / 2, s.y + drawn_height(s) / 2) << "on the panel";
  EXPECT_NE(ok->depth, s.depth - 1);
  // The button takes its depth from the screen a frame after it appears; a lower depth is drawn in
  // front.
  o.t.run(1);
  EXPECT_EQ(ok->depth, s.depth - 1);
  EXPECT_NEAR(s.depth, -2000, 1);
}

TEST(FailureScreen, DrawsNothingWhileAPopUpRemainsAndPlacesOkAfterNinetyFramesRegardless) {
  Outcome o;
  Game& g = o.g();
  o.g().running.take(o.g().ga_camp, 9);
  o.t.run(2);
  o.g().running.a_tempCamp[1] = o.g().running.a_tempCamp[3];
  o.t.run(1);
  camp_fail* f = o.one<camp_fail>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->text, "After too many complaints the campaign was cancelled.");
  EXPECT_EQ(g.g.g_pause, 1);
  o.t.run(20);
  // A sale pop-up still on the floor when the OK button comes.
  make_sale_popup(g, 100, 300, -300, 1, 8);
  o.t.run(1);
  EXPECT_FALSE(o.drew("spr_camp_fail_bk"));
  EXPECT_FALSE(o.text("FAILURE"));
  o.t.run(89 - 22);
  EXPECT_EQ(o.one<camp_ok>(), nullptr);
  o.t.run(1);
  ASSERT_NE(o.one<camp_ok>(), nullptr) << "90 frames, pop-up or not";
  EXPECT_TRUE(o.t.world().exists<fun_sale>());
  EXPECT_FALSE(o.drew("spr_camp_fail_bk"));
  ASSERT_TRUE(o.t.run_until([&] { return !o.t.world().exists<fun_sale>(); }, 100));
  o.t.run(1);
  EXPECT_TRUE(o.drew("spr_camp_fail_bk"));
  const auto heading = o.text("FAILURE");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->font, g.fnt("fnt_luigi"));
  EXPECT_EQ(heading->color, colour::red);
  EXPECT_LT(heading->y, f->y);
  const auto reason = o.text(f->text);
  ASSERT_TRUE(reason);
  EXPECT_EQ(reason->font, g.fnt("fnt_mario"));
  EXPECT_EQ(reason->color, colour::black);
  EXPECT_EQ(reason->halign, HAlign::center);
  EXPECT_EQ(reason->x, f->x);
  EXPECT_GT(reason->y, heading->y);
  EXPECT_EQ(reason->line_spacing, 16);
  EXPECT_EQ(reason->wrap_width, static_cast<int>(drawn_width(*f)) - 16);
}

TEST(FailureScreen, ClosingReleasesThePauseAndPaysNothing) {
  Outcome o;
  Game& g = o.g();
  o.g().running.take(o.g().ga_camp, 0);
  o.g().running.campTimer = 2;
  o.t.run(3);
  camp_fail* f = o.one<camp_fail>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->text, "You ran out of time...");
  const double money = g.money(), income = g.ga_yr_report.num(yr_report::income);
  ASSERT_TRUE(o.t.run_until([&] { return o.one<camp_ok>() != nullptr; }, 100));
  o.t.run(1);
  EXPECT_EQ(o.one<camp_ok>()->depth, f->depth - 1);
  o.press_on(*o.one<camp_ok>());
  o.t.run(1);
  EXPECT_EQ(o.one<camp_fail>(), nullptr);
  EXPECT_EQ(o.one<camp_ok>(), nullptr);
  EXPECT_EQ(o.one<info>(), nullptr);
  EXPECT_EQ(g.g.g_pause, 0);
  EXPECT_EQ(g.money(), money);
  EXPECT_EQ(g.ga_yr_report.num(yr_report::income), income);
}

TEST(FailureScreen, OneAtATime) {
  Outcome o;
  o.g().running.take(o.g().ga_camp, 9);
  o.g().running.a_tempCamp[1] = 5;
  o.t.run(1);
  ASSERT_TRUE(outcome_screen_open(o.g()));
  // Another campaign lost while the screen is up waits for it to close.
  o.g().running.take(o.g().ga_camp, 10);
  o.g().running.a_tempCamp[1] = 5;
  o.t.run(1);
  EXPECT_EQ(o.t.world().count<camp_fail>(), 1);
  EXPECT_TRUE(o.g().running.active());
}

// The right button and Enter press OK, as they press every screen's close control: the success
// screen pays its bonus as OK does, and neither does anything before OK stands.
TEST(OutcomeScreens, TheRightButtonAndEnterPressOk) {
  for (const bool success : {true, false})
    for (const bool enter : {false, true}) {
      Outcome o;
      Game& g = o.g();
      const std::string what = std::string(success ? "success" : "failure") + (enter ? ", Enter" : ", right");
      if (success) {
        o.win(0);
      } else {
        o.g().running.take(o.g().ga_camp, 9);
        o.g().running.a_tempCamp[1] = 5;
        o.t.run(1);
      }
      ASSERT_TRUE(outcome_screen_open(g)) << what;
      const auto close = [&] { o.t.close_by_hand(enter); };
      close();
      EXPECT_TRUE(outcome_screen_open(g)) << what << ": before OK stands";
      ASSERT_TRUE(o.t.run_until([&] { return o.one<camp_ok>() != nullptr; }, 200)) << what;
      const double money = g.money();
      close();
      EXPECT_FALSE(outcome_screen_open(g)) << what;
      EXPECT_EQ(o.one<camp_ok>(), nullptr) << what;
      EXPECT_EQ(g.money(), money + (success ? g.ga_camp.num(0, camp::bonus) : 0)) << what;
    }
}

TEST(OutcomeScreens, EveryCallInProgressEndsWhenAScreenOpens) {
  for (bool success : {true, false}) {
    Outcome o;
    Game& g = o.g();
    o.t.hire({5});
    o.t.take(9);
    ASSERT_TRUE(o.t.seat_everyone());
    ASSERT_TRUE(o.t.run_until([&] { return o.t.world().exists<cx>(); }, 400));
    worker* w = o.t.agent(0);
    ASSERT_NE(w->agentCall, kNoInstance);
    // Read right before the screen opens, so the drop of 1 is the price of ending the call and not
    // of the time spent on it.
    const double energy = o.t.staff(0, staff::energy);
    if (success)
      open_success_screen(g, 9, 0, 75);
    else
      open_failure_screen(g, "You ran out of time...");
    // No frame is run after opening, so the call must already be gone, and the agent's timer
    // reset, when the open function returns.
    EXPECT_FALSE(o.t.world().exists<cx>()) << (success ? "success" : "failure");
    EXPECT_EQ(w->agentCall, kNoInstance);
    EXPECT_EQ(w->timer, w->countDownFrom);
    EXPECT_EQ(o.t.staff(0, staff::energy), energy - 1) << "the call's end costs its energy";
    EXPECT_EQ(g.g.g_pause, 1);
  }
}

TEST(OutcomeScreens, TheirFieldsAreInTheDump) {
  Outcome o;
  o.win(0);
  // Stops in the frame the button appears, when one step has been counted: showSale is 19 and the
  // later figures are 0. The other two screens are opened after it without running a frame, so
  // theirs have not moved.
  ASSERT_TRUE(o.t.run_until([&] { return o.one<camp_ok>() != nullptr; }, 100));
  open_failure_screen(o.g(), "You ran out of time...");
  open_yearly_report(o.g());
  const auto dump = nlohmann::json::parse(make_dump(o.g(), o.t.audio()));
  std::map<std::string, nlohmann::json> fields;
  // Keyed by object name, which is enough as there is one instance of each screen and one button
  // here.
  for (const auto& i : dump["instances"]) fields[i["object"].get<std::string>()] = i["fields"];
  // The whole object is compared, so a field added, dropped or renamed in the dump fails the test.
  EXPECT_EQ(
      fields["camp_success"],
      nlohmann::json::parse(R"({"camp": 0, "moneyEarnedSale": 375, "moneyEarnedBonus": 250, "showSale": 19,
                                      "showBonus": 0, "showTotal": 0, "beginInfo": 1})"));
  // Ids are given out at run time, so the expected owner is read from the live screen.
  EXPECT_EQ(fields["camp_ok"],
            nlohmann::json::parse(R"({"owner": )" + std::to_string(o.one<camp_success>()->id) + "}"));
  EXPECT_EQ(fields["camp_fail"], nlohmann::json::parse(R"({"text": "You ran out of time..."})"));
  EXPECT_EQ(fields["yearly_report"],
            nlohmann::json::parse(
                R"({"totalEnd": 0, "showIncome": 0, "showRent": 0, "showWages": 0, "showTraining": 0,
                                      "showMisc": 0, "showTotal": 0, "beginReport": 0})"));
}

}  // namespace
}  // namespace cf

namespace cf {
namespace {

// An agent at its desk on Pete's Pizza (15 sales at 25) one sale short, with the deadline's last
// frame to go.
struct LastFrame : Outcome {
  worker* w = nullptr;
  explicit LastFrame(double short_by = 1) {
    t.hire({5});
    g().running.take(g().ga_camp, 0);
    EXPECT_TRUE(t.seat_everyone());
    w = t.agent(0);
    w->timer = 100000;  // no call of its own
    g().running.a_tempCamp[0] = 15 - short_by;
    g().running.campTimer = 1;
  }
  // A call of the agent's ends in a sale now.
  void sell() {
    cx& c = t.world().create<cx>(w->x - 12, w->y - 23);
    c.agent = w->id;
    c.timer = 100;
    c.timerDivide = 100;
    w->agentCall = c.id;
    c.cxMood = 4;
    c.sale_check();
  }
  // A sale in this frame's alarms, before the clock counts the deadline down in its draw step.
  void sell_in_this_frame() {
    t.run_in_step([&] { sell(); });
  }
};

// A sale whose call ended before the deadline counts towards the target though its pop-up counts
// it 42 frames later: the campaign is held, not lost by time, and won once the floor is quiet,
// with its sales paid once and shown in full.
TEST(Deadline, ASaleMadeInTheLastFrameWinsTheCampaign) {
  LastFrame f;
  Game& g = f.g();
  const double money = g.money(), income = g.ga_yr_report.num(yr_report::income);
  f.sell_in_this_frame();
  EXPECT_EQ(f.g().running.campTimer, 0) << "the deadline ran out in the same frame";
  EXPECT_EQ(g.g.g_success, 1);
  f.t.run(1);
  EXPECT_TRUE(f.g().running.active()) << "not lost by time";
  EXPECT_EQ(f.one<camp_fail>(), nullptr);
  EXPECT_EQ(f.g().running.state, "PAUSED");
  EXPECT_EQ(f.g().running.campTimer, 0);
  ASSERT_TRUE(f.t.run_until([&] { return f.g().running.a_tempCamp[0] == 15; }, 60));
  EXPECT_EQ(g.money(), money + 25) << "the pop-up pays its sale";
  ASSERT_TRUE(f.t.run_until([&] { return !f.g().running.active(); }, 60));
  EXPECT_FALSE(f.t.world().exists<fun_sale>()) << "won once the pop-up has gone";
  const camp_success* s = f.one<camp_success>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(f.one<camp_fail>(), nullptr);
  EXPECT_EQ(s->moneyEarnedSale, 375) << "15 sales at 25";
  EXPECT_EQ(g.g.g_stage, 1);
  EXPECT_EQ(g.ga_player.num(player::reputation), 1);
  EXPECT_EQ(g.money(), money + 25) << "paid once";
  EXPECT_EQ(g.ga_yr_report.num(yr_report::income), income + 25);
}

// What does not make the target in time still loses by time, in the frame after the deadline:
// sales in time that fall short of it, a pop-up of an earlier campaign, a sale made once the
// deadline had run out; and complaints reaching the limit while the sales are still counted lose
// it too.
TEST(Deadline, WhatIsNotInTimeStillLoses) {
  struct Case {
    const char* what;
    double short_by;
    bool earlier_campaign;
    bool after_the_deadline;
    bool complaints;
    const char* reason;
  };
  for (const Case& c : {Case{"two short, one sold", 2, false, false, false, kReasonOutOfTime},
                        Case{"a pop-up of an earlier campaign", 1, true, false, false, kReasonOutOfTime},
                        Case{"sold after the deadline", 1, false, true, false, kReasonOutOfTime},
                        Case{"complaints at the limit", 1, false, false, true, kReasonComplaints}}) {
    LastFrame f(c.short_by);
    if (c.earlier_campaign) f.g().running.serial -= 1;  // the pop-up is made for the one before
    if (c.after_the_deadline) {
      f.g().running.campTimer = 0;  // as the clock's draw step leaves it, before the end rules see it
      f.sell();
    } else {
      f.sell_in_this_frame();
    }
    if (c.earlier_campaign) f.g().running.serial += 1;
    if (c.complaints) {
      f.t.run(1);
      ASSERT_TRUE(f.g().running.active()) << c.what;
      f.g().running.a_tempCamp[1] = f.g().running.a_tempCamp[3];
    }
    f.t.run(1);
    EXPECT_FALSE(f.g().running.active()) << c.what;
    const camp_fail* fail = f.one<camp_fail>();
    ASSERT_NE(fail, nullptr) << c.what;
    EXPECT_EQ(fail->text, c.reason) << c.what;
    // The log says the loss and why.
    ASSERT_NE(f.g().event_log.newest(), nullptr) << c.what;
    EXPECT_EQ(f.g().event_log.newest()->what,
              c.complaints ? Event::lost_to_complaints : Event::lost_out_of_time)
        << c.what;
  }
}

// The save holds no pop-ups: a save made while the sale made in time is still being counted holds
// it as counted, and the game loaded from it wins at once.
TEST(Deadline, ASaveWhileTheSaleIsStillCountedLoadsAWin) {
  LastFrame f;
  f.sell_in_this_frame();
  f.t.run(5);
  ASSERT_TRUE(f.g().running.active());
  ASSERT_TRUE(savegame(f.g()));
  test::FloorGame b;
  std::filesystem::copy_file(f.t.dir() / kSaveFile, b.dir() / kSaveFile);
  b.run_in_step([&] { ASSERT_TRUE(loadgame(b.game())); });
  EXPECT_EQ(b.game().running.campTimer, 0);
  b.run(1);
  EXPECT_FALSE(b.game().running.active());
  const camp_success* s = b.world().first<camp_success>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->moneyEarnedSale, 375);
}

}  // namespace
}  // namespace cf

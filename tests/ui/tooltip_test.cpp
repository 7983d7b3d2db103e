#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "calendar/campaign.h"
#include "content/ui_parts.h"
#include "menus/chooser.h"
#include "menus/hiring.h"
#include "menus/hiring_methods.h"
#include "menus/management_fixture.h"
#include "menus/office_screen.h"
#include "menus/screens.h"
#include "menus/staff_screen.h"
#include "menus/train_screen.h"
#include "model/catalogue.h"
#include "model/company.h"
#include "model/event_log.h"
#include "model/ledger.h"
#include "model/training_plans.h"
#include "ui/agent_card.h"
#include "ui/pointer.h"

namespace cf {
namespace {

struct Tips : test::ManagementGame {
  Tips() {
    for (int r = 0; r < training::kPlans; ++r) game().ga_training.set(r, training::unlocked, 1);
    hire({0});  // one of the shed's two desks: no full-office notice over the methods
    // Energy and its maximum are fixed because the expected texts quote them, as in "of the 10
    // left" and "Energy 10 of 10".
    set_staff(0, staff::energy, 10);
    set_staff(0, staff::energy_max, 10);
    set_money(100000);
  }
  // The default is just long enough at rest for a tooltip; pass a smaller still to test the wait.
  Tooltip at(double x, double y, int still = Pointer::kRestTicks) {
    world().set_pointer(Pointer{true, x, y, still});
    return tooltip_now(game());
  }
  // Copied into a string because the view must not outlive the temporary Tooltip.
  std::string said(double x, double y) { return std::string(at(x, y).text.view()); }
  // The middle of the first drawn text in this font.
  std::pair<double, double> text_in(const std::string& font) {
    for (const DrawTextCmd& t : texts())
      if (t.font == game().fnt(font)) return {t.x - 2, t.y};  // right-aligned: just left of its end
    // A function that returns a value cannot use ASSERT, so the failure is recorded and a dummy
    // point returned.
    ADD_FAILURE() << "nothing drawn in " << font;
    return {0, 0};
  }
};

// The screens that have something to say, each with the agents and money to say it.
const std::vector<std::pair<std::string, std::function<void(Tips&)>>>& screens() {
  static const std::vector<std::pair<std::string, std::function<void(Tips&)>>> kScreens{
      {"the floor with a campaign", [](Tips& t) { t.game().running.take(t.game().ga_camp, 0); }},
      {"the hiring methods",
       [](Tips& t) {
         t.game().ga_player.set(player::office, 3);
         open_hiring_methods(t.game());
       }},
      {"the interviews", [](Tips& t) { open_interviews(t.game(), 7); }},
      {"the staff screen", [](Tips& t) { open_staff_train(t.game()); }},
      {"the training screen", [](Tips& t) { open_train_screen(t.game(), 0); }},
      {"the office screen", [](Tips& t) { open_office_browse(t.game()); }},
      {"the chooser", [](Tips& t) { open_campaign_chooser(t.game()); }},
  };
  return kScreens;
}

TEST(Tooltips, EveryOneLiesInsideTheRoomWithItsTextInsideItsSlip) {
  for (const auto& [name, open] : screens()) {
    // A new game for each screen, so one screen's pause, money or widgets cannot affect the next.
    Tips t;
    open(t);
    t.run(8);  // every screen's widgets stand
    const Font* font = t.world().fonts().get(t.game().fnt("fnt_mario"));
    ASSERT_NE(font, nullptr);
    const int w = t.world().room_width(), h = t.world().room_height();
    int shown = 0;
    // Every second pixel in both directions is tried, a quarter of the room's points.
    for (int y = 0; y < h; y += 2)
      for (int x = 0; x < w; x += 2) {
        const Tooltip tip = t.at(x, y);
        if (!tip.shown) continue;
        ++shown;
        // Edges are inclusive: a room w wide has columns 0 to w - 1. The assert ends the test at
        // the first stray tooltip instead of reporting it for every point that shows it.
        ASSERT_TRUE(tip.left >= 0 && tip.top >= 0 && tip.right <= w - 1 && tip.bottom <= h - 1)
            << name << ", pointer at " << x << ", " << y << ": " << tip.text.view();
        const TextExtent e = measure_text(*font, tip.text.view(), 10);
        EXPECT_LE(tip.text_x + e.width, tip.right) << name << ": " << tip.text.view();
        EXPECT_LE(tip.text_y + e.height, tip.bottom) << name << ": " << tip.text.view();
      }
    // Without this count a screen with no tooltips would pass, since the checks above would never
    // run.
    EXPECT_GT(shown, 0) << name << " says nothing anywhere";
  }
}

TEST(Tooltips, WaitHalfASecondAtRestAndChangeNothing) {
  Tips t;
  t.game().running.take(t.game().ga_camp, 0);
  t.run(2);
  const auto [sx, sy] = t.text_in("fnt_green_numbers");
  EXPECT_FALSE(t.at(sx, sy, Pointer::kRestTicks - 1).shown);
  EXPECT_EQ(t.said(sx, sy), "Sales: 0 of the 15 the client wants");
  t.run(1);
  bool drawn = false;
  for (const DrawTextCmd& d : t.texts()) drawn |= d.text == "Sales: 0 of the 15 the client wants";
  EXPECT_TRUE(drawn) << "the frame drew no tooltip";
  const DrawCommand& last = t.world().canvas().commands().back();
  ASSERT_TRUE(std::holds_alternative<DrawTextCmd>(last)) << "the tooltip is not drawn over everything";
}

// The money's colour as the top bar last drew it.
std::optional<Rgb> money_colour(Tips& t) {
  for (const DrawTextCmd& d : t.texts())
    if (d.text.starts_with('$') && d.y == 10) return d.color;
  return std::nullopt;
}

// Below 0 the money is red, and its tooltip says since which week; at 0 or more again it is green
// and the week is forgotten, so the next fall dates from its own week.
TEST(Tooltips, MoneyBelowZeroIsRedAndSaysSinceWhen) {
  Tips t;
  Game& g = t.game();
  t.run(2);
  const std::optional<Rgb> green = money_colour(t);
  ASSERT_TRUE(green);
  EXPECT_NE(*green, ui::kRed);
  pay(g, Cost::misc, g.money() + 120);
  t.run(1);
  EXPECT_EQ(money_colour(t), ui::kRed);
  EXPECT_EQ(t.said(20, 10), "Money: $-120#Below $0 since Wk 1 Apr 1999");
  g.calendar.week = 3;
  pay(g, Cost::rent, 5);  // deeper, still from the first week
  EXPECT_EQ(t.said(20, 10), "Money: $-125#Below $0 since Wk 1 Apr 1999");
  earn(g, 125);
  t.run(1);
  EXPECT_EQ(money_colour(t), *green) << "0 is not below 0";
  EXPECT_EQ(t.said(20, 10), "Money: $0");
  g.calendar.month = 13;  // the turn of the year: January of the next
  pay(g, Cost::training, 1);
  EXPECT_EQ(t.said(20, 10), "Money: $-1#Below $0 since Wk 3 Jan 2000");
}

// The log's newest line shows on the bar's last row for three seconds, cut at a word to the room
// right of the deadline's gauge, and then goes.
TEST(TopBar, TheNewestEventShowsForThreeSeconds) {
  Tips t;
  Game& g = t.game();
  g.running.take(g.ga_camp, 0);
  log_event(g, Event::campaign_taken, "A client whose name is far too long for the bar");
  t.run(1);
  const auto line = [&]() -> std::optional<DrawTextCmd> {
    for (const DrawTextCmd& d : t.texts())
      if (d.text.starts_with("Campaign taken")) return d;
    return std::nullopt;
  };
  const std::optional<DrawTextCmd> shown = line();
  ASSERT_TRUE(shown);
  const Sprite* gauge = g.assets.sprites.get("spr_gauge_campaign_bk");
  ASSERT_NE(gauge, nullptr);
  const Font* font = g.world.fonts().get(shown->font);
  ASSERT_NE(font, nullptr);
  EXPECT_LT(shown->text.size(),
            std::string_view("Campaign taken: A client whose name is far too long").size());
  // Cut at a word, never in one: whole words of the name and "...", or the name left off.
  const std::string_view said = shown->text;
  EXPECT_TRUE(
      said == "Campaign taken" ||
      (said.ends_with("...") && said.starts_with("Campaign taken: A") && said[said.size() - 4] != ' ' &&
       std::string_view("Campaign taken: A client whose name is far too long").substr(said.size() - 3, 1) ==
           " "))
      << said;
  EXPECT_GT(shown->x - text_width(*font, shown->text), 8 - gauge->xorigin + gauge->width)
      << "clear of the gauge";
  EXPECT_LE(shown->x, 256);
  t.run(178);
  EXPECT_TRUE(line()) << "still up";
  t.run(2);
  EXPECT_FALSE(line()) << "gone after three seconds";
}

TEST(Tooltips, SayWhatTheTablesHold) {
  Tips t;
  t.game().running.take(t.game().ga_camp, 0);
  t.run(2);
  const auto [cx, cy] = t.text_in("fnt_pink_numbers");
  EXPECT_EQ(t.said(cx, cy), "Complaints: 0#at 4 the client cancels the campaign");
  EXPECT_EQ(t.said(20, 10), "Money: $100000");
  const std::string week = t.said(200, 10);
  EXPECT_TRUE(week.starts_with("Week 1 of 4, ") &&
              week.ends_with("% gone#Rent $100 is due as the month turns"))
      << week;
  EXPECT_EQ(t.said(20, 36).rfind("Deadline: ", 0), 0u) << t.said(20, 36);

  t.game().ga_player.set(player::office, 1);
  open_hiring_methods(t.game());
  t.run(2);
  std::vector<option_HR*> methods = t.all<option_HR>();
  ASSERT_GE(methods.size(), 2u);
  BBox b;
  ASSERT_TRUE(methods[1]->bbox(b));
  // Posters: levels 0 and 1, whose roster rows have skills from 2 to 40.
  EXPECT_EQ(t.said(b.left + 4, b.top + 4), "Applicants with skills 2 to 40#up to 3 from one purchase");
  t.click(*t.world().first<red_cross>());

  open_train_screen(t.game(), 0, 1);  // page 2: Crib Sheets, Jogging, Training Day
  t.run(2);
  for (train_option* o : t.all<train_option>())
    if (o->plan() == 4) {
      ASSERT_TRUE(o->bbox(b));
      EXPECT_EQ(t.said(b.left + 4, b.top + 4), "Raises WOR +5, NRG +1#Costs 5 energy of the 10 left");
    }
  const StatBarPlace nrg = stat_bar_place(t.game(), agent_card::kStats - 1, kRoomCentreX, kRoomCentreY);
  EXPECT_EQ(t.said(nrg.bar_x + 2, nrg.y), "Energy 10 of 10: a call uses 1#Mood 5 of 10");
  t.click(*t.world().first<red_cross>());

  office_browse& o = open_office_browse(t.game());
  t.run(2);
  t.click(t.arrow_by(1));
  EXPECT_EQ(t.said(o.x, o.y - drawn_height(o) / 2 + 40),
            "OFFICE: 4 desks, 4 agents#Deposit $2500, then rent $250 a month");
}

// The chooser's six figures say what they are, each of its own row: a story job and a side job.
TEST(Tooltips, TheChoosersSixFiguresSayWhatTheyAre) {
  for (const int row : {0, 9}) {
    Tips t;
    open_campaign_chooser(t.game());
    choose_campaign& c = t.only<choose_campaign>();
    c.a_temp_camp = {static_cast<double>(row)};  // the one row in view, whatever the draw offered
    c.pick = c.maxVal = 1;
    t.run(2);
    ASSERT_EQ(c.row_in_view(), row);
    const auto at_text = [&](const std::string& drawn) {
      std::optional<DrawTextCmd> d = t.text(drawn);
      if (!d) {
        ADD_FAILURE() << drawn << " is not drawn";
        return std::string();
      }
      return t.said(d->x, d->y);
    };
    if (row == 0) {
      EXPECT_EQ(at_text("$250"), "Bonus: $250, paid when the#sales target is met in time");
      EXPECT_EQ(at_text("6mth"), "Deadline: 6 months (25.1 weeks)#from the day you take it");
      EXPECT_EQ(at_text("$25"), "Each sale pays $25");
      EXPECT_EQ(at_text("BONUS"), "BONUS job: winning it unlocks#a training plan and the next jobs");
      EXPECT_EQ(at_text("15"), "Sales needed: 15");
      EXPECT_EQ(at_text("4"), "At 4 complaints the client#cancels the job");
    } else {
      EXPECT_EQ(at_text("13mth"), "Deadline: 13 months (50.2 weeks)#from the day you take it");
      EXPECT_EQ(at_text("NORMAL"), "NORMAL job: it comes back#a while after it ends");
    }
  }
}

}  // namespace
}  // namespace cf

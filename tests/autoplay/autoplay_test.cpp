// The autoplay bot, its policies, its report and its chart.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "autoplay/autoplay.h"
#include "autoplay/bot.h"
#include "autoplay/chart.h"
#include "autoplay/record.h"
#include "autoplay/screen_view.h"
#include "autoplay/strategy.h"
#include "floor/worker.h"
#include "model/company.h"
#include "model/staff.h"
#include "persist/save_file.h"
#include "support/floor_fixture.h"
#include "support/test_game.h"

namespace cf::autoplay {
namespace {

namespace fs = std::filesystem;

// Compares two records from the whole to the parts: the checksum says whether the games differ,
// the yearly and monthly rows say where. The sizes are asserted before the loops because both
// records are read with one index. A failed ASSERT leaves this helper but not the test that called
// it.
void expect_same_game(const GameRecord& a, const GameRecord& b) {
  EXPECT_EQ(a.checksum, b.checksum);
  EXPECT_EQ(a.frames, b.frames);
  ASSERT_EQ(a.years.size(), b.years.size());
  for (std::size_t i = 0; i < a.years.size(); ++i) {
    EXPECT_EQ(a.years[i].money, b.years[i].money) << "year " << i + 1;
    EXPECT_EQ(a.years[i].sales, b.years[i].sales) << "year " << i + 1;
  }
  ASSERT_EQ(a.months.size(), b.months.size());
  for (std::size_t i = 0; i < a.months.size(); ++i)
    EXPECT_EQ(a.months[i].money, b.months[i].money) << "month " << i;
}

// Two builds compare whole games by this: the same seed and strategy play the same game, to the
// last cell, here on two threads at once as --games runs them.
TEST(Autoplay, TheSameSeedAndStrategyPlayTheSameGameToTheChecksum) {
  // The third argument is the years and the last two are the games and the threads. The results
  // come back in seed order, whichever thread ends first, so twice[0] is the game of seed 5.
  const std::vector<GameRecord> twice = play_games(5, Strategy::careful, 1, 2, 2);  // seeds 5 and 6
  const GameRecord again = play_game(5, Strategy::careful, 1);
  expect_same_game(twice[0], again);
  // Without these two lines a checksum that gave one constant would pass. The first varies the
  // seed under one strategy, the second varies the strategy under one seed.
  EXPECT_NE(twice[0].checksum, twice[1].checksum);
  EXPECT_NE(play_game(5, Strategy::greedy, 1).checksum, again.checksum);
}

// Through the screens alone the careful player hires, takes campaigns, trains and moves office,
// and the yearly rows hold what the game's own report showed.
TEST(Autoplay, TheCarefulPlayerRunsTheCompanyThroughItsScreens) {
  const GameRecord r = play_game(1, Strategy::careful, 3);
  // Asserted, since years.back() below needs at least one row.
  ASSERT_EQ(r.years.size(), 3u);
  EXPECT_FALSE(r.stalled);
  int won = 0;
  double training = 0;
  for (const YearRow& y : r.years) {
    won += y.won;
    training += y.training;
    EXPECT_GT(y.sales, 0) << "year " << y.year;
    // The expected rent is 1200 for a row still in office 0. For a later office the row is
    // compared with itself, so its rent is left open here.
    EXPECT_EQ(y.rent, y.office == 0 ? 1200 : y.rent) << "a year in the shed pays 12 rents of 100";
  }
  EXPECT_GE(won, 10);
  EXPECT_GT(training, 0);
  EXPECT_GE(r.years.back().stage, 2);
  EXPECT_GE(r.years.back().office, 1);
  EXPECT_GT(r.years.back().staff, 2);
  // A month for every month change, the first one into May 1999.
  EXPECT_EQ(r.months.size(), 36u);
  EXPECT_EQ(r.final_stage, r.years.back().stage);
}

// Three years of play leave 36 months in the history, and each month's money is the last month's
// with its income in and its costs out. The year's twelve months add up to the figures its report
// showed: the report counts from the last report's close to its own opening, the months from one
// year's last month change to the next, so each side gives and takes what the month in play held
// as a report opened and closed.
TEST(Autoplay, TheHistoryOfThreeYearsAddsUpToTheReportsAndTheBank) {
  const GameRecord r = play_game(1, Strategy::careful, 3);
  ASSERT_EQ(r.years.size(), 3u);
  ASSERT_EQ(r.history.size(), 36u);
  EXPECT_EQ(r.history.front().year, 1999);
  EXPECT_EQ(r.history.front().month, 4);
  EXPECT_EQ(r.history.back().year, 2002);
  EXPECT_EQ(r.history.back().month, 3);
  double money = make_player_table().num(player::money);
  for (std::size_t y = 0; y < 3; ++y) {
    const YearRow& report = r.years[y];
    const MonthRunning none;
    const MonthRunning& closed_before = y == 0 ? none : r.years[y - 1].month_at_close;
    const MonthRunning& opened_before = y == 0 ? none : r.years[y - 1].month_at_open;
    std::array<double, kRunningValues> sum{};
    for (std::size_t m = y * 12; m < y * 12 + 12; ++m) {
      const MonthRow& row = r.history[m];
      const MonthRunning& f = row.figures;
      const auto v = values_of(f);
      for (std::size_t i = 0; i < kRunningValues; ++i) sum[i] += v[i];
      money += f.income - f.rent - f.training - f.misc;
      EXPECT_DOUBLE_EQ(row.money, money) << "month " << m;
    }
    // Money: from the last report's close to this one's opening.
    const auto in = values_of(report.month_at_open), out = values_of(closed_before);
    for (const auto& [i, reported] :
         {std::pair{0, report.income}, {1, report.rent}, {2, report.training}, {3, report.misc}})
      EXPECT_DOUBLE_EQ(sum[i] + in[i] - out[i], reported) << kMonthColumns[3 + i] << ", year " << y + 1;
    // The counts: from one report's opening to the next.
    const auto before = values_of(opened_before);
    for (const auto& [i, reported] :
         {std::pair{4, static_cast<double>(report.sales)}, {5, static_cast<double>(report.complaints)}})
      EXPECT_EQ(sum[i] + in[i] - before[i], reported) << kMonthColumns[3 + i] << ", year " << y + 1;
    EXPECT_EQ(r.history[y * 12 + 11].agents, report.staff) << "year " << y + 1;
    EXPECT_EQ(r.history[y * 12 + 11].office, report.office) << "year " << y + 1;
  }
  double won = 0, lost = 0;
  for (const MonthRow& m : r.history) {
    won += m.figures.won;
    lost += m.figures.lost;
  }
  int report_won = 0, report_lost = 0;
  for (const YearRow& y : r.years) {
    report_won += y.won;
    report_lost += y.lost;
  }
  EXPECT_EQ(won + r.years.back().month_at_open.won, report_won);
  EXPECT_EQ(lost + r.years.back().month_at_open.lost, report_lost);
}

// In a folder that holds a save, NEW GAME asks first: the bot says yes and plays the new company.
TEST(Autoplay, TheBotAnswersTheNewCompanyQuestionOverASave) {
  // The title screen has to be up before the save is written, and the save has to exist before the
  // bot presses anything, or there would be no question to answer.
  test::TestGame t(1, true, /*with_title=*/true);
  t.run(2);
  ASSERT_TRUE(savegame(t.game()));
  GameRecord record;
  Bot bot(Strategy::careful, record);
  bool asked = false;
  // The loop ends when the title screen is gone. The limit of 300 frames makes a bot that gets
  // stuck fail the checks below and not hang the test. The bot is called on both sides of each
  // frame.
  for (int f = 0; f < 300 && t.world().exists_named("title_screen"); ++f) {
    bot.before_frame(t.game());
    t.world().frame(false);
    bot.after_frame(t.game());
    // Kept once true, because the question is closed again by the time the loop ends.
    asked = asked || t.world().exists_named("new_company_question");
  }
  EXPECT_TRUE(asked);
  EXPECT_FALSE(t.world().exists_named("title_screen"));
  EXPECT_FALSE(t.world().exists_named("new_company_question"));
  EXPECT_EQ(t.world().room_name(), "rm_00");
}

// The idle player hires nobody: the rent takes the money down 100 a month, and each time it
// falls below 250 the floor puts it back to 500 within the frame.
TEST(Autoplay, TheIdlePlayerShowsTheMoneyFloor) {
  const GameRecord r = play_game(2, Strategy::idle, 2);
  ASSERT_EQ(r.years.size(), 2u);
  EXPECT_EQ(r.floor_breaches, 0);
  EXPECT_EQ(r.lowest_money_alone, 200);
  for (const YearRow& y : r.years) {
    EXPECT_EQ(y.staff, 0);
    EXPECT_EQ(y.won + y.lost, 0);
    EXPECT_EQ(y.income, 0);
    EXPECT_EQ(y.misc, 0);
  }
  bool topped_up = false;
  // Starts at 1 because each month is compared with the one before it.
  for (std::size_t i = 1; i < r.months.size(); ++i) {
    EXPECT_GE(r.months[i].money, 200) << "month " << i;
    EXPECT_LE(r.months[i].money, 500) << "month " << i;
    // The rents take the money from 400 to 300 to 200. At 200 it is under 250 and goes back to
    // 500, and the next rent leaves 400. A row of 400 straight after one below 250 can't come from
    // rent alone, so it shows the floor at work.
    if (r.months[i - 1].money < 250 && r.months[i].money == 400) topped_up = true;
  }
  EXPECT_TRUE(topped_up) << "after 500 came 400 again, so the floor gave 500 between";
  EXPECT_NE(why_not_station(r).find("never hires"), std::string::npos);
}

// Checks the direction of the odds, not their exact values, so the figures of the call may be
// tuned as long as a better agent still does better against the same customer.
TEST(CallOdds, AStrongerAgentSellsMoreAndCausesFewerComplaints) {
  struct Case {
    double skill, cx;
  };
  // Each row stronger, relative to its customer, than the one before.
  const Case cases[] = {{2, 150}, {20, 150}, {20, 60}, {20, 30}, {20, 10}, {100, 10}};
  CallOdds before{};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // One skill fills all three of the agent's figures and one value all three of the customer's.
    // From case to case just one side changes: 2 to 20 for the agent, then 150 down to 10 for the
    // customer, then 20 to 100 for the agent again.
    const CallOdds o = call_odds(c.skill, c.skill, c.skill, c.cx, c.cx, c.cx);
    EXPECT_GE(o.sale, 0);
    EXPECT_GE(o.complaint, 0);
    // A sale and a complaint exclude each other, so their chances can't add up to more than 1. The
    // small allowance is for floating-point rounding in the sum.
    EXPECT_LE(o.sale + o.complaint, 1 + 1e-9);
    EXPECT_GE(o.frames, 3 * 30) << "at least INTRO, PITCH and one CLOSE";
    // The first case has nothing before it; there, before still holds zeros.
    if (i > 0) {
      EXPECT_GT(o.sale, before.sale) << "case " << i;
      EXPECT_LT(o.complaint, before.complaint) << "case " << i;
    }
    before = o;
  }
  // At the band limits: an overwhelming agent nearly always sells, a hopeless one rarely.
  EXPECT_GT(call_odds(1000, 1000, 1000, 10, 10, 10).sale, 0.9);
  EXPECT_LT(call_odds(1, 1, 1, 150, 150, 150).sale, 0.2);
}

// The comparison is exact, with no tolerance: the memo has to hand back the very numbers call_odds
// computes, or choices made with it could drift from choices made without it.
TEST(CallOdds, TheMemoGivesEachAgentsOwnOddsHoweverManyItHolds) {
  auto same = [](const CallOdds& a, const CallOdds& b) {
    return a.sale == b.sale && a.complaint == b.complaint && a.frames == b.frames;
  };
  CallOddsMemo memo;
  // More figures than it keeps at once, and back to the first ones: each asked twice.
  for (int round = 0; round < 2; ++round)
    for (int k = 0; k < 300; ++k) {
      // The integer division makes k / 150 either 0 or 1, so cx is 10 for the first 150 figures
      // and 50 for the rest. k = 0 gives skill 1 against 10, k = 150 gives 1 against 50 and k =
      // 299 gives 150 against 50: 300 different sets.
      const double skill = 1 + k % 150, cx = 10 + k / 150 * 40;
      EXPECT_TRUE(same(memo.odds(skill, skill + 1, skill + 2, cx, cx, cx),
                       call_odds(skill, skill + 1, skill + 2, cx, cx, cx)))
          << k;
    }
  // Figures that differ in one place only are told apart, whichever the place.
  const double base[6] = {20, 20, 20, 30, 30, 30};
  // Each turn changes one of the six figures to 90 and asks, then asks for the unchanged set
  // again. A memo that left one figure out of its comparison would give one set the odds of the
  // other.
  for (int place = 0; place < 6; ++place) {
    double f[6];
    std::copy(std::begin(base), std::end(base), f);
    f[place] = 90;
    EXPECT_TRUE(
        same(memo.odds(f[0], f[1], f[2], f[3], f[4], f[5]), call_odds(f[0], f[1], f[2], f[3], f[4], f[5])))
        << place;
    EXPECT_TRUE(same(memo.odds(20, 20, 20, 30, 30, 30), call_odds(20, 20, 20, 30, 30, 30)));
  }
}

// GoogleTest builds a new fixture for each test, so every test here starts from a fresh game with
// seed 3 and may write to its tables without putting them back.
class Policies : public ::testing::Test {
 protected:
  test::TestGame t{3};
  Game& g() { return t.game(); }
  // Writes the player's table directly, so a test can set the exact sum at which a choice tips.
  void money(double m) { g().ga_player.set(player::money, m); }
};

TEST_F(Policies, TheOutlookOfACampaignFollowsTheStaffAndTheCustomer) {
  EXPECT_EQ(campaign_outlook(g(), 9).win_chance, 0) << "nobody to make the calls";
  EXPECT_EQ(campaign_outlook(g(), 9).pay, 75 + 12 * 8);
  // Hires the workers of rows 0 and 5. The same two are used wherever these tests need a staff
  // that wins the easy campaign and fails the hard one.
  test::hire_into_slots(t, {0, 5});
  const CampaignOutlook easy = campaign_outlook(g(), 9), hard = campaign_outlook(g(), 8);
  EXPECT_GT(easy.win_chance, 0.8);
  EXPECT_LT(hard.win_chance, 0.05);
  EXPECT_GT(easy.expected_sales, hard.expected_sales);
}

TEST_F(Policies, EachStrategyMovesOfficeOnItsOwnTerms) {
  // The second office: deposit 2500, rent 250; the third: 10000 and 1000.
  struct Case {
    Strategy s;
    double money;
    int office;
  };
  // The careful player wants the deposit and twelve rents in hand: 2500 + 3000 = 5500, so 5499
  // gives -1, which means stay. The greedy one is content with three rents, 2500 + 750 = 3250.
  // With 22000 the careful player goes straight to office 2 without passing through office 1, and
  // a million doesn't move the idle one.
  const Case cases[] = {
      {Strategy::careful, 2500 + 12 * 250 - 1, -1}, {Strategy::careful, 2500 + 12 * 250, 1},
      {Strategy::greedy, 2500 + 3 * 250 - 1, -1},   {Strategy::greedy, 2500 + 3 * 250, 1},
      {Strategy::careful, 10000 + 12 * 1000, 2},    {Strategy::idle, 1e6, -1},
  };
  for (const Case& c : cases) {
    money(c.money);
    EXPECT_EQ(choose_office(c.s, g()), c.office) << strategy_name(c.s) << " with " << c.money;
  }
}

TEST_F(Policies, AnApplicantIsHiredOnlyWhenFreeAffordableAndWorthADesk) {
  // Row 0 is a sound level-0 agent (fee 78), row 6 a weak one (fee 50), row 8 a level-1 (650).
  const std::vector<double> list{6, 0, 8, -1};
  // With 500 the fee of 650 for row 8 is out of reach, so both strategies settle on row 0.
  money(500);
  EXPECT_EQ(choose_applicant(Strategy::careful, g(), list), 1);
  EXPECT_EQ(choose_applicant(Strategy::greedy, g(), list), 1);
  money(1000);
  EXPECT_EQ(choose_applicant(Strategy::greedy, g(), list), 2) << "the strongest it can pay";
  EXPECT_EQ(choose_applicant(Strategy::idle, g(), list), std::nullopt);
  // With rows 8 and 0 taken, row 6 is the one left. The two strategies part here: the greedy one
  // takes it, the careful one would rather wait.
  g().ga_worker.set(8, staff::status, 1);  // hired already
  g().ga_worker.set(0, staff::status, 1);
  EXPECT_EQ(choose_applicant(Strategy::careful, g(), list), std::nullopt)
      << "the weak one is not worth a desk";
  EXPECT_EQ(choose_applicant(Strategy::greedy, g(), list), 0);
  // Row 6 is still free and affordable, so the missing desk is the one thing that can turn the
  // answer to none.
  test::hire_into_slots(t, {1, 2});  // the shed is full
  EXPECT_EQ(choose_applicant(Strategy::greedy, g(), list), std::nullopt);
}

TEST_F(Policies, TheGreedyPlayerTakesTheBestPayAndTheCarefulOneTheSurest) {
  test::hire_into_slots(t, {0, 5});
  // Row 11 pays most at stage 0; row 9 is the slowest and surest.
  const std::vector<double> offered{9, 11, 10};
  EXPECT_EQ(choose_offer(Strategy::greedy, g(), offered), 1);
  EXPECT_EQ(choose_offer(Strategy::idle, g(), offered), std::nullopt);
  const std::optional<int> careful = choose_offer(Strategy::careful, g(), offered);
  ASSERT_TRUE(careful);
  // The careful choice is judged by its quality, not by a fixed row. The position is turned back
  // into a campaign row, whose chance of winning has to be at least 0.75.
  EXPECT_GE(campaign_outlook(g(), static_cast<int>(offered[static_cast<std::size_t>(*careful)])).win_chance,
            0.75);
  // The story campaign comes first once it looks winnable.
  EXPECT_EQ(choose_offer(Strategy::careful, g(), {9, 0}), 1);
}

TEST(Checksum, EveryCellAndGlobalCountsAndNothingElse) {
  test::TestGame a(1), b(1);
  EXPECT_EQ(state_checksum(a.game()), state_checksum(b.game()));
  // One game is changed a cell at a time while the other stays as it was. Each change is undone
  // before the next, so every difference has a single cause.
  a.game().ga_camp.set(12, 15, 0.0);
  EXPECT_NE(state_checksum(a.game()), state_checksum(b.game()));
  a.game().ga_camp.set(12, 15, 1.0);
  a.game().ga_staff.set(3, 1, "");
  EXPECT_NE(state_checksum(a.game()), state_checksum(b.game())) << "a text where a number was";
  // Back to the number it held. Equal sums again show that the checksum depends on what the tables
  // hold now, not on how often they were written.
  a.game().ga_staff.set(3, 1, -1.0);
  EXPECT_EQ(state_checksum(a.game()), state_checksum(b.game()));
  a.game().g.g_stage = 1;
  EXPECT_NE(state_checksum(a.game()), state_checksum(b.game()));
  a.game().g.g_stage = 0;
  // Three frames are far short of a week or a month change, so no rent is charged in them.
  a.run(3);  // instances and the clock move, the tables and globals do not
  EXPECT_EQ(state_checksum(a.game()), state_checksum(b.game()));
}

// Makes a record by hand with one yearly row for each stage given, numbered from year 1. A
// station_year of 0 stands for a game that did not get its station.
GameRecord with_stages(std::uint64_t seed, std::vector<int> stages, int station_year, double money) {
  GameRecord r;
  r.seed = seed;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    YearRow y;
    y.year = static_cast<int>(i) + 1;
    y.stage = stages[i];
    r.years.push_back(y);
  }
  r.station_year = station_year;
  r.final_money = money;
  return r;
}

// A game that ended early counts with the stage of its last year.
TEST(Summary, SharesByYearMedianMoneyAndTheFirstStation) {
  // The shares count the games at a stage or beyond it, in years 1, 3 and 10. Stage 1 in year 1 is
  // reached by games 1 and 4, so 50%. In year 3 the stages are 3, 1, 3 and 1, so stage 3 has 50%.
  // In year 10 game 1 alone is at 9, so 25%. The money in order is 100, 200, 300, 900, with the
  // median between 200 and 300; the stations came in years 4 and 6, hence 5.
  const std::vector<GameRecord> games{with_stages(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, 4, 100),
                                      with_stages(2, {0, 0, 1}, 0, 300), with_stages(3, {0, 1, 3}, 6, 900),
                                      with_stages(4, {1, 1, 1, 1}, 0, 200)};
  std::ostringstream out;
  print_summary(out, games, 1.5, 4);
  const std::string s = out.str();
  EXPECT_NE(s.find("4 games"), std::string::npos) << s;
  EXPECT_NE(s.find("     1     50%    100%    100%"), std::string::npos) << s;
  EXPECT_NE(s.find("     3      0%     50%     50%"), std::string::npos) << s;
  EXPECT_NE(s.find("     9      0%      0%     25%"), std::string::npos) << s;
  EXPECT_NE(s.find("median money at the end: 250"), std::string::npos) << s;
  EXPECT_NE(s.find("2 of 4 games, first in year 4, median year 5"), std::string::npos) << s;

  // The longest of these games has ten years, so there is no later column. A game of twelve years
  // gets one more for its last year.
  EXPECT_EQ(s.find("year 12"), std::string::npos);
  std::ostringstream longer;
  print_summary(longer, {with_stages(5, std::vector<int>(12, 2), 0, 0)}, 1, 1);
  EXPECT_NE(longer.str().find(" stage  year 1  year 3 year 10 year 12\n"), std::string::npos) << longer.str();

  std::ostringstream csv;
  write_games_csv(csv, games);
  const std::string lines = csv.str();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 5) << "a header and a line a game";
}

TEST(Chart, IsAPictureInTheGamesFontsWithEveryGlyph) {
  test::TestGame t(1);
  GameRecord r;
  r.seed = 9;
  // Thirty months whose money runs from -5000 to 24000 and crosses zero at month 5, so the chart
  // has to draw both sides of the axis.
  for (int m = 0; m < 30; ++m) r.months.push_back({m * 1000.0 - 5000, m / 10, m / 12});
  // A canvas of its own that borrows the game's sprites and fonts: its command list then holds the
  // chart alone, with no text from the game's screens.
  Canvas c(t.world().canvas().sprites(), t.world().canvas().fonts());
  c.begin_frame(true);
  draw_chart(c, r);
  int texts = 0;
  for (const DrawCommand& cmd : c.commands())
    if (const auto* text = std::get_if<DrawTextCmd>(&cmd)) {
      ++texts;
      const Font* f = c.fonts().get(text->font);
      ASSERT_NE(f, nullptr) << text->text;
      // Read as unsigned, so that a character above 127 doesn't turn into a negative glyph number.
      // The space is passed over because it has nothing to draw.
      for (unsigned char ch : text->text)
        if (ch != ' ') {
          EXPECT_TRUE(f->has_glyph(ch)) << "'" << ch << "' in " << text->text;
        }
    }
  // Guards the loop above, which would pass without checking anything if the chart drew no text.
  EXPECT_GT(texts, 10);

  // The process number keeps two test runs on one machine from writing the same picture.
  const fs::path path =
      fs::temp_directory_path() / ("callfloor-chart-" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(save_chart(t.world().canvas(), r, path.string(), error)) << error;
  // The pointer frees the surface with SDL_FreeSurface even when an ASSERT below leaves the test
  // early.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> png(IMG_Load(path.string().c_str()),
                                                               &SDL_FreeSurface);
  ASSERT_TRUE(png) << IMG_GetError();
  EXPECT_EQ(png->w, kChartWidth * kChartScale);
  EXPECT_EQ(png->h, kChartHeight * kChartScale);
  fs::remove(path);
  // A folder that isn't there has to come back as false with the process still running; save_chart
  // is not expected to make the folder.
  EXPECT_FALSE(save_chart(t.world().canvas(), r, "/nonexistent-folder/chart.png", error));
}

TEST(AutoplayCommandLine, TakesItsOptionsAndRefusesWhatDoesNotGoWithThem) {
  struct Case {
    std::vector<std::string> args;
    bool run;
  };
  // The refused rows fall into three groups: a bad value for an option, an option that needs
  // --autoplay but comes without it, and --autoplay together with options of another kind of run.
  const Case cases[] = {
      {{"--autoplay", "10", "--seed", "1", "--strategy", "careful", "--out", "out/"}, true},
      {{"--autoplay", "3", "--games", "64", "--jobs", "6", "--strategy", "idle"}, true},
      {{"--autoplay", "3", "--strategy", "bold"}, false},
      {{"--autoplay", "0"}, false},
      {{"--games", "4"}, false},
      {{"--strategy", "greedy"}, false},
      {{"--out", "x"}, false},
      {{"--autoplay", "2", "--headless", "--frames", "3"}, false},
      {{"--autoplay", "2", "--dump", "d.json"}, false},
  };
  for (const Case& c : cases) {
    // The parser expects the program's name first, as in argv, so args[1] below is the first real
    // option.
    std::vector<std::string> args{"callfloor"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // A new CommandLine for each case, so that nothing parsed in one case is still set in the
    // next.
    CommandLine line;
    std::ostringstream out, err;
    const ParseResult p = parse_command_line(args, line, out, err);
    EXPECT_EQ(p.run, c.run) << args[1] << " " << (args.size() > 3 ? args[3] : "") << ": " << err.str();
    if (!c.run) {
      EXPECT_NE(p.exit_code, 0);
    }
  }
  CommandLine line;
  std::ostringstream out, err;
  // The cases above check whether a line is accepted; this one checks that the values arrive in
  // their fields.
  ASSERT_TRUE(parse_command_line({"callfloor", "--autoplay", "3", "--games", "8", "--strategy", "greedy"},
                                 line, out, err)
                  .run);
  EXPECT_EQ(line.autoplay_years, 3);
  EXPECT_EQ(line.games, 8);
  EXPECT_EQ(line.strategy, "greedy");
}

TEST(AutoplayCommand, PrintsTheTableAndWritesTheCsvAndTheChart) {
  const fs::path dir = fs::temp_directory_path() / ("callfloor-autoplay-out-" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process number may have left. It also means the
  // command has to make the folder itself.
  fs::remove_all(dir);
  // The strategy and the number of games are left at their defaults, which the file names below
  // show to be the careful player with one game.
  AutoplayOptions o;
  o.years = 1;
  o.seed = 4;
  o.out = dir.string();
  std::ostringstream out, err;
  ASSERT_EQ(run_autoplay(o, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("checksum "), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("   1 "), std::string::npos) << out.str();
  EXPECT_TRUE(fs::exists(dir / "careful-seed4.png"));
  std::ifstream csv(dir / "careful-seed4.csv");
  // One game of one year gives a header and one row, so the third read has to fail.
  std::string header, row, extra;
  std::getline(csv, header);
  std::getline(csv, row);
  // rfind with position 0 can match at the very start alone, which makes it a test for a prefix.
  EXPECT_EQ(header.rfind("strategy,seed,year,money,", 0), 0u) << header;
  EXPECT_EQ(row.rfind("careful,4,1,", 0), 0u) << row;
  EXPECT_FALSE(std::getline(csv, extra));
  fs::remove_all(dir);

  // The years are checked in the command as well as in the parser, and the refusal has its own
  // exit code, 2.
  o.years = 0;
  EXPECT_EQ(run_autoplay(o, out, err), 2);
}

// The bot keeps one memo for a whole game while the staff and the offers change under it: every
// choice comes out as it does without one.
TEST_F(Policies, AMemoKeptAcrossChangesChoosesAsWithoutOne) {
  CallOddsMemo memo;
  const std::vector<double> offered{9, 11, 10, 8};
  const std::vector<double> applicants{6, 0, 8, -1};
  // Asks every question twice, with the kept memo and with none. Both answers come from the same
  // moment of the game, so a difference can come from the memo alone. The idle player is left out,
  // as it makes no choices.
  auto agree = [&](const char* when) {
    for (Strategy s : {Strategy::careful, Strategy::greedy}) {
      EXPECT_EQ(choose_offer(s, g(), offered, &memo), choose_offer(s, g(), offered)) << when;
      EXPECT_EQ(choose_applicant(s, g(), applicants, &memo), choose_applicant(s, g(), applicants)) << when;
      EXPECT_EQ(choose_firing(s, g(), &memo), choose_firing(s, g())) << when;
      for (int row : {8, 9, 11}) {
        const CampaignOutlook a = campaign_outlook(g(), row, &memo), b = campaign_outlook(g(), row);
        EXPECT_EQ(a.win_chance, b.win_chance) << when;
        EXPECT_EQ(a.expected_sales, b.expected_sales) << when;
        EXPECT_EQ(a.expected_complaints, b.expected_complaints) << when;
      }
    }
  };
  money(1000);
  agree("nobody hired");
  // From here on each step changes something the odds are computed from: who is hired, how well
  // they are trained, which customer comes next. An answer remembered by agent or by campaign row,
  // and not by the figures themselves, would be out of date after one of them.
  test::hire_into_slots(t, {0});
  agree("one agent");
  test::hire_into_slots(t, {5});
  agree("two agents");
  g().ga_staff.set(0, staff::intro, 90);  // trained
  g().ga_staff.set(1, staff::close, 1);
  agree("after training");
  g().g.g_stage = 2;  // another next customer
  agree("at a later stage");
}

TEST(ScreenView, ShowsEachInstancesBoxAndFrameHoweverItIsAskedFor) {
  test::FloorGame t;
  t.hire({0, 5});
  ASSERT_TRUE(t.seat_everyone());
  // The pointers stay good because no frame runs and nothing is destroyed until the test ends.
  std::vector<const Instance*> workers;
  t.world().each<worker>([&](worker& w) { workers.push_back(&w); });
  ASSERT_EQ(workers.size(), 2u);
  // The box is compared just for an instance that has one: when bbox returns false there is
  // nothing in it worth comparing.
  auto matches = [](const Seen& s, const Instance& i) {
    BBox box{};
    const bool pressable = i.bbox(box);
    return s.id == i.id && s.object == i.object_name() && s.pressable == pressable &&
           s.frame == i.frame_drawn() &&
           (!pressable || (s.box.left == box.left && s.box.top == box.top && s.box.right == box.right &&
                           s.box.bottom == box.bottom)) &&
           s.x == i.x && s.y == i.y;
  };
  {
    // Each block makes a view of its own, so that a different question is the first one put to it:
    // here by name, below the whole list.
    const ScreenView v(t.world());
    const Seen* first = v.first("worker");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->pressable);
    EXPECT_TRUE(matches(*first, *workers[0]));
    const std::vector<const Seen*> every = v.every("worker");
    ASSERT_EQ(every.size(), 2u);
    // Both ways of asking lead to the same entry, not to two copies of it.
    EXPECT_EQ(every[0], first);
    EXPECT_TRUE(matches(*every[1], *workers[1])) << "the second one, asked for second";
  }
  {
    const ScreenView v(t.world());
    // The view lists the instances in the same order as the world, so they can be compared by
    // position.
    const std::vector<Instance*> live = t.world().live();
    ASSERT_EQ(v.all().size(), live.size());
    for (std::size_t k = 0; k < live.size(); ++k) EXPECT_TRUE(matches(v.all()[k], *live[k])) << k;
  }
  // With false the view is made without looking, so it is empty although the world is not.
  EXPECT_TRUE(ScreenView(t.world(), false).all().empty());
}

// A look finds every type on screen by its name and none that is not there (names of the same
// length and letters among them), and a look taken again sees the screen as it is then.
TEST(ScreenView, FindsWhatIsOnScreenAndNothingElseLookAfterLook) {
  test::FloorGame t;
  t.hire({0});
  ASSERT_TRUE(t.seat_everyone());
  ScreenView v(t.world());
  for (const Seen& s : v.all()) {
    // first gives the earliest instance of a type, which need not be s itself when there are
    // several, so the names are compared and not the addresses.
    ASSERT_NE(v.first(s.object), nullptr) << s.object;
    EXPECT_EQ(v.first(s.object)->object, s.object);
  }
  // The first two have the length and the letters of "worker", the next two are one letter short
  // and one too long. A search by length, by prefix or by a weak hash alone would find them.
  for (std::string_view absent : {"workre", "wroker", "worke", "workers", "", "camp_success", "red_cross"}) {
    EXPECT_EQ(v.first(absent), nullptr) << absent;
    EXPECT_TRUE(v.every(absent).empty()) << absent;
  }
  EXPECT_EQ(v.every("worker").size(), 1u);
  // The worker is destroyed after the view looked, so the view has to be told to look again before
  // it is asked.
  t.world().destroy_all<worker>();
  v.look_again(t.world());
  EXPECT_EQ(v.first("worker"), nullptr) << "gone since the last look";
  EXPECT_EQ(v.all().size(), t.world().live().size());
  // Looking again with false has to empty a view that was full, or entries of the last look would
  // stay behind.
  v.look_again(t.world(), false);
  EXPECT_FALSE(v.looked());
  EXPECT_EQ(v.first("desk"), nullptr);
}
}  // namespace
}  // namespace cf::autoplay

// A whole first year played through the same input path as a person: the script in
// tests/fixtures/campaign_loop.txt, replayed frame by frame with the state checked at each stage,
// and once more through the real runner.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/script.h"
#include "calendar/campaign.h"
#include "calendar/outcome_screens.h"
#include "model/company.h"
#include "support/floor_fixture.h"
#include "support/shell.h"
#include "ui/widgets.h"

namespace cf {
namespace {

// Both tests play with this seed. The frame numbers they stop at belong to the script played with
// it, so a change here moves the moments at which campaigns end and screens open.
constexpr std::uint64_t kSeed = 5;

// Tells whether a live instance of that object exists, not whether it is drawn.
bool on_screen(const World& w, std::string_view object) {
  for (const Instance* i : w.live())
    if (i->object_name() == object) return true;
  return false;
}

class Replay {
 public:
  Replay() : t_(kSeed, true, true) {
    std::ifstream f(CALLFLOOR_FIXTURES "/campaign_loop.txt");
    script_ = parse_script(f);
  }
  bool ok() const { return script_.ok(); }
  test::TestGame& t() { return t_; }
  // Plays up to and including frame `last`.
  void play_to(long long last) {
    // frame_count() is the number of frames already run, so with 2 behind it the loop feeds the
    // events of frame 3 and then runs that frame. Asking for a frame already reached does nothing.
    while (t_.world().frame_count() < last) {
      const long long f = t_.world().frame_count() + 1;
      // Relies on the parser's frame order. The match is exact, so an event whose frame had passed
      // would stay at the front and hold back those after it.
      while (next_ < script_.events.size() && script_.events[next_].frame == f) {
        const ScriptEvent& e = script_.events[next_++];
        if (e.kind == ScriptEvent::Kind::click)
          t_.press(e.x, e.y);
        else
          t_.key(e.code);
      }
      t_.run(1);
    }
  }

 private:
  test::TestGame t_;
  ScriptResult script_;
  std::size_t next_ = 0;
};

TEST(CampaignLoop, AFirstYearPlayedThroughTheScreens) {
  Replay r;
  ASSERT_TRUE(r.ok());
  Game& g = r.t().game();
  World& w = r.t().world();
  EXPECT_TRUE(on_screen(w, "title_screen"));

  // Hired by Friends and at work on the campaign in view.
  r.play_to(30);
  EXPECT_FALSE(on_screen(w, "title_screen"));
  ASSERT_TRUE(slot_filled(g.ga_staff, 0));
  // Seat 0 of the staff table holds the number of the agent's row in the worker table, where
  // status and fee are kept.
  const int row = static_cast<int>(g.ga_staff.num(0, staff::roster_row));
  EXPECT_EQ(g.ga_worker.num(row, staff::status), roster::status_hired);
  // What has left the starting 500, that is 50 and the agent's fee, must also stand in the yearly
  // report's misc figure.
  EXPECT_EQ(g.money(), 500 - 50 - g.ga_worker.num(row, staff::fee));
  EXPECT_EQ(g.ga_yr_report.num(yr_report::misc), 50 + g.ga_worker.num(row, staff::fee));
  ASSERT_TRUE(g.running.active());
  // Kept now because the running campaign is gone by the time its bonus is looked up.
  const int taken = g.running.row();
  EXPECT_EQ(g.ga_camp.num(taken, camp::available), 0);
  r.play_to(120);
  EXPECT_EQ(w.count<worker>(), 1);
  EXPECT_EQ(w.first<worker>()->state, kWorking);

  // The campaign has ended: its outcome screen holds the pause and shows its OK button.
  r.play_to(5496);
  EXPECT_FALSE(g.running.active());
  EXPECT_TRUE(outcome_screen_open(g));
  EXPECT_TRUE(on_screen(w, "camp_ok"));
  EXPECT_EQ(g.g.g_pause, 1);
  EXPECT_EQ(w.count<cx>(), 0) << "the screen ended the call in progress";
  const double money_before_ok = g.money();
  // Read while the outcome screen is still up, since closing it removes the evidence. The OK
  // pressed before frame 5499 pays the bonus, and a lost campaign pays nothing.
  const bool won = on_screen(w, "camp_success");
  r.play_to(5499);
  EXPECT_FALSE(outcome_screen_open(g));
  EXPECT_EQ(g.money(), money_before_ok + (won ? g.ga_camp.num(taken, camp::bonus) : 0));
  if (!won) {
    EXPECT_EQ(g.g.g_pause, 0);
  }

  // The first yearly report opens at the change into April 2000 and closes with its cross.
  r.play_to(14470);
  EXPECT_TRUE(on_screen(w, "yearly_report"));
  EXPECT_EQ(g.calendar.reportTimer, -1);
  EXPECT_EQ(g.calendar.month, 4);
  EXPECT_EQ(g.calendar.year, 2000);
  EXPECT_EQ(g.ga_yr_report.num(yr_report::rent), 1200);
  r.play_to(14563);
  EXPECT_FALSE(on_screen(w, "yearly_report"));
  EXPECT_EQ(g.calendar.reportTimer, 12);
  // Closing the report clears its first five figures, so the next year is counted from zero.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.ga_yr_report.num(i), 0) << i;
  EXPECT_EQ(g.g.g_pause, 0);
  r.play_to(14600);
  EXPECT_EQ(w.count<worker>(), 1) << "and the agent works on";
}

TEST(CampaignLoop, TheRealRunnerPlaysTheSameYear) {
  // The process number keeps runs at the same time apart, and the folder is emptied first in case
  // an earlier one left files.
  const auto dir =
      std::filesystem::temp_directory_path() / ("callfloor-campaign-loop-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const test::Outcome r = test::shell(
      "cd '" + dir.string() + "' && '" CALLFLOOR_BINARY "' --headless --frames 14600 --seed " +
      std::to_string(kSeed) + " --script '" CALLFLOOR_FIXTURES "/campaign_loop.txt' --dump d.json");
  ASSERT_EQ(r.code, 0) << r.output;
  const auto d = nlohmann::json::parse(test::slurp(dir / "d.json"));
  EXPECT_TRUE(std::filesystem::exists(dir / "Save.ini")) << "saved at every month change";
  // The dump is already in memory, so the folder can go before the checks that may fail.
  std::filesystem::remove_all(dir);
  EXPECT_EQ(d["globals"]["g_pause"], 0);
  // Without this flag the loop would pass on a dump that holds no campaign instance at all.
  bool clock_seen = false;
  for (const auto& i : d["instances"]) {
    EXPECT_NE(i["object"], "yearly_report");
    if (i["object"] == "campaign") {
      clock_seen = true;
      EXPECT_EQ(i["fields"]["reportTimer"], 12);
      EXPECT_EQ(i["fields"]["year"], 2000);
    }
  }
  EXPECT_TRUE(clock_seen);
  // A name in the first cell of seat 0 shows that the agent hired at the start is still employed.
  EXPECT_NE(d["tables"]["ga_staff"][0][0], "");
}

}  // namespace
}  // namespace cf

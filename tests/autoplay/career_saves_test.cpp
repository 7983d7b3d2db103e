// Whatever state a career leaves the company in, the save the game writes loads again: the save of
// every month of careers of both playing styles, and the save of a quit each time the screen on top
// changes (in the middle of an interview, of a training, of the chooser, over the floor), the game
// going on after it as a player's next session would.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "autoplay/autoplay.h"
#include "autoplay/bot.h"
#include "autoplay/record.h"
#include "autoplay/strategy.h"
#include "game/quit.h"
#include "model/game.h"
#include "persist/save_file.h"
#include "support/test_game.h"
#include "ui/widgets.h"

namespace cf::autoplay {
namespace {

struct CareerSaves {
  int month_saves = 0, quit_saves = 0;
  std::optional<std::string> refused;  // the first save refused, with where it was made
};

CareerSaves play_and_load_every_save(std::uint64_t seed, Strategy strategy, int years) {
  test::TestGame t(seed, true, /*with_title=*/true);
  Game& g = t.game();
  t.world().storage().set_skip_fsync(true);  // the folder goes with the test: no need to wait for the disk
  GameRecord record;
  Bot bot(strategy, record);
  CareerSaves out;
  long long saves = g.saves_written;
  std::string top;
  std::set<std::string> quit_over;
  const auto judge = [&](const char* which) {
    if (out.refused) return;
    if (const std::optional<std::string> why = why_not_loadable(g))
      out.refused = std::string(which) + " at frame " + std::to_string(g.world.frame_count()) + " over " +
                    top + ": " + *why;
  };
  const long long most = static_cast<long long>(years) * kMostFramesPerYear;
  for (long long f = 0; f < most && static_cast<int>(record.years.size()) < years && !out.refused; ++f) {
    bot.before_frame(g);
    t.world().frame(false);
    t.audio().forget_played();
    bot.after_frame(g);
    if (g.saves_written != saves) {
      ++out.month_saves;
      judge("the month's save");
    }
    const std::vector<const Instance*> up = screens_up(g);
    const std::string now = up.empty() ? "the floor" : std::string(up.front()->object_name());
    // Once a month over each screen that comes up, and over the floor.
    if (now != top) {
      top = now;
      if (quit_over.insert(now + " " + std::to_string(out.month_saves)).second &&
          save_on_quit(g) == QuitSave::saved) {
        ++out.quit_saves;
        judge("a quit's save");
      }
    }
    saves = g.saves_written;
  }
  g.world.end_run();
  return out;
}

void expect_every_save_loads(Strategy strategy) {
  constexpr int kYears = 6;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(std::string(strategy_name(strategy)) + " seed " + std::to_string(seed));
    const CareerSaves s = play_and_load_every_save(seed, strategy, kYears);
    EXPECT_FALSE(s.refused) << *s.refused;
    EXPECT_GE(s.month_saves, kYears * 12) << "a save every month";
    EXPECT_GT(s.quit_saves, 2 * kYears * 12) << "quits over the floor and the screens, month by month";
  }
}

TEST(CareerSaves, EverySaveOfACarefulCareerLoads) { expect_every_save_loads(Strategy::careful); }
TEST(CareerSaves, EverySaveOfAGreedyCareerLoads) { expect_every_save_loads(Strategy::greedy); }

}  // namespace
}  // namespace cf::autoplay

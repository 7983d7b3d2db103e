#pragma once
// The player bot. Before each frame it looks at the screen, the way the state dump shows it, and
// now and then presses an instance there, through the world's input queue, as a person at the
// mouse would: the MENU button, an entry, a method, an applicant's HIRE, a campaign's take, a
// close cross. It never writes a table or a global. A few frames pass between two presses.
// After each frame it notes what happened for the report.

#include <optional>
#include <string_view>

#include "autoplay/record.h"
#include "autoplay/screen_view.h"
#include "autoplay/strategy.h"
#include "model/calendar_time.h"

namespace cf::autoplay {

// Frames between two presses, and between two looks at a quiet floor.
inline constexpr int kPressGap = 6;
inline constexpr int kLookGap = 30;
// After a visit to the interviews that hired nobody, the next one waits a month, and each
// further visit in vain twice as long as the last, up to a year.
inline constexpr long long kHireRetryFrames = kFramesAMonth;
inline constexpr long long kHireRetryMost = kMonthsAYear * kHireRetryFrames;
// Frames on a paused screen the bot cannot read before it counts itself stuck.
inline constexpr int kStuckFrames = 1200;

class Bot {
 public:
  Bot(Strategy strategy, GameRecord& record);
  // Between after_frame and the next before_frame the game is left as it is: the look at the end
  // of a frame serves the start of the next one.

  void before_frame(Game& g);
  void after_frame(const Game& g);

 private:
  enum class Goal { none, campaign, hire, fire, train, move };
  struct Intent {
    Goal goal = Goal::none;
    int method = -1, slot = -1, plan = -1, office = -1;
    bool entered = false;  // its menu entry has been pressed
    bool bought = false;   // the training has been bought
    int presses = 0;       // presses on its screens, to give up on a flow that goes nowhere
    bool hired = false;
  };

  void press(Game& g, const Seen& s);
  void press_at(Game& g, double x, double y);
  bool handle_modal(Game& g, const ScreenView& v);
  void handle_methods(Game& g, const ScreenView& v, const Seen& screen);
  void handle_interviews(Game& g, const ScreenView& v, const Seen& screen);
  void handle_chooser(Game& g, const ScreenView& v, const Seen& screen);
  void handle_staff(Game& g, const ScreenView& v, const Seen& screen);
  void handle_training(Game& g, const ScreenView& v, const Seen& screen);
  void handle_offices(Game& g, const ScreenView& v, const Seen& screen);
  bool page_right(Game& g, const ScreenView& v, const Seen& screen);
  void press_paged_option(Game& g, const ScreenView& v, const Seen& screen, int index,
                          std::string_view button);
  bool close(Game& g, const ScreenView& v);
  void decide(Game& g, const ScreenView& v);
  bool floor_quiet(const Game& g, const ScreenView& v) const;
  void observe(const Game& g, const ScreenView& v);
  // A look at the screen now: the one taken after the last frame, when nothing has run since.
  const ScreenView& look(const Game& g);
  void retake(const World& world, bool look);  // a new look, in the last one's storage

  Strategy strategy_;
  GameRecord& record_;
  Intent intent_;
  int wait_ = 0;
  int stuck_ = 0;
  long long next_hire_frame_ = 0;
  long long hire_retry_ = kHireRetryFrames;
  int last_seen_success_ = kNoInstance, last_seen_fail_ = kNoInstance, last_seen_report_ = kNoInstance;
  int won_ = 0, lost_ = 0;
  double sales_at_year_ = 0, complaints_at_year_ = 0;
  bool report_up_ = false;  // the last report seen is still up
  double last_month_ = -1, last_year_ = -1;
  bool alone_below_floor_ = false;
  CallOddsMemo odds_;
  std::optional<ScreenView> look_;  // the last look at the screen
  long long look_frame_ = -1;  // the frame it was taken after (-1: it saw nothing)  // the odds it has worked
                               // out, for the offers and agents it weighs again
};

}  // namespace cf::autoplay

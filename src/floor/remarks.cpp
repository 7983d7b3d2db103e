/*
 * Turns an agent's mood, name and last call into a line of speech. Level and character are read
 * from the staff slot at the moment of speaking, the text functions pick the line from them, and
 * it is shown at the slot's own speech speed. A character of 0 or more overrides the ordinary
 * text. Greeting and goodbye give way to any text already showing, while the other remarks hang on
 * a one-in-three draw.
 */
#include "floor/remarks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/remarks.h"
#include "floor/bubble.h"
#include "floor/worker.h"
#include "model/game.h"
#include "model/staff.h"

namespace cf {

namespace {
constexpr std::array<std::string_view, 4> kSpecialNames{"ViViS", "Xxrstvilt~tchk", "Jackie", "Penny"};
constexpr int kChance = 2;          // a remark shows when a draw of 0..2 gives 0
constexpr double kSpeakAbove = 30;  // the speech routine's point above the agent
constexpr int kCoinLevel = 6;       // the hang-up text the lower moods sometimes borrow

// Any value but 0, 1 or 2 gets the last line, -1 included, so callers test special >= 0 first.
std::string_view special_line(const SpecialLines& s, int special) {
  switch (special) {
    case 0:
      return s.vivis;
    case 1:
      return s.alien;
    case 2:
      return s.jackie;
    default:
      return s.penny;
  }
}

int clamp_level(int level) { return std::clamp(level, 0, kMoodLevels - 1); }

double speech_speed(const Game& g, const worker& w) { return g.ga_staff.num(w.slot(), staff::speech_speed); }
int level_of(const Game& g, const worker& w) {
  return mood_level(g.ga_staff.num(w.slot(), staff::mood), g.ga_staff.num(w.slot(), staff::mood_max));
}
int special_of(const Game& g, const worker& w) {
  return special_character(g.ga_staff.text(w.slot(), staff::name));
}
}  // namespace

// The index found here is the case number in special_line, so table and switch must keep the same
// order. The match is exact, case included.
int special_character(const std::string& name) {
  for (std::size_t i = 0; i < kSpecialNames.size(); ++i)
    if (name == kSpecialNames[i]) return static_cast<int>(i);
  return -1;
}

// Tenths of the full bar, rounded down: a mood of 7 out of 20 gives 3.5, so level 3. The clamp
// catches a negative mood and a full bar, which gives 10. A maximum of 0 or less returns before
// the division.
int mood_level(double mood, double mood_max) {
  if (mood_max <= 0) return 0;
  return clamp_level(static_cast<int>(std::floor(mood * 10 / mood_max)));
}

int greeting_count(int level) {
  return static_cast<int>(greetings()[static_cast<std::size_t>(clamp_level(level))].ordinary.size());
}

std::string_view greeting_text(int level, int special, int pick) {
  const GreetingLevel& l = greetings()[static_cast<std::size_t>(clamp_level(level))];
  if (special >= 0) return special_line(l.special, special);
  // This has to come before the clamp below, whose upper bound would be -1 for an empty list.
  if (l.ordinary.empty()) return "";
  return l.ordinary[static_cast<std::size_t>(std::clamp(pick, 0, static_cast<int>(l.ordinary.size()) - 1))];
}

std::string_view sale_text(int level, int special) {
  const RemarkLevel& l = sale_remarks()[static_cast<std::size_t>(clamp_level(level))];
  return special >= 0 ? special_line(l.special, special) : l.ordinary;
}

std::string_view hangup_text(int level, int special, int coin) {
  level = clamp_level(level);
  const RemarkLevel& own = hangup_remarks()[static_cast<std::size_t>(level)];
  if (special >= 0) return special_line(own.special, special);
  if (level < kCoinLevel && coin == 1) return hangup_remarks()[kCoinLevel].ordinary;
  return own.ordinary;
}

std::string_view complaint_text(int draw, int special) {
  if (special >= 0) return special_line(kComplaintSpecial, special);
  return kComplaintRemarks[static_cast<std::size_t>(std::clamp(draw, 0, 9))];
}

void greet(Game& g, worker& w) {
  if (g.world.exists<text>()) return;  // lost while anyone else is talking
  const int level = level_of(g, w);
  const int special = special_of(g, w);
  const int pick = special >= 0 ? 0 : g.rng().irandom_range(0, greeting_count(level) - 1);
  say(g, w, greeting_text(level, special, pick), speech_speed(g, w), w.x, w.y - kSpeakAbove);
}

void after_call_remark(Game& g, worker& w) {
  if (g.rng().irandom_range(0, kChance) != 0) return;
  const int level = level_of(g, w);
  const int special = special_of(g, w);
  std::string_view line;
  if (w.speak == 1) {
    line = sale_text(level, special);
  } else {
    // The coin is drawn only where hangup_text would look at it, so other cases use up no random
    // number.
    const int coin = special < 0 && level < kCoinLevel ? g.rng().irandom_range(0, 1) : 0;
    line = hangup_text(level, special, coin);
  }
  make_bubble(g, w, line, speech_speed(g, w));
}

void complaint_remark(Game& g, worker& w) {
  if (g.rng().irandom_range(0, kChance) != 0) return;
  const int draw = g.rng().irandom_range(0, 9);
  make_bubble(g, w, complaint_text(draw, special_of(g, w)), speech_speed(g, w));
}

void goodbye(Game& g, worker& w) {
  // The flag drops only after the goodbye is spoken; an agent that finds someone else talking
  // leaves in silence.
  if (w.speakAllowed != 1 || g.world.exists<text>()) return;
  say(g, w, kGoodbye, speech_speed(g, w), w.x, w.y - kSpeakAbove);
  w.speakAllowed = 0;
}

}  // namespace cf

#pragma once
// What the agents say, by mood level 0 (miserable) to 10 (on top of the world). The four special
// characters have a line of their own in every table.

#include <array>
#include <span>
#include <string_view>

namespace cf {

inline constexpr int kMoodLevels = 11;

// One line per special character, in roster order: "ViViS", "Xxrstvilt~tchk", "Jackie", "Penny".
struct SpecialLines {
  std::string_view vivis, alien, jackie, penny;
};

struct GreetingLevel {
  std::span<const std::string_view> ordinary;  // 5 at every level, 9 at level 5, 4 at level 2
  SpecialLines special;
};

struct RemarkLevel {
  std::string_view ordinary;
  SpecialLines special;
};

// Indexed by mood level.
const std::array<GreetingLevel, kMoodLevels>& greetings();
const std::array<RemarkLevel, kMoodLevels>& sale_remarks();
const std::array<RemarkLevel, kMoodLevels>& hangup_remarks();

inline constexpr std::array<std::string_view, 10> kComplaintRemarks{
    "Boss, this customer wants to talk to you...",
    "He told me to get a better job...",
    "He said we're all scammers...",
    "There's no need to swear at me...",
    "We're being reported to OnCom.",
    "I wanna cry now",
    "HAHAHA... that was funny.",
    "I hope I don't lose my job!",
    "Ugh... I'm so demotivated now.",
    "Did they hang up yet?",
};
inline constexpr SpecialLines kComplaintSpecial{"TARGET ACQUIRED", "Next abduction victim found",
                                                "A quick temper will make a fool of you.",
                                                "Better lock your door tonight~!"};
inline constexpr std::string_view kGoodbye = "I'm off...";

}  // namespace cf

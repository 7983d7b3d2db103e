/*
 * Checks the wording of the remarks that depend on mood: how many greetings each level has, and
 * the length, characters and line breaks of each text. One helper flattens the greeting, sale and
 * hang-up tables into a single list, noting for each text its level and whether the robot speaks
 * it, because those two decide which rules apply. The tests on greeting counts and on repeats read
 * the greeting table directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/remarks.h"

namespace cf {
namespace {

// One mood-table text with where it comes from, for the messages.
struct Line {
  // Built for the failure messages, such as "sale level 3 Penny".
  std::string where;
  int level;
  bool vivis;
  // A view into the remark tables, not a copy, so the tables must outlive the list.
  std::string_view text;
};

// Each level adds its ordinary greetings and one ordinary sale and hang-up remark, plus four
// special lines for each of the three tables. With five greetings that makes 5 + 4 + 5 + 5 = 19
// texts.
std::vector<Line> every_line() {
  std::vector<Line> out;
  const auto add_special = [&](const std::string& table, int level, const SpecialLines& s) {
    const std::string at = table + " level " + std::to_string(level);
    out.push_back({at + " ViViS", level, true, s.vivis});
    out.push_back({at + " alien", level, false, s.alien});
    out.push_back({at + " Jackie", level, false, s.jackie});
    out.push_back({at + " Penny", level, false, s.penny});
  };
  for (int l = 0; l < kMoodLevels; ++l) {
    const auto i = static_cast<std::size_t>(l);
    for (std::string_view g : greetings()[i].ordinary)
      out.push_back({"greeting level " + std::to_string(l), l, false, g});
    add_special("greeting", l, greetings()[i].special);
    out.push_back({"sale level " + std::to_string(l), l, false, sale_remarks()[i].ordinary});
    add_special("sale", l, sale_remarks()[i].special);
    out.push_back({"hang-up level " + std::to_string(l), l, false, hangup_remarks()[i].ordinary});
    add_special("hang-up", l, hangup_remarks()[i].special);
  }
  return out;
}

TEST(Remarks, GreetingListsHaveFiveAtEveryLevelButNineAtFiveAndFourAtTwo) {
  for (int l = 0; l < kMoodLevels; ++l) {
    // The exceptions are tested first: level 5 gives 9, level 2 gives 4, the others 5.
    const std::size_t expected = l == 5 ? 9 : l == 2 ? 4 : 5;
    EXPECT_EQ(greetings()[static_cast<std::size_t>(l)].ordinary.size(), expected) << "level " << l;
  }
}

TEST(Remarks, EveryTextIsOneShortPrintableLineInItsSpeakersVoice) {
  for (const Line& line : every_line()) {
    SCOPED_TRACE(line.where + ": \"" + std::string(line.text) + "\"");
    EXPECT_FALSE(line.text.empty());
    // The length includes a '#', so a text of two lines has 60 characters for both together.
    EXPECT_LE(line.text.size(), 60u);
    EXPECT_TRUE(std::all_of(line.text.begin(), line.text.end(), [](char c) { return c >= 32 && c <= 126; }));
    // Only the robot's two lowest moods break onto a second line, and both halves say something.
    const bool breaks = line.vivis && line.level <= 1;
    // Exactly one break where one is allowed, and none elsewhere.
    EXPECT_EQ(std::count(line.text.begin(), line.text.end(), '#'), breaks ? 1 : 0);
    // A '#' at either end would leave one of the two lines empty.
    EXPECT_TRUE(!breaks || (line.text.front() != '#' && line.text.back() != '#'));
    // The robot speaks in capitals; digits, spaces and signs pass, since only a to z are refused.
    EXPECT_TRUE(!line.vivis || std::none_of(line.text.begin(), line.text.end(),
                                            [](char c) { return c >= 'a' && c <= 'z'; }));
  }
}

TEST(Remarks, NoTwoOrdinaryGreetingsAlikeWithinALevel) {
  for (int l = 0; l < kMoodLevels; ++l) {
    const auto& ordinary = greetings()[static_cast<std::size_t>(l)].ordinary;
    // Views compare by their characters, so equal texts stored in different places still count as
    // one. The set is made anew for each level, so a greeting may return at another mood.
    const std::set<std::string_view> distinct(ordinary.begin(), ordinary.end());
    EXPECT_EQ(distinct.size(), ordinary.size()) << "level " << l;
  }
}

}  // namespace
}  // namespace cf

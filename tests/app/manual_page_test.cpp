// The manual page as man shows it: every option --help lists, with its value's name, every key and
// every file, and nothing --help keeps out of view.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/options.h"
#include "support/shell.h"

namespace cf {
namespace {

// The page as plain text (man leaves out the bold and the underlining in a pipe), wide enough
// that no option line is broken.
std::string rendered_manual() {
  return test::shell("LC_ALL=C MANWIDTH=200 man -l '" CALLFLOOR_MANUAL "'").output;
}

TEST(ManualPage, ShowsEveryOptionOfTheHelpEveryKeyAndEveryFile) {
  const std::string page = rendered_manual();
  ASSERT_NE(page.find("callfloor - found a telesales company"), std::string::npos) << page;
  const std::string help = test::shell("'" CALLFLOOR_BINARY "' --help").output;
  // Each option line of --help ("  --scale N   Window scale, ...") starts with the option and its
  // value's name; the page has the same.
  std::istringstream lines(help);
  int options = 0;
  for (std::string l; std::getline(lines, l);) {
    if (!l.starts_with("  -")) continue;
    const std::string term = l.substr(2, l.find("  ", 2) - 2);
    std::string in_page = term;
    if (const auto comma = in_page.find(','); comma != std::string::npos) in_page.insert(comma + 1, " ");
    EXPECT_NE(page.find(in_page), std::string::npos) << term;
    ++options;
  }
  EXPECT_GT(options, 20) << help;
  for (const TermRow& r : kKeyRows) EXPECT_NE(page.find(std::string(r.term)), std::string::npos) << r.term;
  for (const TermRow& r : kFileRows) EXPECT_NE(page.find(std::string(r.term)), std::string::npos) << r.term;
  for (const char* section : {"\nOPTIONS\n", "\nKEYS\n", "\nFILES\n", "\nEXIT STATUS\n", "\nCOPYRIGHT\n"})
    EXPECT_NE(page.find(section), std::string::npos) << section;
  EXPECT_EQ(page.find("ad-id"), std::string::npos)
      << "the page keeps the advertising identifier out, as --help does";
}

}  // namespace
}  // namespace cf

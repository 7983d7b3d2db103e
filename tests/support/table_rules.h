#pragma once
// The rules a built table keeps, each by name. A test of a table checks that the built one breaks
// none of them, and that each rule catches a table plausibly mistyped: a test that a wrong table
// also passes proves nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/table.h"

namespace cf::test {

// The names of the rules broken, gathered as they are checked.
class RulesBroken {
 public:
  void rule(const std::string& name, bool kept) {
    if (!kept && std::find(broken_.begin(), broken_.end(), name) == broken_.end()) broken_.push_back(name);
  }
  std::vector<std::string> names() && { return std::move(broken_); }

 private:
  std::vector<std::string> broken_;
};

// A table mistyped as it plausibly could be, and the rule that must catch it.
struct TableFault {
  std::string what;
  std::function<void(Table&)> make;
  std::string breaks;
};

using TableRules = std::function<std::vector<std::string>(const Table&)>;

inline void expect_keeps_every_rule(const Table& built, const TableRules& rules_broken) {
  EXPECT_EQ(rules_broken(built), std::vector<std::string>{}) << built.name();
}

inline void expect_each_fault_caught(const Table& built, const std::vector<TableFault>& faults,
                                     const TableRules& rules_broken) {
  for (const TableFault& f : faults) {
    Table wrong = built;
    f.make(wrong);
    const std::vector<std::string> broken = rules_broken(wrong);
    EXPECT_NE(std::find(broken.begin(), broken.end(), f.breaks), broken.end())
        << f.what << ": should break \"" << f.breaks << "\"";
  }
}

}  // namespace cf::test

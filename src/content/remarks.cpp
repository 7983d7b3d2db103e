#include "content/remarks.h"

namespace cf {

namespace {
// The remark tables are still to be written; every level says the same few words until then.
constexpr std::array<std::string_view, 9> kHello{"Hello!", "Hello!", "Hello!", "Hello!", "Hello!",
                                                 "Hello!", "Hello!", "Hello!", "Hello!"};
constexpr SpecialLines kSame{"HELLO", "Greetings", "Good day", "Hiya~!"};
}  // namespace

const std::array<GreetingLevel, kMoodLevels>& greetings() {
  static const std::array<GreetingLevel, kMoodLevels> kTable = [] {
    std::array<GreetingLevel, kMoodLevels> t{};
    for (int l = 0; l < kMoodLevels; ++l) {
      const std::size_t n = l == 5 ? 9 : l == 2 ? 4 : 5;
      t[static_cast<std::size_t>(l)] = GreetingLevel{std::span<const std::string_view>(kHello.data(), n), kSame};
    }
    return t;
  }();
  return kTable;
}

const std::array<RemarkLevel, kMoodLevels>& sale_remarks() {
  static const std::array<RemarkLevel, kMoodLevels> kTable = [] {
    std::array<RemarkLevel, kMoodLevels> t{};
    t.fill(RemarkLevel{"Sold!", kSame});
    return t;
  }();
  return kTable;
}

const std::array<RemarkLevel, kMoodLevels>& hangup_remarks() {
  static const std::array<RemarkLevel, kMoodLevels> kTable = [] {
    std::array<RemarkLevel, kMoodLevels> t{};
    t.fill(RemarkLevel{"They hung up.", kSame});
    return t;
  }();
  return kTable;
}

}  // namespace cf

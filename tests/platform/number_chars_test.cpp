// The page's way of writing and reading numbers (printf's %e and strtod behind a recogniser of
// from_chars' texts) against the standard library's to_chars and from_chars: the saves and the
// drawn figures must come out the same on both.

#include "platform/number_chars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/random.h"

namespace cf {
namespace {

// Gives the reference text the other writer is measured against. Called without a format, to_chars
// picks the shortest digits that read back to the same double and the shorter of plain and
// exponent form, plain on a tie. It writes no terminating zero, so the string is built from the
// range up to r.ptr.
std::string standard_text(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Shared by the writing test and the read-back test. NaN must stay out, because the read-back test
// compares with == and a NaN never equals itself; the infinities do compare equal.
std::vector<double> awkward_numbers() {
  std::vector<double> out = {0.0,
                             -0.0,
                             1,
                             -1,
                             0.1,
                             0.5,
                             100000,
                             123456,
                             1e21,
                             1e22,
                             1e-7,
                             0.000123,
                             2.5,
                             7.5,
                             1234567.125,
                             -987654321.5,
                             1.0 / 3,
                             2.0 / 3,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::epsilon(),
                             9007199254740993.0,
                             5e-324,
                             1e300,
                             std::ldexp(1.0, 60),
                             std::ldexp(1.0, -60),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
  // These cross the points where the shorter form changes: 10000 ties with 1e+04 and stays plain,
  // while 100000 is longer than 1e+05 and gives way to it.
  for (int e = -30; e <= 30; ++e) out.push_back(std::pow(10.0, e));
  // Quarters are exact in binary, so this runs from -250 to 249.75 with no rounding, passing
  // through 0 at i = 1000.
  for (int i = 0; i < 2000; ++i) out.push_back(i * 0.25 - 250);  // money and figures
  return out;
}

TEST(NumberChars, WritesEveryNumberAsToChars) {
  // Comparing texts rather than values also tells -0 from 0.
  for (double v : awkward_numbers()) EXPECT_EQ(format_double_by_printf(v), standard_text(v)) << v;
  // Doubles of every size and digit pattern, from their bits.
  Random r(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = r.next_u64();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    // The standard text of a NaN can carry a sign or further detail, so random NaNs are skipped
    // and the plain one is checked by itself below.
    if (std::isnan(v)) continue;
    // The seed is fixed, so a failure comes back on the next run, and the bits name the exact
    // double where a printed value could be rounded.
    ASSERT_EQ(format_double_by_printf(v), standard_text(v)) << bits;
  }
  EXPECT_EQ(format_double_by_printf(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(NumberChars, ReadsWhatFromCharsReadsAndStopsWhereItStops) {
  const std::vector<std::string> texts = {"0",
                                          "-0",
                                          "1",
                                          "-12.5",
                                          "3.",
                                          ".5",
                                          ".",
                                          "-",
                                          "+1",
                                          " 1",
                                          "1e",
                                          "1e+",
                                          "1e-3",
                                          "1E5",
                                          "1e5x",
                                          "0x1p3",
                                          "inf",
                                          "-Infinity",
                                          "infx",
                                          "nan",
                                          "NaN(abc)",
                                          "nan(",
                                          "nan(a b)",
                                          "1e400",
                                          "-1e400",
                                          "1e-400",
                                          "4.9e-324",
                                          "2.5e-324",
                                          "0.1",
                                          "123456789012345678901234567890",
                                          "1.7976931348623157e308",
                                          "12abc",
                                          "",
                                          "e5",
                                          "00012",
                                          "1.2.3",
                                          "7.5e+01",
                                          "100000000000000000000000"};
  for (const std::string& t : texts) {
    // Both start from the same marker, so a parser that writes to its result on failure shows up.
    double want = -42, got = -42;
    const auto a = std::from_chars(t.data(), t.data() + t.size(), want);
    const auto b = parse_double_by_strtod(t.data(), t.data() + t.size(), got);
    EXPECT_EQ(b.ec, a.ec) << '"' << t << '"';
    // The stopping place matters as much as the value: "1e" reads 1 and stops after one character,
    // "0x1p3" reads 0 and stops at the x, and "+1" and " 1" fail at offset 0 although bare strtod
    // would accept them.
    EXPECT_EQ(b.ptr - t.data(), a.ptr - t.data()) << '"' << t << '"';
    if (a.ec == std::errc() && !std::isnan(want)) {
      EXPECT_EQ(got, want) << '"' << t << '"';
      // -0 == 0 holds, so the sign needs its own check.
      EXPECT_EQ(std::signbit(got), std::signbit(want)) << '"' << t << '"';
    } else if (a.ec != std::errc()) {
      EXPECT_EQ(got, -42) << '"' << t << "\" is left as it was";
    }
  }
}

TEST(NumberChars, EveryWrittenNumberReadsBack) {
  for (double v : awkward_numbers()) {
    const std::string t = format_double_by_printf(v);
    double back = 0;
    const auto r = parse_double_by_strtod(t.data(), t.data() + t.size(), back);
    EXPECT_EQ(r.ec, std::errc()) << t;
    // Exact equality is fair because the shortest text still identifies one double: 1.0 / 3 is
    // written 0.3333333333333333 and reads back to the same bits.
    EXPECT_EQ(back, v) << t;
  }
}

}  // namespace
}  // namespace cf

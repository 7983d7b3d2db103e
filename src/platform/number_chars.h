#pragma once
// Numbers to text and back as std::to_chars and std::from_chars do for a double, on every
// platform. The page's standard library has them for whole numbers only; there the same texts
// are made and read here through the C library (printf's %e, strtod), which round correctly.

#include <charconv>
#include <string>

namespace cf {

// As std::from_chars(first, last, out) for a double (its general format: an optional minus,
// digits with an optional point and exponent, or inf, infinity, nan): the first character not
// read, and errc::invalid_argument (nothing read) or errc::result_out_of_range (out left alone).
std::from_chars_result parse_double(const char* first, const char* last, double& out);

// As std::to_chars(first, last, v) for a double: the fewest digits that read back as v, as
// plain digits or with an exponent, whichever is shorter (plain on a tie). The text, whole.
std::string format_double(double v);

// The C library's versions, whichever the platform: the desktop's tests hold them to the
// standard library's.
std::from_chars_result parse_double_by_strtod(const char* first, const char* last, double& out);
std::string format_double_by_printf(double v);

}  // namespace cf

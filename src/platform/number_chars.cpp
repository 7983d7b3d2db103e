#include "platform/number_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace cf {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether [p, last) starts with `word`, letters in any case.
bool starts_with_word(const char* p, const char* last, std::string_view word) {
  if (last - p < static_cast<std::ptrdiff_t>(word.size())) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = p[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

// The end of the longest number from_chars would read at `first`, or `first` for none.
const char* number_end(const char* first, const char* last) {
  const char* p = first;
  if (p < last && *p == '-') ++p;
  if (starts_with_word(p, last, "infinity")) return p + 8;
  if (starts_with_word(p, last, "inf")) return p + 3;
  if (starts_with_word(p, last, "nan")) {
    p += 3;
    // nan(chars): letters, digits and underscores in brackets; without the closing bracket the
    // brackets are not part of it.
    if (p < last && *p == '(') {
      const char* q = p + 1;
      while (q < last && (is_digit(*q) || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') || *q == '_'))
        ++q;
      if (q < last && *q == ')') return q + 1;
    }
    return p;
  }
  int digits = 0;
  while (p < last && is_digit(*p)) ++p, ++digits;
  if (p < last && *p == '.') {
    ++p;
    while (p < last && is_digit(*p)) ++p, ++digits;
  }
  if (digits == 0) return first;
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    if (q < last && is_digit(*q)) {
      while (q < last && is_digit(*q)) ++q;
      p = q;
    }
  }
  return p;
}

}  // namespace

std::from_chars_result parse_double_by_strtod(const char* first, const char* last, double& out) {
  const char* end = number_end(first, last);
  if (end == first) return {first, std::errc::invalid_argument};
  const std::string text(first, end);
  errno = 0;
  char* stop = nullptr;
  const double v = std::strtod(text.c_str(), &stop);
  // Too large, or too small to be anything but zero: from_chars calls both out of range.
  if (errno == ERANGE && (std::isinf(v) || v == 0)) return {end, std::errc::result_out_of_range};
  out = v;
  return {end, std::errc()};
}

std::string format_double_by_printf(double v) {
  if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  // The fewest significant digits that read back as v: printf rounds to the nearest at each count.
  char buf[40];
  int precision = 0;
  for (; precision < 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*e", precision, std::fabs(v));
    if (std::strtod(buf, nullptr) == std::fabs(v)) break;
  }
  // buf is "d.ddde+XX": its digits, and the power of ten of the first.
  std::string digits;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (is_digit(*p)) digits += *p;
  const int exponent = std::atoi(p + 1);
  const int n = static_cast<int>(digits.size());
  const std::string sign = v < 0 ? "-" : "";

  std::string scientific = sign + digits.substr(0, 1);
  if (n > 1) scientific += "." + digits.substr(1);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  scientific +=
      std::string("e") + (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);

  std::string plain = sign;
  if (exponent >= n - 1) {
    // A whole number: every written digit counts, so the closest text of that length is the
    // number's exact value, not its shortest digits padded with zeros.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(v));
    plain += whole;
  } else if (exponent >= 0) {
    plain += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
             digits.substr(static_cast<std::size_t>(exponent + 1));
  } else {
    plain += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return plain.size() <= scientific.size() ? plain : scientific;
}

std::string format_double(double v) {
#if defined(__EMSCRIPTEN__)
  return format_double_by_printf(v);
#else
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
#endif
}

std::from_chars_result parse_double(const char* first, const char* last, double& out) {
#if defined(__EMSCRIPTEN__)
  return parse_double_by_strtod(first, last, out);
#else
  return std::from_chars(first, last, out);
#endif
}

}  // namespace cf

#pragma once
// A short line of text built in place, for the texts drawn every frame (the top bar's date, a
// count of sales): no heap. What does not fit is left off.

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace cf {

template <std::size_t N>
class BasicShortText {
 public:
  BasicShortText& operator<<(std::string_view s) {
    const std::size_t n = s.size() < buf_.size() - size_ ? s.size() : buf_.size() - size_;
    s.copy(buf_.data() + size_, n);
    size_ += n;
    return *this;
  }
  BasicShortText& operator<<(long long v) {
    std::array<char, 24> digits{};
    const auto r = std::to_chars(digits.data(), digits.data() + digits.size(), v);
    return *this << std::string_view(digits.data(), static_cast<std::size_t>(r.ptr - digits.data()));
  }
  BasicShortText& operator<<(char c) { return *this << std::string_view(&c, 1); }
  void assign(std::string_view s) {
    size_ = 0;
    *this << s;
  }
  std::string_view view() const { return {buf_.data(), size_}; }
  void clear() { size_ = 0; }

 private:
  std::array<char, N> buf_{};
  std::size_t size_ = 0;
};

using ShortText = BasicShortText<96>;

}  // namespace cf

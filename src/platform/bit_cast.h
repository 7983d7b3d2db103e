#pragma once
// A bit_cast where the standard library lacks one (the page's): the compilers' own builtin,
// which the standard one is made of where it exists.

#include <type_traits>

namespace cf {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                std::is_trivially_copyable_v<From>);
  return __builtin_bit_cast(To, from);
}

}  // namespace cf

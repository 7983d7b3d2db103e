#pragma once
// Lets the registries look names up by string_view without making a std::string each time.

#include <cstddef>
#include <functional>
#include <string_view>

namespace cf {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace cf

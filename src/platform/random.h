#pragma once
// One seeded generator per game. The sequence is ours (xoshiro256**, seeded by splitmix64), so
// the same seed gives the same game on every compiler and library.

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace cf {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);

  std::uint64_t next_u64();
  // A whole number drawn uniformly from a to b, both included (either order).
  int irandom_range(int a, int b);
  // A real number drawn uniformly from [0, x).
  double random(double x);
  template <typename T>
  T choose(std::initializer_list<T> options) {
    const int n = static_cast<int>(options.size());
    return *(options.begin() + irandom_range(0, n - 1));
  }

 private:
  std::uint64_t s_[4] = {};
};

// Derived whole numbers round to nearest with exact halves to the even neighbour: 2.5 -> 2.
// std::nearbyint in the default rounding mode does exactly that.
inline double round_half_even(double v) { return std::nearbyint(v); }

}  // namespace cf

/*
 * Turns one seed into a repeatable sequence of draws. reseed() fills the four state words,
 * next_u64() advances them, and the ranged draws consume its output, so an added or dropped draw
 * changes the later ones.
 */
#include "platform/random.h"

namespace cf {

namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& s : s_) s = splitmix64(x);
}

std::uint64_t Random::next_u64() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::irandom_range(int a, int b) {
  if (a > b) std::swap(a, b);
  // Taken in 64 bits, since the full int range has 2^32 values.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  // For 1 to 6 the limit is 2^64 - 4, so the top four values are drawn again.
  std::uint64_t v = 0;
  do {
    v = next_u64();
  } while (v >= limit);
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(v % span));
}

double Random::random(double x) {
  // Keeps 53 bits, which a double holds exactly, so unit never rounds up to 1.
  const double unit = static_cast<double>(next_u64() >> 11) * 0x1.0p-53;  // [0, 1)
  return unit * x;
}

}  // namespace cf

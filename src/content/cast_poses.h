#pragma once
// The eight poses of every character, by the suffix of their sprite names (spr_ppl_NN_in, ...),
// in the order of the character list: walking in (its first frame is the portrait), walking out,
// seated idle, seated on the phone, celebrating a sale, sad, end of training, seated with aura.

#include <array>
#include <string>
#include <string_view>

namespace cf {

inline constexpr int kCastSize = 32;
inline constexpr std::array<std::string_view, 8> kPoseSuffixes{"in",   "out", "idle",  "phone",
                                                               "sale", "sad", "train", "aura"};

inline std::string cast_sprite_name(int row, std::string_view pose) {
  std::string n = "spr_ppl_";
  n += static_cast<char>('0' + row / 10);
  n += static_cast<char>('0' + row % 10);
  n += '_';
  n += pose;
  return n;
}

}  // namespace cf

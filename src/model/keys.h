#pragma once
// The key codes the game's own rules answer, as the scripts and the recordings write them.

namespace cf {

inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;  // Return and the keypad's Enter
inline constexpr int kKeyOne = 49;

}  // namespace cf

#pragma once
// The applicant roster ga_worker (32 characters, 37 columns: the agent record) and the
// controller's character list a_ppl that gives each row its name, biography and eight sprites.

#include <array>
#include <string>
#include <vector>

#include "platform/sprites.h"
#include "platform/table.h"

namespace cf {

namespace roster {
inline constexpr int kRows = 32;
inline constexpr int kLevels = 4;
inline constexpr int kRowsPerLevel = 8;
inline constexpr int status_free = 0;
inline constexpr int status_hired = 1;
inline constexpr int status_listed = 2;
}  // namespace roster

// One entry of the character list: name, biography, then the eight pose sprites in the order
// walking in, walking out, seated idle, on the phone, sale, sad, end of training, aura.
struct CharacterEntry {
  std::string name;
  std::string bio;
  std::array<int, 8> sprites{};
};

std::vector<CharacterEntry> build_character_list(const SpriteRegistry& sprites);
Table build_roster(const std::vector<CharacterEntry>& a_ppl);

// The hire fee: the sum of WOR, INT, PIT, CLO and NRG, times 5 x the level above level 0.
double roster_fee(double wor, double intro, double pitch, double close, double nrg, int level);

}  // namespace cf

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

// What every row is built with, and the extremes of the cast's own figures (roster.cpp checks
// them against its table): the save file's reader takes nothing a roster row or a slot filled from
// one could not hold.
inline constexpr int kMoodMax = 10;
inline constexpr int kStartMood = 5;
inline constexpr int kStepDelay = 30;  // frames, for each of the three steps of a call
inline constexpr int kLeastSkill = 2;  // of WOR, INT, PIT and CLO
inline constexpr int kMostSkill = 80;
inline constexpr int kLeastEnergy = 6;  // NRG, and so the energy maximum
inline constexpr int kMostEnergy = 30;
inline constexpr int kLeastRemarkGate = 6;
inline constexpr int kMostRemarkGate = 30;
inline constexpr double kLeastSpeech = 0.7;
inline constexpr double kMostSpeech = 1.2;
inline constexpr int kLeastFee = 50;
inline constexpr int kMostFee = 4710;
inline constexpr int kVoices = 2;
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

// The energy maximum row `row` is built with (its NRG); 0 for a row beyond the cast.
int roster_energy_max(int row);

}  // namespace cf

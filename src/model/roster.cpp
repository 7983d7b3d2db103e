/*
 * Holds the cast's ability figures and turns them into the applicant table. The figures are
 * checked at compile time against the limits in the header, so an edit to one that moves an
 * extreme does not build until the other agrees. At run time build_character_list gathers the
 * names, biographies and sprite numbers first, and build_roster then joins that list to the
 * figures. The row number is the only link between the two, so both must keep the same order.
 */
#include "model/roster.h"

#include "content/cast_poses.h"
#include "content/people.h"
#include "model/staff.h"

namespace cf {

namespace {

// The cast's abilities, by roster row: work rate, the three call skills, energy, and the speed at
// which their speech bubbles start typing.
struct Abilities {
  int wor, intro, pitch, close, nrg;
  double speech;
};
constexpr std::array<Abilities, roster::kRows> kAbilities{{
    {8, 20, 20, 20, 10, 1},  {12, 8, 16, 13, 7, 0.7}, {40, 6, 16, 4, 6, 1.2},  {20, 22, 10, 8, 11, 0.8},
    {15, 12, 4, 20, 12, 1},  {18, 18, 12, 18, 14, 1}, {24, 4, 2, 13, 7, 1},    {30, 20, 12, 17, 10, 1},
    {22, 36, 39, 21, 12, 1}, {34, 25, 37, 34, 12, 1}, {25, 32, 25, 40, 18, 1}, {27, 37, 20, 27, 13, 1},
    {30, 21, 21, 37, 19, 1}, {31, 29, 34, 38, 17, 1}, {23, 39, 26, 22, 10, 1}, {38, 40, 29, 28, 12, 1},
    {54, 50, 59, 40, 14, 1}, {42, 56, 42, 49, 17, 1}, {43, 49, 56, 58, 20, 1}, {40, 57, 47, 52, 11, 1},
    {58, 42, 52, 47, 10, 1}, {47, 45, 57, 40, 16, 1}, {52, 43, 43, 53, 15, 1}, {56, 60, 44, 57, 18, 1},
    {80, 62, 61, 78, 20, 1}, {65, 73, 64, 65, 16, 1}, {69, 69, 72, 65, 26, 1}, {75, 80, 69, 72, 18, 1},
    {72, 65, 76, 76, 24, 1}, {62, 61, 72, 80, 21, 1}, {78, 76, 63, 71, 17, 1}, {76, 64, 80, 63, 30, 1},
}};
// build_character_list reads kPeople by roster row, so a cast of another length would be read past
// its end or cut short.
static_assert(kPeople.size() == roster::kRows);

// The remark gate of the first four rows; every other row's equals its energy.
constexpr std::array<int, 4> kRemarkGates{10, 7, 9, 11};

using roster::kMoodMax;
using roster::kStartMood;
using roster::kStepDelay;

// The extremes the header gives are the table's.
template <typename F>
constexpr double least(F f) {
  // Starting from the first row rather than from 0 matters: 0 would win every comparison, as no
  // ability is that low.
  double v = f(kAbilities[0]);
  for (const Abilities& a : kAbilities) v = f(a) < v ? f(a) : v;
  return v;
}
template <typename F>
constexpr double most(F f) {
  double v = f(kAbilities[0]);
  for (const Abilities& a : kAbilities) v = f(a) > v ? f(a) : v;
  return v;
}
constexpr double least_skill(const Abilities& a) {
  const int m = a.wor < a.intro ? a.wor : a.intro, n = a.pitch < a.close ? a.pitch : a.close;
  return m < n ? m : n;
}
constexpr double most_skill(const Abilities& a) {
  const int m = a.wor > a.intro ? a.wor : a.intro, n = a.pitch > a.close ? a.pitch : a.close;
  return m > n ? m : n;
}
constexpr double energy_of(const Abilities& a) { return a.nrg; }
constexpr double speech_of(const Abilities& a) { return a.speech; }
// These are equalities, not bounds: a header limit wider than the table's real extreme fails the
// build too.
static_assert(least(least_skill) == roster::kLeastSkill && most(most_skill) == roster::kMostSkill);
static_assert(least(energy_of) == roster::kLeastEnergy && most(energy_of) == roster::kMostEnergy);
static_assert(least(speech_of) == roster::kLeastSpeech && most(speech_of) == roster::kMostSpeech);
// Every other row's gate is its energy.
static_assert(least(energy_of) >= roster::kLeastRemarkGate && most(energy_of) <= roster::kMostRemarkGate);
static_assert([] {
  for (int gate : kRemarkGates)
    if (gate < roster::kLeastRemarkGate || gate > roster::kMostRemarkGate) return false;
  return true;
}());
// Works out each row's fee as roster_fee does, which is not constexpr and so can't be called here.
// The least is row 6: 24 + 4 + 2 + 13 + 7 = 50 at level 0. The most is row 27: 75 + 80 + 69 + 72 +
// 18 = 314 at level 3, so 314 x 15 = 4710. A change to the formula must be made in both places.
static_assert([] {
  double lo = kAbilities[0].wor + kAbilities[0].intro + kAbilities[0].pitch + kAbilities[0].close +
              kAbilities[0].nrg,
         hi = lo;
  for (int row = 0; row < roster::kRows; ++row) {
    const Abilities& a = kAbilities[static_cast<std::size_t>(row)];
    const int level = row / roster::kRowsPerLevel;
    const double sum = a.wor + a.intro + a.pitch + a.close + a.nrg, fee = level > 0 ? sum * 5 * level : sum;
    lo = fee < lo ? fee : lo;
    hi = fee > hi ? fee : hi;
  }
  return lo == roster::kLeastFee && hi == roster::kMostFee;
}());

// Where each pose goes in the agent record.
constexpr std::array<int, 8> kPoseColumns{staff::spr_walk_in, staff::spr_walk_out, staff::spr_seated,
                                          staff::spr_phone,   staff::spr_sale,     staff::spr_sad,
                                          staff::spr_trained, staff::spr_aura};

}  // namespace

// Level 0 is a case of its own because multiplying by it would make the fee 0. Row 8, the first of
// level 1, sums to 130 and costs 650.
double roster_fee(double wor, double intro, double pitch, double close, double nrg, int level) {
  const double sum = wor + intro + pitch + close + nrg;
  return level > 0 ? sum * 5 * level : sum;
}

int roster_energy_max(int row) {
  return row >= 0 && row < roster::kRows ? kAbilities[static_cast<std::size_t>(row)].nrg : 0;
}

std::vector<CharacterEntry> build_character_list(const SpriteRegistry& sprites) {
  std::vector<CharacterEntry> list;
  list.reserve(roster::kRows);
  for (int row = 0; row < roster::kRows; ++row) {
    CharacterEntry e;
    e.name = std::string(kPeople[static_cast<std::size_t>(row)].name);
    e.bio = std::string(kPeople[static_cast<std::size_t>(row)].bio);
    // Position p in the entry belongs to the p-th suffix; build_roster relies on that same order
    // when it places the sprites.
    for (std::size_t p = 0; p < kPoseSuffixes.size(); ++p)
      e.sprites[p] = sprites.find(cast_sprite_name(row, kPoseSuffixes[p]));
    list.push_back(std::move(e));
  }
  return list;
}

Table build_roster(const std::vector<CharacterEntry>& a_ppl) {
  // The table is as wide as the staff record, and every cell starts at 0, so the call record in
  // columns 37 to 40 begins at 0 without being set below.
  Table t("ga_worker", roster::kRows, staff::kRecordColumns, Cell(0.0));
  for (int row = 0; row < roster::kRows; ++row) {
    const Abilities& a = kAbilities[static_cast<std::size_t>(row)];
    // Whole-number division: rows 0 to 7 are level 0, and rows 24 to 31 are level 3.
    const int level = row / roster::kRowsPerLevel;
    // 1. The per-row values, and the columns no rule reads.
    t.set(row, staff::work_rate, a.wor);
    t.set(row, staff::intro, a.intro);
    t.set(row, staff::pitch, a.pitch);
    t.set(row, staff::close, a.close);
    t.set(row, staff::energy, a.nrg);
    t.set(row, staff::mood_max, kMoodMax);
    t.set(row, staff::status, roster::status_free);
    t.set(row, staff::level, level);
    // Of the first four rows only row 2 really differs from its energy: its gate is 9 and its
    // energy 6.
    t.set(row, staff::remark_gate, row < 4 ? kRemarkGates[static_cast<std::size_t>(row)] : a.nrg);
    t.set(row, staff::mood, kStartMood);
    t.set(row, staff::speech_speed, a.speech);
    t.set(row, staff::intro_delay, kStepDelay);
    t.set(row, staff::pitch_delay, kStepDelay);
    t.set(row, staff::close_delay, kStepDelay);
    t.set(row, 1, row);       // the character's number
    t.set(row, 18, level);    // its colour band
    t.set(row, 20, row % 2);  // its voice
    // 2. Columns 32 to 35 are twice the four abilities; the energy maximum is the energy.
    for (int c = 0; c < 4; ++c) t.set(row, 32 + c, 2 * t.num(row, staff::work_rate + c));
    // Read back from the table, so the energy must already be set above.
    t.set(row, staff::energy_max, t.num(row, staff::energy));
    // 3. Name, biography and sprites from the character list.
    if (row < static_cast<int>(a_ppl.size())) {
      // A row beyond the end of a shorter list keeps the 0 it was filled with in its name,
      // biography and sprite columns.
      const CharacterEntry& e = a_ppl[static_cast<std::size_t>(row)];
      t.set(row, staff::name, e.name);
      t.set(row, staff::bio, e.bio);
      // The pose columns are neither adjacent nor ascending (on the phone is 27, sale is 24), so
      // kPoseColumns must list them in the order of the entry's sprites.
      for (std::size_t p = 0; p < kPoseColumns.size(); ++p) t.set(row, kPoseColumns[p], e.sprites[p]);
    }
    // 4. The fee.
    t.set(row, staff::fee, roster_fee(a.wor, a.intro, a.pitch, a.close, a.nrg, level));
  }
  return t;
}

}  // namespace cf

#pragma once
// The small tables many rules share: the company record ga_player, the year's accumulators
// ga_yr_report, the labels ga_txt, the info-panel messages ga_info, and the offices ga_office.

#include <array>
#include <string_view>

#include "platform/table.h"

namespace cf {

namespace yr_report {
inline constexpr int income = 0;
inline constexpr int rent = 1;
inline constexpr int wages = 2;
inline constexpr int training = 3;
inline constexpr int misc = 4;
}  // namespace yr_report

namespace office {
inline constexpr int name = 0;
inline constexpr int deposit = 1;
inline constexpr int rent = 2;
inline constexpr int desks = 3;
inline constexpr int hr_rating = 4;
inline constexpr int number = 5;
inline constexpr int description = 6;
inline constexpr int available = 7;
inline constexpr int kRows = 4;
inline constexpr int kColumns = 8;
inline constexpr int kFirst = 0;    // the garden shed, where every company starts
inline constexpr int kStation = 3;  // the space station, the last
}  // namespace office

// Everything about one office, in one row: its room, what the office screen shows and charges
// (the ga_office columns), its desks (so the agents it allows), the track its room plays and
// where the tutorial guide stands in it. Its layout and art are drawn by its row number.
struct OfficeInfo {
  std::string_view room;
  std::string_view name;
  int deposit, rent, desks, hr_rating, number;
  std::string_view description;
  int available;      // offered at the start of a game
  const char* track;  // a name written here, so the game remembers its id (Game::snd)
  double guide_x, guide_y;
};
inline constexpr std::array<OfficeInfo, office::kRows> kOfficeTable{{
    {"rm_00", "GARDEN SHED", 1000, 100, 2, 0, 1,
     "This is where it all starts. At least there's a light in here.", 0, "snd_music06", 40, 272},
    {"rm_01", "OFFICE", 2500, 250, 4, 1, 2, "We're moving up in the Sales world~!", 1, "snd_music05", 40,
     304},
    {"rm_02", "LUXURY OFFICE", 10000, 1000, 6, 2, 3, "We'll be able to recruit the best staff here!", 1,
     "snd_music03", 32, 320},
    {"rm_03", "SPACE STATION", 50000, 5000, 8, 3, 4, "Selling from space is the best thing ever!", 1,
     "snd_music07", 208, 336},
}};

// The office whose room this is, or -1 for a room that is no office.
constexpr int office_of_room(std::string_view room) {
  for (int i = 0; i < office::kRows; ++i)
    if (kOfficeTable[static_cast<std::size_t>(i)].room == room) return i;
  return -1;
}
constexpr const OfficeInfo& office_info(int row) { return kOfficeTable[static_cast<std::size_t>(row)]; }

namespace txt {
inline constexpr int hire = 0;
inline constexpr int wor = 2;
inline constexpr int nrg = 6;
inline constexpr int rent = 9;
inline constexpr int take = 19;
inline constexpr int first_month = 30;  // "Jan"; a month m is entry m + 29
inline constexpr int train = 52;
}  // namespace txt

Table make_player_table();     // money 500, nobody employed, reputation 0, the first office
Table make_yr_report_table();  // all five 0
Table make_txt_table();
Table make_info_table();
Table make_office_table();
// After a move to row v, every office whose deposit is at most v's is no longer offered.
void mark_offices_after_move(Table& ga_office, int v);
// Whether office v is offered: neither the current office nor one left behind.
inline bool office_on_offer(const Table& ga_office, int v) {
  return ga_office.num(v, office::available) == 1;
}

}  // namespace cf

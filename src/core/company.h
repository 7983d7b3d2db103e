#pragma once
// The small tables many rules share: the company record ga_player, the year's accumulators
// ga_yr_report, the labels ga_txt, the info-panel messages ga_info, and the offices ga_office.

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
}  // namespace office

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

}  // namespace cf

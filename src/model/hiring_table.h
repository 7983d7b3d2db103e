#pragma once
// The recruitment methods ga_hiring_pre: 8 methods by 11 columns, built once at start-up and
// never changed. The rows are ordered by the office level that offers them, so the methods of
// office level k are always rows 0 to n-1 (n = 2, 4, 6, 8).

#include "platform/table.h"

namespace cf {

namespace hiring_pre_col {
inline constexpr int kRows = 8;
inline constexpr int kColumns = 11;
inline constexpr int name = 0;
inline constexpr int price = 1;         // dollars, paid when the method is bought
inline constexpr int rating = 2;        // 0..3; no rule reads it
inline constexpr int office_level = 3;  // the lowest office that offers the method
inline constexpr int most = 4;          // the most applicants one purchase yields
inline constexpr int attempts = 5;      // draw attempts one purchase makes
inline constexpr int threshold0 = 6;    // level L's threshold is column threshold0 + L
inline constexpr int description = 10;
}  // namespace hiring_pre_col

Table make_hiring_pre_table();

// The level of one draw attempt: the highest level whose threshold is at or above the roll
// (1..100). Every method has a threshold of 100, so every roll finds a level.
int hiring_level_for_roll(const Table& ga_hiring_pre, int method, int roll);

}  // namespace cf

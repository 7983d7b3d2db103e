#pragma once
// The calendar's lengths, in frames. The game's global g_daysInAMonth (300) is the length of a
// week in its day counter: `day` runs from 1 and the week turns when it reaches 300, so a week is
// 299 frames. Four weeks make a month, twelve months a year.

namespace cf {

inline constexpr int kDaysInAMonth = 300;  // g_daysInAMonth's value
inline constexpr int kFramesAWeek = kDaysInAMonth - 1;
inline constexpr int kWeeksAMonth = 4;
inline constexpr int kMonthsAYear = 12;
inline constexpr int kFramesAMonth = kWeeksAMonth * kFramesAWeek;  // 1196
inline constexpr int kFramesAYear = kMonthsAYear * kFramesAMonth;  // 14352

}  // namespace cf

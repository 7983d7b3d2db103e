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

// The month the calendar is in, as the player reads it. The clock turns the year after the
// month's save, so a save made as the year turns holds month 13 of the old year, and a game
// loaded from it stays there until its first running frame makes it January of the next: until
// then it is that January all the same.
struct CalendarMonth {
  double month = 1;
  double year = 0;
};
constexpr CalendarMonth month_in_play(double month, double year) {
  if (month > kMonthsAYear) return {month - kMonthsAYear, year + 1};
  return {month, year};
}

}  // namespace cf

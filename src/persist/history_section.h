#pragma once
// The company's history in the save: a section of its own after the floor's snapshot, one key a
// month ("m0" the first month played, its figures after one another, as model/history.h lists
// them) and "now" for the month in play. A file without the section (an earlier build's) loads
// with an empty history.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/event_log.h"
#include "model/history.h"

namespace cf {

class IniStorage;

namespace save {

inline constexpr const char* kHistory = "History";
inline constexpr const char* kHistoryNow = "now";
// The week the money went below 0, while it is below: year, month, week.
inline constexpr const char* kBelowZero = "below_zero";

// The key of month row i: "m0", "m1"...
std::string month_key(std::size_t i);

// The keys in the file's order: "now", "below_zero" while the money is below 0, then the months.
void for_each_history_key(const History& h, const std::function<void(std::string_view)>& visit);
void write_history(const History& h, IniStorage& ini);

// The log in a section of its own after the history: "e0" the oldest kept event, each its week
// (year, month, week), its kind, its amount and last its name, which may hold commas.
inline constexpr const char* kLog = "Log";
std::string event_key(std::size_t i);
void for_each_log_key(const EventLog& log, const std::function<void(std::string_view)>& visit);
void write_log(const EventLog& log, IniStorage& ini);
struct ReadLog {
  EventLog log;
  std::optional<std::string> refused;
};
ReadLog read_log(const IniStorage& ini);

struct ReadHistory {
  History history;                     // the rows and the month in play that passed, up to a refused one
  std::optional<std::string> refused;  // the key that is not a value the game writes, in those words
};
// Every row is checked: its number of values, each value's range (the date from April 1999, the
// money either way, the figures from 0), and each row one month after the one before.
ReadHistory read_history(const IniStorage& ini);

}  // namespace save
}  // namespace cf

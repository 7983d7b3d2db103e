/*
 * Turns the money history and the event log into lines of comma-separated numbers in the save's
 * ini storage, and back. Each kind of line has a table of ranges, and a line is taken only when
 * every number in it fits. The readers stop at the first line that does not and name its key in
 * refused; what was read before it stays in the result, so a caller must look at refused before
 * using the rest. Numbered keys run from 0 without gaps, and the first missing one ends the list.
 */
#include "persist/history_section.h"

#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

#include "model/calendar_time.h"
#include "model/clock.h"
#include "model/company.h"
#include "model/staff.h"
#include "persist/save_table.h"
#include "platform/ini_storage.h"
#include "platform/number_chars.h"

namespace cf::save {

namespace {

// Both ends are allowed values; whole also turns away fractions.
struct Range {
  double lo, hi;
  bool whole;
};

constexpr Range kMoneyRange{-kMostMoney, kMostMoney, false};
constexpr Range kSum{0, kMostMoney, false};
constexpr Range kCount{0, kMostWhole, true};

// A row's columns, in the order of kMonthColumns.
constexpr std::array<Range, kMonthValues> kRowRanges = {{
    {kFirstYear, kMostWhole, true},  // year
    {1, kMonthsAYear, true},         // month
    kMoneyRange,                     // money
    kSum,
    kSum,
    kSum,
    kSum,  // income, rent, training, misc
    kCount,
    kCount,
    kCount,
    kCount,                        // sales, complaints, won, lost
    {0, staff::kSlots, true},      // agents
    {0, office::kRows - 1, true},  // office
}};
constexpr std::array<Range, 3> kWeekRanges = {
    {{kFirstYear, kMostWhole, true}, {1, kMonthsAYear, true}, {1, kWeeksAMonth, true}}};
// Four sums, then four counts: the order must match what values_of writes and running_of takes
// back.
constexpr std::array<Range, kRunningValues> kNowRanges = {
    {kSum, kSum, kSum, kSum, kCount, kCount, kCount, kCount}};

std::string refused(std::string_view key) { return std::string(key) + " is not a value the game writes"; }

// The values of a key, when there are as many as ranges and each keeps to its range.
template <std::size_t N>
std::optional<std::array<double, N>> values_of_text(std::string_view text,
                                                    const std::array<Range, N>& ranges) {
  // Exactly N numbers must fill the whole text. With three ranges, a text of two numbers fails
  // where the second comma is expected, and one of four leaves a comma unread, which the last
  // check refuses.
  std::array<double, N> out{};
  const char* p = text.data();
  const char* end = p + text.size();
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) {
      if (p == end || *p != ',') return std::nullopt;
      ++p;
    }
    double v = 0;
    const auto [next, ec] = parse_double(p, end, v);  // the page has no std::from_chars for a double
    // The finite test is needed for a NaN, which compares false with both ends and would otherwise
    // pass as in range.
    if (ec != std::errc{} || !std::isfinite(v) || v < ranges[i].lo || v > ranges[i].hi) return std::nullopt;
    if (ranges[i].whole && v != std::floor(v)) return std::nullopt;
    out[i] = v;
    p = next;
  }
  if (p != end) return std::nullopt;
  return out;
}

template <std::size_t N>
std::optional<std::array<double, N>> values(const IniStorage& ini, std::string_view key,
                                            const std::array<Range, N>& ranges) {
  const std::optional<std::string> text = ini.read_text(kHistory, key);
  // An absent key gives the same empty result as a bad value, so read_history asks has_key first
  // to tell them apart.
  if (!text) return std::nullopt;
  return values_of_text(*text, ranges);
}

template <std::size_t N>
std::string joined(const std::array<double, N>& v) {
  std::string out;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) out += ',';
    out += IniStorage::format_real(v[i]);
  }
  return out;
}

// The values before the name of a log entry: the week, the kind, the amount.
constexpr std::array<Range, 5> kEventRanges = {{{kFirstYear, kMostWhole, true},
                                                {1, kMonthsAYear, true},
                                                {1, kWeeksAMonth, true},
                                                {0, kEventKinds - 1, true},
                                                kMoneyRange}};

}  // namespace

std::string event_key(std::size_t i) { return "e" + std::to_string(i); }

// The key passed to visit is a temporary string, gone once the call returns; a visitor that keeps
// it must copy it.
void for_each_log_key(const EventLog& log, const std::function<void(std::string_view)>& visit) {
  for (std::size_t i = 0; i < log.size(); ++i) visit(event_key(i));
}

void write_log(const EventLog& log, IniStorage& ini) {
  for (std::size_t i = 0; i < log.size(); ++i) {
    const LogEntry& e = log.at(i);
    // The name goes last because it may hold commas itself: the reader counts only the five that
    // end the numbers.
    std::string text = joined(
        std::array<double, 5>{e.when.year, e.when.month, e.when.week, static_cast<double>(e.what), e.amount});
    text += ',';
    text += e.name_view();
    ini.write_string(kLog, event_key(i), text);
  }
}

ReadLog read_log(const IniStorage& ini) {
  ReadLog out;
  for (std::size_t i = 0; i < EventLog::kKept; ++i) {
    const std::string key = event_key(i);
    const std::optional<std::string> text = ini.read_text(kLog, key);
    if (!text) break;
    // The name follows the fifth comma.
    std::size_t at = 0;
    // In "3,4,2,0,-50,A,B" the fifth comma is at 11, so at ends as 12: the name is "A,B" and the
    // numbers are the first 11 characters. With fewer than five commas at becomes npos, and the
    // entry is refused below.
    for (int commas = 0; commas < 5 && at != std::string::npos; ++commas) {
      at = text->find(',', at);
      if (at != std::string::npos) ++at;
    }
    const std::string_view name =
        at == std::string::npos ? std::string_view{} : std::string_view(*text).substr(at);
    const auto v = at == std::string::npos
                       ? std::nullopt
                       : values_of_text(std::string_view(*text).substr(0, at - 1), kEventRanges);
    // A name must be shorter than the entry's array; one that would fill it is refused, not cut.
    if (!v || name.size() >= LogEntry{}.name.size()) {
      out.refused = refused(key);
      return out;
    }
    // The casts rely on kEventRanges, which let through only whole kinds from 0 to kEventKinds -
    // 1.
    out.log.add(log_entry(GameWeek{(*v)[0], (*v)[1], (*v)[2]}, static_cast<Event>((*v)[3]), name, (*v)[4]));
  }
  return out;
}

std::string month_key(std::size_t i) { return "m" + std::to_string(i); }

// Must name the same keys as write_history writes, under the same conditions; a key added to one
// belongs in the other.
void for_each_history_key(const History& h, const std::function<void(std::string_view)>& visit) {
  visit(kHistoryNow);
  if (h.below_zero_since) visit(kBelowZero);
  for (std::size_t i = 0; i < h.months.size(); ++i) visit(month_key(i));
}

void write_history(const History& h, IniStorage& ini) {
  ini.write_string(kHistory, kHistoryNow, joined(values_of(h.now)));
  if (const std::optional<GameWeek>& w = h.below_zero_since)
    ini.write_string(kHistory, kBelowZero, joined(std::array<double, 3>{w->year, w->month, w->week}));
  for (std::size_t i = 0; i < h.months.size(); ++i)
    ini.write_string(kHistory, month_key(i), joined(values_of(h.months[i])));
}

ReadHistory read_history(const IniStorage& ini) {
  ReadHistory out;
  // A save without this key is accepted and leaves the running month at its defaults; only a key
  // that is there but does not parse is refused.
  if (ini.has_key(kHistory, kHistoryNow)) {
    const auto now = values(ini, kHistoryNow, kNowRanges);
    if (!now) {
      out.refused = refused(kHistoryNow);
      return out;
    }
    out.history.now = running_of(*now);
  }
  if (ini.has_key(kHistory, kBelowZero)) {
    const auto week = values(ini, kBelowZero, kWeekRanges);
    if (!week) {
      out.refused = refused(kBelowZero);
      return out;
    }
    out.history.below_zero_since = GameWeek{(*week)[0], (*week)[1], (*week)[2]};
  }
  // The number of months is not stored, and no limit is set here: the list runs until a key is
  // missing.
  for (std::size_t i = 0;; ++i) {
    const std::string key = month_key(i);
    if (!ini.has_key(kHistory, key)) break;
    const auto row = values(ini, key, kRowRanges);
    if (!row) {
      out.refused = refused(key);
      return out;
    }
    const MonthRow r = row_of(*row);
    // Each month follows the one before it.
    if (!out.history.months.empty()) {
      const MonthRow& last = out.history.months.back();
      // The month after the last one read may lie beyond the year's end, so month_in_play works
      // out which year and month to expect. A repeated month or a gap is refused, while the first
      // row may be any month in range.
      const CalendarMonth next = month_in_play(static_cast<int>(last.month) + 1, last.year);
      if (r.year != next.year || r.month != next.month) {
        out.refused = key + " does not follow the month before it";
        return out;
      }
    }
    // Added only after the check, so back() is the month the next row must follow.
    out.history.months.push_back(r);
  }
  return out;
}

}  // namespace cf::save

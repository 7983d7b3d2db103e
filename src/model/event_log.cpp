/*
 * Dates each event with the week in play, keeps it in a ring that overwrites its oldest entry once
 * full, and words entries for the player on request.
 */
#include "model/event_log.h"

#include <algorithm>
#include <cmath>

#include "model/game.h"
#include "model/ledger.h"

namespace cf {

void EventLog::add(const LogEntry& e) {
  if (count_ < kKept) {
    ring_[(first_ + count_) % kKept] = e;
    ++count_;
  } else {
    ring_[first_] = e;  // the oldest makes way
    // The next slot now holds the oldest: after the 201st event first_ is 1, and at(199) wraps
    // round to slot 0, the newest.
    first_ = (first_ + 1) % kKept;
  }
}

LogEntry log_entry(const GameWeek& when, Event what, std::string_view name, double amount) {
  LogEntry e;
  e.when = when;
  e.what = what;
  e.amount = amount;
  // One char stays free for the terminator, where name_view() stops: a 50-byte name keeps its
  // first 39.
  const std::size_t n = std::min(name.size(), e.name.size() - 1);
  std::copy_n(name.data(), n, e.name.data());
  e.name[n] = '\0';
  return e;
}

ShortText log_line(const Game& g, const LogEntry& e) {
  const auto count = [](double v) { return static_cast<long long>(std::llround(v)); };
  ShortText out;
  out << "Wk " << count(e.when.week) << ' ' << g.ga_txt.text(0, static_cast<int>(e.when.month) + 29) << ' '
      << count(e.when.year) << ' ' << kEventWords[static_cast<std::size_t>(e.what)].words;
  if (!e.name_view().empty()) out << ": " << e.name_view();
  if (kEventWords[static_cast<std::size_t>(e.what)].money) out << " $" << count(e.amount);
  return out;
}

void log_event(Game& g, Event what, std::string_view name, double amount) {
  g.event_log.add(log_entry(week_in_play(g), what, name, amount));
  g.event_log_shown_at = g.world.frame_count();
}

}  // namespace cf

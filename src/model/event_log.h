#pragma once
// The company's log: what happened, each with its week of the game, the newest 200 kept (in the
// save too). A fixed ring: adding an event never takes memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/history.h"
#include "platform/short_text.h"

namespace cf {

class Game;

enum class Event : std::uint8_t {
  campaign_taken,
  campaign_won,
  lost_out_of_time,
  lost_to_complaints,
  rent_paid,
  below_zero,
  hired,
  fired,
  plan_bought,
  gone_home_tired,
  moved,
  yearly_report,
};
inline constexpr int kEventKinds = static_cast<int>(Event::yearly_report) + 1;

// What each event says before its name, and whether its amount is money to show.
struct EventWords {
  const char* words;
  bool money;
};
inline constexpr std::array<EventWords, kEventKinds> kEventWords = {{
    {"Campaign taken", false},
    {"Campaign won", true},
    {"Campaign lost, out of time", false},
    {"Campaign lost, too many complaints", false},
    {"Rent paid", true},
    {"Money below $0", true},
    {"Hired", true},
    {"Fired", false},
    {"Plan bought", true},
    {"Gone home tired", false},
    {"Moved to", true},
    {"Yearly report", true},
}};

struct LogEntry {
  GameWeek when;
  Event what = Event::campaign_taken;
  double amount = 0;            // the money it moved, or the year's income for a report
  std::array<char, 40> name{};  // the campaign's, agent's, plan's or office's, cut to fit
  std::string_view name_view() const { return {name.data()}; }
};

class EventLog {
 public:
  static constexpr std::size_t kKept = 200;
  void add(const LogEntry& e);
  std::size_t size() const { return count_; }
  // The i-th kept event, the oldest first.
  const LogEntry& at(std::size_t i) const { return ring_[(first_ + i) % kKept]; }
  const LogEntry* newest() const { return count_ ? &at(count_ - 1) : nullptr; }
  void clear() { first_ = count_ = 0; }

 private:
  std::array<LogEntry, kKept> ring_{};
  std::size_t first_ = 0, count_ = 0;
};

// An entry as the player reads it: "Wk 2 May 1999 Rent paid: Garden Shed $100".
ShortText log_line(const Game& g, const LogEntry& e);

// The entry for an event now, with its name cut to the entry's room.
LogEntry log_entry(const GameWeek& when, Event what, std::string_view name, double amount);
// Adds an event of the week in play to the game's log.
void log_event(Game& g, Event what, std::string_view name = {}, double amount = 0);

}  // namespace cf

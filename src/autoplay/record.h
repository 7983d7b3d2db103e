#pragma once
// What one autoplayed game left behind: a row per game year, the money and the story stage at
// every month change, the floor rule's watch, and a checksum of the final state.

#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>
#include <vector>

#include "model/history.h"

#include "autoplay/strategy.h"

namespace cf {
class Game;
}

namespace cf::autoplay {

// One game year, April to April, as the yearly report closed it.
struct YearRow {
  int year = 0;      // from 1
  double money = 0;  // when the report opened
  int stage = 0;     // story stage reached
  int staff = 0;     // agents employed
  int office = 0;    // 0 the shed .. 3 the space station
  int won = 0, lost = 0;
  long long sales = 0, complaints = 0;
  double income = 0, rent = 0, wages = 0, training = 0, misc = 0;
  // The month in play's figures as the report opened and as it closed: what the year's last month
  // change left to the next month's row, but the report still counted (or, while it was up, wiped).
  MonthRunning month_at_open, month_at_close;
};

struct MonthPoint {
  double money = 0;
  int stage = 0;
  int office = 0;
};

struct GameRecord {
  std::uint64_t seed = 0;
  Strategy strategy = Strategy::careful;
  std::vector<YearRow> years;
  std::vector<MonthPoint> months;  // at every month change, after the rent
  int station_year = 0;            // the game year the company moved into the space station; 0 never
  // The floor rule: with nobody employed the money never stays below 250 beyond a frame (while no
  // screen with a close cross is open).
  long long floor_breaches = 0;
  double lowest_money_alone = std::numeric_limits<double>::infinity();
  // The floor's timers (an ended call removed within its 20 frames, a pose over within its 60),
  // checked after every frame: how many frames broke them, and the first breach.
  long long timer_breaches = 0;
  long long first_timer_breach_frame = 0;
  std::string first_timer_breach;
  long long frames = 0;
  bool stalled = false;  // the bot found itself stuck on a screen
  double final_money = 0;
  std::vector<MonthRow> history;  // the company's months as the game kept them
  int final_stage = 0;
  int final_office = 0;
  double station_deposit = 0, station_rent = 0;  // the space station's terms, from the office table
  std::uint64_t checksum = 0;
  double seconds = 0;  // wall time of the game
};

// FNV-1a over every ga_ table (names, sizes, cells) and every global, in the game's own order.
std::uint64_t state_checksum(const Game& g);
std::string hex64(std::uint64_t v);

// The yearly table as text, the yearly rows as CSV (with a header), one game per line.
void print_year_table(std::ostream& out, const GameRecord& r);
void write_years_csv(std::ostream& out, const std::vector<const GameRecord*>& games);
// Why the company did not reach the space station, from its own figures; empty when it did.
std::string why_not_station(const GameRecord& r);

// The summary of many games: the share at each stage by years 1, 3 and 10, the median money,
// the first year of the space station.
void print_summary(std::ostream& out, const std::vector<GameRecord>& games, double seconds, int threads);
void write_games_csv(std::ostream& out, const std::vector<GameRecord>& games);

}  // namespace cf::autoplay

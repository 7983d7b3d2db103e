#pragma once
// The bot's policies: small readable rules for what a player does next, read from what the game
// shows (the company's figures, the staff, the offers on screen). Each strategy is one player:
//   careful  hires within its means, takes the offer it expects to win most surely, trains when
//            idle, and moves office only with a year's rent in hand after the deposit;
//   greedy   takes the best-paying offer and hires the best applicants it can afford;
//   idle     hires nobody and takes nothing: the money floor keeps the company alive.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cf {
class Game;
}

namespace cf::autoplay {

enum class Strategy { careful, greedy, idle };

std::optional<Strategy> strategy_by_name(std::string_view name);
std::string_view strategy_name(Strategy s);

// One agent's odds on one call against a customer type, worked out from the call rules the
// player knows: the chance of a sale and of a complaint, and the call's length in frames.
struct CallOdds {
  double sale = 0;
  double complaint = 0;
  double frames = 0;
};
CallOdds call_odds(double intro, double pitch, double close, double cx_intro, double cx_pitch,
                   double cx_close);

// The odds already worked out, by their six figures: a player weighing offers or agents frame
// after frame weighs the same few agents against the same few customers, and the odds of the
// same figures are always the same.
class CallOddsMemo {
 public:
  CallOdds odds(double intro, double pitch, double close, double cx_intro, double cx_pitch, double cx_close);

 private:
  static constexpr std::size_t kMost = 128;  // past this many the memory starts afresh
  struct Entry {
    std::array<std::uint64_t, 6> figures;  // the figures' bits: only the very same figures match
    CallOdds odds;
  };
  std::vector<Entry> entries_;
};

// What a campaign is expected to bring with the staff on the payroll now.
struct CampaignOutlook {
  double expected_sales = 0;       // within the deadline
  double expected_complaints = 0;  // while making the target
  double win_chance = 0;           // a rough 0..1 from the two margins
  double pay = 0;                  // bonus + target x money per sale
};
// With a memo the odds come from it (the outlook is the same).
CampaignOutlook campaign_outlook(const Game& g, int row, CallOddsMemo* memo = nullptr);

// The decisions, each from the game's state as shown. -1 or nullopt: nothing to do.
// The offer to take, as its position among the offers on screen.
// A memo, where one is given, only spares working the same odds out again (so for the rest).
std::optional<int> choose_offer(Strategy s, const Game& g, const std::vector<double>& offered,
                                CallOddsMemo* memo = nullptr);
// The recruitment method to buy.
int choose_method(Strategy s, const Game& g);
// The applicant to hire, as its position on the interview list (-1 for an empty entry).
std::optional<int> choose_applicant(Strategy s, const Game& g, const std::vector<double>& applicants,
                                    CallOddsMemo* memo = nullptr);
// The agent to let go to make room for a better one: a staff slot.
int choose_firing(Strategy s, const Game& g, CallOddsMemo* memo = nullptr);
struct TrainingChoice {
  int slot = -1;
  int plan = -1;
};
std::optional<TrainingChoice> choose_training(Strategy s, const Game& g);
// How many months of the new office's rent a player wants in hand beyond the deposit to move.
double rent_months_before_move(Strategy s);
// The office to move into.
int choose_office(Strategy s, const Game& g);

}  // namespace cf::autoplay

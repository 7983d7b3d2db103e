#pragma once
// What the company can do, and what each deed costs: hiring an applicant, firing an agent, buying
// a recruitment method or a training plan, moving office. Each has one check, which says why it
// cannot be done now (or that it can), and the deed, which checks first and does nothing when the
// check refuses. The buttons' looks, their tooltips, their presses and the bot all ask the same
// checks. The parts that need the floor's instances (the agent walking off, the training event,
// the clock's take) are in menus/company_actions.h; here are the tables' parts, and money moves
// only through the ledger.

namespace cf {

class Game;

// Why a deed cannot be done now; `none` when it can (or, from a deed, when it was done).
enum class Refusal {
  none,
  nobody,                // no applicant, agent, office or plan at that place (an empty entry)
  hired_already,         // the applicant works here now
  office_full,           // every desk of the office has its agent
  fee_beyond_money,      // the applicant's fee
  no_plan_yet,           // no training plan unlocked before the first story win
  too_tired,             // the agent has no energy left to train
  money_below_any_plan,  // the cheapest plan costs more than the money
  plan_locked,           // that plan is not unlocked
  price_beyond_money,    // the plan's or the method's price
  energy_below_cost,     // the plan costs more energy than the agent has
  not_offered_here,      // a recruitment method of a bigger office
  not_on_offer,          // the office is the current one, or one left behind
  deposit_beyond_money,  // the office's deposit
  nothing_offered,       // the chooser has no campaign to take
  campaign_running,      // a campaign runs: the next waits for its end
};

// The words a button's tooltip says for a refusal, or nullptr where none speaks (an empty entry
// says it by itself; a plan or a method out of reach shows it in grey).
const char* refusal_text(Refusal why);

// The cheapest training plan: below it TRAIN looks disabled.
inline constexpr double kCheapestPlan = 50;
// After a move the controller binds the new room's desks this many frames later.
inline constexpr int kDesksAfterMove = 5;

// Hiring the applicant of roster row `row` (-1: an empty entry): refused when the applicant is
// hired already, every desk is taken (the staff count at the office's most, or no slot vacant),
// or the fee is beyond the money.
Refusal hire_refusal(const Game& g, int row);
// The hire: the applicant goes into the lowest vacant slot, its roster row turns hired, the fee is
// paid (the year's miscellaneous costs) and the staff count rises.
[[nodiscard]] Refusal hire(Game& g, int row);
// The hire's bookkeeping alone, without its checks and its fee: the row into the lowest vacant
// slot (the slot keeps the row's on-list status), the row hired, the staff count up. Returns the
// slot, or -1 when none is vacant (nothing changes then).
int take_on(Game& g, int row);

// Whether every desk of the office has its agent: the staff count at the office's most.
bool office_full(const Game& g);

// Firing the agent of a staff slot: refused for a vacant slot.
Refusal fire_refusal(const Game& g, int slot);
// The firing's tables: the slot's record goes back into its roster row, which is free to be drawn
// again (an agent drawn again comes back with its training), the slot is vacant again and the
// staff count lowered. Nothing for a vacant slot.
void return_to_roster(Game& g, int slot);

// Buying recruitment method m: refused for a method of a bigger office and a price beyond the
// money.
Refusal method_refusal(const Game& g, int m);
// The purchase: its price is paid (the year's miscellaneous costs).
[[nodiscard]] Refusal pay_for_method(Game& g, int m);

// Training the agent of a staff slot at all (the staff screen's TRAIN): refused before the first
// plan is unlocked, for an agent with no energy left and with too little money for any plan.
Refusal train_refusal(const Game& g, int slot);
// Whether the training screen opens for that refusal: it opens with too little money too, where
// every plan then shows its price out of reach.
inline bool opens_training(Refusal why) {
  return why == Refusal::none || why == Refusal::money_below_any_plan;
}
// Buying plan `plan` for the agent of a staff slot: refused for a locked plan, a price beyond the
// money and an energy cost beyond the agent's energy.
Refusal plan_refusal(const Game& g, int slot, int plan);
// The purchase's tables: the price is paid (the year's training costs) and the energy cost taken
// from the agent. The gains come with the training event.
[[nodiscard]] Refusal pay_for_plan(Game& g, int slot, int plan);

// Moving into office v: refused for an office not on offer and a deposit beyond the money.
Refusal move_refusal(const Game& g, int v);
// The move: the deposit is paid (the year's miscellaneous costs), v is the current office from now
// on, it and every cheaper office are no longer offered, the game goes to its room, and the desks
// are bound there kDesksAfterMove frames later, when the agents come in through its door.
[[nodiscard]] Refusal move_office(Game& g, int v);

}  // namespace cf

/*
 * Decides whether the company can hire, fire, buy or move now, and carries the deed out on the
 * game's tables. The checks only read the game and return the first reason that applies, so their
 * order decides which one the player sees. Deeds that cost money run their own check first and
 * leave everything as it was on a refusal. The player table's staff count and the filled staff
 * slots record the same fact twice, so hiring and firing change both together.
 */
#include "model/actions.h"

#include "model/company.h"
#include "model/event_log.h"
#include "model/game.h"
#include "model/hiring_table.h"
#include "model/ledger.h"
#include "model/roster.h"
#include "model/staff.h"
#include "model/training_plans.h"

namespace cf {

namespace {
double staff_count(const Game& g) { return g.ga_player.num(player::staff_count); }
void count_staff(Game& g, double change) { g.ga_player.set(player::staff_count, staff_count(g) + change); }
}  // namespace

const char* refusal_text(Refusal why) {
  switch (why) {
    case Refusal::hired_already:
      return "Hired already";
    case Refusal::office_full:
      return "The office is full: a bigger#office has more desks";
    case Refusal::fee_beyond_money:
      return "The fee is more than your money";
    case Refusal::no_plan_yet:
      return "No plan yet: win a BONUS job#to unlock the first";
    case Refusal::too_tired:
      return "Too tired to train";
    case Refusal::money_below_any_plan:
      return "Too little money for any plan";
    case Refusal::not_on_offer:
      return "This office is not on offer";
    case Refusal::deposit_beyond_money:
      return "The deposit is more than your money";
    // Listed one by one with no default, so a compiler that checks switches over enums can point
    // out a reason added later.
    case Refusal::none:
    case Refusal::nobody:
    case Refusal::plan_locked:
    case Refusal::price_beyond_money:
    case Refusal::energy_below_cost:
    case Refusal::not_offered_here:
    case Refusal::nothing_offered:
    case Refusal::campaign_running:
      break;
  }
  return nullptr;
}

// Either record is enough: with maxStaff 4, a count of 4 is full even if a slot is vacant, and a
// count of 3 is full when no slot is.
bool office_full(const Game& g) {
  return staff_count(g) >= g.g.maxStaff || first_vacant_slot(g.ga_staff) < 0;
}

// The range is tested before any table read, so -1 ends there. Someone who already works here is
// reported as such even in a full office. A fee equal to the money passes: 500 against 500 is
// accepted.
Refusal hire_refusal(const Game& g, int row) {
  if (row < 0 || row >= g.ga_worker.rows()) return Refusal::nobody;
  if (g.ga_worker.num(row, staff::status) == roster::status_hired) return Refusal::hired_already;
  if (office_full(g)) return Refusal::office_full;
  if (g.ga_worker.num(row, staff::fee) > g.money()) return Refusal::fee_beyond_money;
  return Refusal::none;
}

int take_on(Game& g, int row) {
  // The slot copies the row before its status turns to hired, so the slot keeps the 2.
  const int slot = fill_slot(g.ga_staff, g.ga_worker, row);
  // Leaving before the status and the count change keeps a failed hire from marking anyone as
  // hired.
  if (slot < 0) return -1;
  g.ga_worker.set(row, staff::status, roster::status_hired);
  count_staff(g, 1);
  return slot;
}

Refusal hire(Game& g, int row) {
  if (const Refusal why = hire_refusal(g, row); why != Refusal::none) return why;
  const int slot = take_on(g, row);
  // hire_refusal has already looked for a vacant slot; this keeps the fee unpaid should take_on
  // still find none.
  if (slot < 0) return Refusal::office_full;
  log_event(g, Event::hired, g.ga_staff.text(slot, staff::name), g.ga_worker.num(row, staff::fee));
  pay(g, Cost::misc, g.ga_worker.num(row, staff::fee));
  return Refusal::none;
}

Refusal fire_refusal(const Game& g, int slot) {
  return slot_filled(g.ga_staff, slot) ? Refusal::none : Refusal::nobody;
}

void return_to_roster(Game& g, int slot) {
  if (fire_refusal(g, slot) != Refusal::none) return;
  // The roster row and the name are read while the slot still holds them, before empty_slot
  // vacates it.
  const int row = static_cast<int>(g.ga_staff.num(slot, staff::roster_row));
  log_event(g, Event::fired, g.ga_staff.text(slot, staff::name));
  empty_slot(g.ga_staff, g.ga_worker, slot);
  // The copy back carried the slot's on-list status; the row is free to be drawn again.
  if (row >= 0 && row < g.ga_worker.rows()) g.ga_worker.set(row, staff::status, roster::status_free);
  count_staff(g, -1);
}

Refusal method_refusal(const Game& g, int m) {
  if (m < 0 || m >= g.ga_hiring_pre.rows()) return Refusal::nobody;
  // The office's row number doubles as its level: in office 1 a method of level 1 is offered and
  // one of level 2 is not.
  if (g.ga_hiring_pre.num(m, hiring_pre_col::office_level) > g.ga_player.num(player::office))
    return Refusal::not_offered_here;
  if (g.money() < g.ga_hiring_pre.num(m, hiring_pre_col::price)) return Refusal::price_beyond_money;
  return Refusal::none;
}

Refusal pay_for_method(Game& g, int m) {
  if (const Refusal why = method_refusal(g, m); why != Refusal::none) return why;
  pay(g, Cost::misc, g.ga_hiring_pre.num(m, hiring_pre_col::price));
  return Refusal::none;
}

Refusal train_refusal(const Game& g, int slot) {
  if (!slot_filled(g.ga_staff, slot)) return Refusal::nobody;
  if (g.g.g_stage <= 0) return Refusal::no_plan_yet;
  if (g.ga_staff.num(slot, staff::energy) < 1) return Refusal::too_tired;
  // Money comes last, so this answer also means that a stage is won and the agent has energy.
  // opens_training relies on that when it lets the screen open.
  if (g.money() < kCheapestPlan) return Refusal::money_below_any_plan;
  return Refusal::none;
}

Refusal plan_refusal(const Game& g, int slot, int plan) {
  if (!slot_filled(g.ga_staff, slot) || plan < 0 || plan >= g.ga_training.rows()) return Refusal::nobody;
  const Table& t = g.ga_training;
  if (t.num(plan, training::unlocked) != 1) return Refusal::plan_locked;
  if (g.money() < t.num(plan, training::price)) return Refusal::price_beyond_money;
  // Keeps pay_for_plan from taking energy below 0: with 3 left, a cost of 3 passes and leaves 0, a
  // cost of 4 is refused.
  if (g.ga_staff.num(slot, staff::energy) < t.num(plan, training::energy_cost))
    return Refusal::energy_below_cost;
  return Refusal::none;
}

Refusal pay_for_plan(Game& g, int slot, int plan) {
  if (const Refusal why = plan_refusal(g, slot, plan); why != Refusal::none) return why;
  log_event(g, Event::plan_bought, g.ga_training.text(plan, training::name),
            g.ga_training.num(plan, training::price));
  pay(g, Cost::training, g.ga_training.num(plan, training::price));
  g.ga_staff.set(slot, staff::energy,
                 g.ga_staff.num(slot, staff::energy) - g.ga_training.num(plan, training::energy_cost));
  return Refusal::none;
}

Refusal move_refusal(const Game& g, int v) {
  // move_office uses v for office_info as well as for a row of ga_office, so it has to lie within
  // both bounds.
  if (v < 0 || v >= office::kRows || v >= g.ga_office.rows()) return Refusal::nobody;
  if (!office_on_offer(g.ga_office, v)) return Refusal::not_on_offer;
  if (g.money() < g.ga_office.num(v, office::deposit)) return Refusal::deposit_beyond_money;
  return Refusal::none;
}

Refusal move_office(Game& g, int v) {
  if (const Refusal why = move_refusal(g, v); why != Refusal::none) return why;
  log_event(g, Event::moved, office_info(v).name, g.ga_office.num(v, office::deposit));
  pay(g, Cost::misc, g.ga_office.num(v, office::deposit));
  g.ga_player.set(player::office, v);
  mark_offices_after_move(g.ga_office, v);
  g.world.goto_room(office_info(v).room);
  // The desks are bound once the new room stands; its agents then come in through its door.
  ask_for_desks(g, kDesksAfterMove);
  return Refusal::none;
}

}  // namespace cf

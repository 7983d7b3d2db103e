/*
 * Carries out firing an agent, buying a training plan and taking a campaign. Each action asks for
 * a refusal first and returns it before going on to its own effects, so a caller acts on
 * Refusal::none and can otherwise leave its screen alone.
 */
#include "menus/company_actions.h"

#include "floor/bubble.h"
#include "floor/desk.h"
#include "floor/worker.h"
#include "menus/train_event.h"
#include "model/catalogue.h"
#include "model/event_log.h"
#include "model/game.h"

namespace cf {

Refusal fire(Game& g, int slot) {
  if (const Refusal why = fire_refusal(g, slot); why != Refusal::none) return why;
  g.world.destroy_all<text>();
  // A slot may have no worker in the room; it still goes back to the roster below.
  if (worker* w = agent_of_slot(g, slot)) {
    w->end_call();
    // Its desk is free again, as when an agent walks out.
    if (desk* d = g.world.find_as<desk>(static_cast<int>(w->desk_id))) d->occupied = 0;
    g.world.destroy(*w);
  }
  return_to_roster(g, slot);
  return Refusal::none;
}

Refusal buy_plan(Game& g, int slot, int plan, const TrainingPlace& place) {
  // Checking and paying are one call, so the training opens only for a plan already paid for.
  if (const Refusal why = pay_for_plan(g, slot, plan); why != Refusal::none) return why;
  open_train_event(g, place.x, place.y, plan, slot, place.page);
  return Refusal::none;
}

Refusal campaign_refusal(const Game& g) {
  return g.running.active() ? Refusal::campaign_running : Refusal::none;
}

// A running campaign is reported ahead of a bad row, so that reason wins when both apply.
Refusal take_refusal(const Game& g, int row) {
  if (const Refusal why = campaign_refusal(g); why != Refusal::none) return why;
  // Before the first room has built the catalogue there is nothing to take.
  if (row < 0 || row >= g.ga_camp.rows()) return Refusal::nothing_offered;
  return Refusal::none;
}

Refusal take_campaign(Game& g, const std::vector<double>& offered, int row) {
  if (const Refusal why = take_refusal(g, row); why != Refusal::none) return why;
  mark_offers_after_take(g.ga_camp, offered, row);
  g.running.take(g.ga_camp, row);
  log_event(g, Event::campaign_taken, g.ga_camp.text(row, camp::name));
  return Refusal::none;
}

}  // namespace cf

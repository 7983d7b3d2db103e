#include "app/invariants.h"

#include <array>
#include <sstream>
#include <string_view>
#include <vector>

#include "floor/call.h"
#include "floor/worker.h"
#include "frontend/title_screen.h"
#include "game/control.h"
#include "model/company.h"
#include "model/game.h"
#include "model/staff.h"
#include "persist/save_file.h"
#include "platform/ini_storage.h"
#include "ui/widgets.h"

namespace cf {

namespace {

// What stands on the title screen and goes with it.
constexpr std::array<std::string_view, 11> kTitleFamily{
    "title_button", "settings_tutorial",    "settings_music",   "on",
    "off",          "settings_back",        "CREDIT_MANAGER",   "CREDIT_back",
    "credit_",      "new_company_question", "new_company_yesno"};

bool of_title_family(std::string_view name) {
  for (std::string_view f : kTitleFamily)
    if (name == f || (f.back() == '_' && name.starts_with(f))) return true;
  return false;
}

std::string describe(const Instance& i) { return std::string(i.object_name()) + " " + std::to_string(i.id); }

// The screen, menu entry, training event or open tutorial page that holds the pause, or nullptr.
const Instance* pausing_screen(const Game& g) {
  const std::vector<const Instance*> up = screens_up(g);
  return up.empty() ? nullptr : up.front();
}

// Each check gives the breach it found ("" for none) and, for the rules that allow a frame, a key
// that names what broke without its values, so that the same breach a frame later is recognised.
struct Breach {
  std::string key;
  std::string detail;
  bool found() const { return !key.empty(); }
};

Breach energy_and_mood(const Game& g) {
  const Table& s = g.ga_staff;
  for (int slot = 0; slot < staff::kSlots; ++slot) {
    if (!slot_filled(s, slot)) continue;
    struct Bound {
      const char* name;
      int column, max_column;
    };
    for (const Bound& b :
         {Bound{"energy", staff::energy, staff::energy_max}, Bound{"mood", staff::mood, staff::mood_max}}) {
      const double v = s.num(slot, b.column), max = s.num(slot, b.max_column);
      if (v < 0 || v > max) {
        std::ostringstream d;
        d << "slot " << slot << " " << b.name << " " << v << " outside 0 to " << max;
        return {"slot " + std::to_string(slot) + " " + b.name, d.str()};
      }
    }
  }
  return {};
}

std::optional<Violation> staff_and_agents(const Game& g) {
  const Table& s = g.ga_staff;
  const int filled = filled_slot_count(s);
  const double count = g.ga_player.num(player::staff_count);
  if (count != filled) {
    std::ostringstream d;
    d << "ga_player[1] is " << count << ", " << filled << " slots are filled";
    return Violation{"staff count equals the filled slots", d.str()};
  }
  if (filled > g.g.maxStaff) {
    std::ostringstream d;
    d << filled << " slots filled, maxStaff " << g.g.maxStaff;
    return Violation{"staff never above maxStaff", d.str()};
  }
  std::array<int, staff::kSlots> agents{};
  std::optional<Violation> found;
  g.world.each<worker>([&](const worker& w) {
    if (found) return;
    const int slot = w.slot();
    if (slot < 0 || slot >= staff::kSlots || w.num != slot || !slot_filled(s, slot)) {
      std::ostringstream d;
      d << describe(w) << " stands for slot " << w.num << ", which is not filled";
      found = Violation{"every agent's slot is filled", d.str()};
      return;
    }
    if (++agents[static_cast<std::size_t>(slot)] > 1)
      found = Violation{"one agent per slot", "two agents stand for slot " + std::to_string(slot)};
  });
  return found;
}

Breach pause_rule(const Game& g) {
  const double p = g.g.g_pause;
  if (p != 0 && p != 1) return {"g_pause value", "g_pause is " + std::to_string(p)};
  const Instance* screen = pausing_screen(g);
  if (g.player_holds && p != 1)
    return {"no pause for the player", "the player holds the game and g_pause is 0"};
  if (screen && p != 1)
    return {"no pause for " + describe(*screen), describe(*screen) + " is up and g_pause is 0"};
  if (!screen && p != 0) {
    if (g.player_holds) return {};
    // The clock holds the pause itself while the yearly report waits for the last pop-up or for
    // an outcome screen to be closed.
    if (g.calendar.reportTimer == 0) return {};
    return {"pause without screen", "g_pause is 1 and no screen, menu or tutorial page is up"};
  }
  return {};
}

Breach money_floor(const Game& g) {
  const double money = g.ga_player.num(player::money);
  if (money >= kMoneyFloorBelow || g.ga_player.num(player::staff_count) != 0) return {};
  if (g.world.exists<red_cross>() || g.world.exists_named("hiring")) return {};
  std::ostringstream d;
  d << "money " << money << " with nobody employed and no close cross open";
  return {"money", d.str()};
}

Breach orphans(const Game& g) {
  const bool title = g.world.exists<title_screen>();
  for (const Instance* i : g.world.live()) {
    if (const auto* w = dynamic_cast<const Widget*>(i); w && !g.world.exists(static_cast<int>(w->owner)))
      return {"orphan " + std::to_string(i->id),
              describe(*i) + " outlived its owner " + std::to_string(static_cast<int>(w->owner))};
    if (!title && of_title_family(i->object_name()))
      return {"orphan " + std::to_string(i->id), describe(*i) + " stands without the title screen"};
  }
  return {};
}

// The title screen always offers a way on: its slots, the settings' or the credits' back button, or
// the new company's yes and no.
Breach title_way_out(const Game& g) {
  if (!g.world.exists<title_screen>()) return {};
  for (std::string_view way : {"title_button", "settings_back", "CREDIT_back", "new_company_yesno"})
    if (g.world.exists_named(way)) return {};
  return {"title", "the title screen is up with no slots and no back button"};
}

// A breach that allows one frame is reported when the same one is still there in the next check.
std::optional<Violation> lasting(const Breach& now, std::string& last, const char* invariant) {
  const bool again = now.found() && now.key == last;
  last = now.key;
  if (again) return Violation{invariant, now.detail + " (for a second frame)"};
  return std::nullopt;
}

}  // namespace

// Counted in running frames: while the pause freezes them, by their held copies.
std::optional<Violation> floor_timers(const Game& g) {
  std::optional<Violation> found;
  g.world.each<cx>([&](const cx& c) {
    if (found || c.endCall != 1) return;
    const int removal = c.freeze.count(c, 0);
    if (removal < 1 || removal > cx::kRemoveAfter) {
      found = Violation{
          "an ended call is removed within its 20 frames",
          describe(c) + " ended (" + c.callProgress + ") and is removed in " + std::to_string(removal)};
      return;
    }
    if (c.callProgress != "SALE" && c.callProgress != "HUNG UP" && c.callProgress != "COMPLAINT") return;
    for (int step = 1; step <= 3; ++step)
      if (c.freeze.count(c, step) != -1) {
        found = Violation{
            "no step after a call's outcome",
            describe(c) + " is " + c.callProgress + " with step " + std::to_string(step) + " still to come"};
        return;
      }
  });
  if (found) return found;
  g.world.each<worker>([&](const worker& w) {
    if (found || (w.state != kSad && w.state != kSale)) return;
    const int pose = w.freeze.count(w, 3);
    if (pose < 1 || pose > worker::kPoseFrames)
      found = Violation{"an agent's pose ends within its 60 frames",
                        describe(w) + " is " + std::string(agent_state_name(w.state)) +
                            " and its pose ends in " + std::to_string(pose)};
  });
  return found;
}

std::optional<Violation> InvariantChecker::check(const Game& g) {
  // Every rule runs each time, so that the one-frame memories stay current.
  std::optional<Violation> first;
  auto keep = [&first](std::optional<Violation> v) {
    if (!first && v) first = std::move(v);
  };
  keep(lasting(energy_and_mood(g), energy_mood_, "energy and mood within their bounds"));
  keep(lasting(pause_rule(g), pause_, "g_pause 1 exactly while a pausing screen is up"));
  keep(lasting(money_floor(g), money_, "money at least 250 with nobody employed and no close cross"));
  keep(lasting(orphans(g), orphan_, "no widget left over by a closed screen"));
  keep(lasting(title_way_out(g), title_, "the title screen offers a way on"));
  keep(staff_and_agents(g));
  keep(floor_timers(g));
  // Whatever the game writes, it loads again: a save it refuses would lose the player's company.
  if (g.saves_written != saves_read_) {
    saves_read_ = g.saves_written;
    // Read as another program would, through a storage of its own on the game's folder: the
    // checker only looks, and the game's own storage is not its to open.
    IniStorage reader(g.world.storage().directory());
    if (const std::optional<std::string> why = why_not_loadable(g, reader, kSaveFile))
      keep(Violation{"the game's own save loads", *why});
  }
  if (const int n = g.world.instance_count(); n > kMaxInstances)
    keep(Violation{"instance count bounded", std::to_string(n) + " live instances"});
  return first;
}

}  // namespace cf

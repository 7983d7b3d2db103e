#include "model/game.h"

#include "model/game_instance.h"

namespace cf {

namespace {
void reckon_the_pause(Game& g, int oldest);
}  // namespace

Game::Game(const Assets& a, Audio& audio, IniStorage& storage, AdService& ads, GameOptions opts)
    : world(Services{a.sprites, a.sounds, audio, storage, ads}, opts.seed.value_or(1)),
      assets(a),
      options(std::move(opts)) {
  world.set_context(this);
  // The pause is worked out once a frame, in the begin step, at the place of the oldest holder.
  world.set_begin_step_reckoning({[](const World& w) { return oldest_holder(game_of(w)); },
                                  [](World& w, int place) { reckon_the_pause(game_of(w), place); }});
}

namespace {

// The one writer of g_pause.
void mirror_the_pause(Game& g, bool held) {
  const bool was_held = g.paused();
  g.g.g_pause = held ? 1 : 0;
  if (!was_held || held) return;
  for (Instance* i : g.world.live())
    if (auto* gi = dynamic_cast<GameInstance*>(i); gi && gi->alive()) gi->on_game_let_go();
}

}  // namespace

int oldest_holder(const Game& g) {
  int found = kNoInstance;
  g.world.each_live_marked([&](const Instance& i) {
    if (found != kNoInstance) return;
    const HoldsTheGame* h = holder_of(i);
    if (h && h->holds()) found = i.id;
  });
  return found;
}

bool anything_holds(const Game& g, Holders counted) {
  if (g.player_holds) return true;
  bool held = false;
  g.world.each_live_marked([&](const Instance& i) {
    if (held || (i.game_marks & HoldsTheGame::kMark) == 0) return;
    if (counted == Holders::outliving_the_room && !i.persistent) return;
    const HoldsTheGame* h = holder_of(i);
    held = h && h->holds();
  });
  return held;
}

void settle_the_pause(Game& g, Holders counted) { mirror_the_pause(g, anything_holds(g, counted)); }

void let_the_game_go(Game& g) { mirror_the_pause(g, g.player_holds); }

namespace {

// The frame's reckoning, at the place of the oldest holder the frame began with: held from here
// while that one still holds. With none, the game stays as it is, unless it is held with nothing
// to hold it (what came up during the begin steps and holds from its creation keeps it held).
void reckon_the_pause(Game& g, int oldest) {
  if (oldest != kNoInstance) {
    const Instance* i = g.world.find(oldest);
    const HoldsTheGame* h = i ? holder_of(*i) : nullptr;
    if (h && h->holds()) {
      mirror_the_pause(g, true);
      return;
    }
  }
  if (g.paused()) settle_the_pause(g);
}

}  // namespace

void hold_for_the_player(Game& g, bool on) {
  g.player_holds = on;
  if (on) {
    settle_the_pause(g);
    return;
  }
  bool stacked = false;
  g.world.each_live_marked([&](const Instance& i) {
    if (stacked) return;
    const HoldsTheGame* h = holder_of(i);
    stacked = h && h->holding();
  });
  if (!stacked) let_the_game_go(g);
}

int Game::remember(const char* name, bool sprite) const {
  // Whatever find returns is stored, so a later call with the same address skips the search.
  const int id = sprite ? assets.sprites.find(name) : assets.sounds.find(name);
  (sprite ? sprite_ids_ : sound_ids_)[name] = id;
  return id;
}

std::vector<const Table*> Game::tables() const {
  return {&ga_staff,      &ga_worker, &ga_cx,   &ga_camp,   &ga_training,  &ga_office,
          &ga_hiring_pre, &ga_txt,    &ga_info, &ga_player, &ga_yr_report, &ga_tutorial};
}

void Game::for_each_global(const std::function<void(std::string_view, double)>& num,
                           const std::function<void(std::string_view, std::string_view)>& text) const {
  num("g_pause", g.g_pause);
  num("maxStaff", g.maxStaff);
  num("g_daysInAMonth", g.g_daysInAMonth);
  num("g_stage", g.g_stage);
  num("G_MAX_STAGES", g.G_MAX_STAGES);
  num("g_continue", g.g_continue);
  num("g_setting_tutorial", g.g_setting_tutorial);
  num("g_setting_music", g.g_setting_music);
  num("g_fail", g.g_fail);
  num("g_critFail", g.g_critFail);
  num("g_success", g.g_success);
  num("g_critSuccess", g.g_critSuccess);
  text("bannerId", g.bannerId);
  num("interLoading", g.interLoading);
}

}  // namespace cf

#pragma once
// An agent on the office floor: the figure of one employed agent. It walks in through the door to
// the desk of its staff slot, starts a call whenever its countdown reaches its work rate while a
// campaign runs, tires by one energy per call, goes home to rest when it has none left, and comes
// back. A full mood bar gives it an aura for a while. Its figures live in its staff slot `num`.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/game_instance.h"
#include "model/pause.h"
#include "model/staff.h"

namespace cf {

// What an agent is doing. The dump and the save's snapshot show it by its game name (agent_state_name).
enum class AgentState : std::uint8_t { go_to_desk, working, sale, sad, go_home, home, idle };
inline constexpr AgentState kGoToDesk = AgentState::go_to_desk;
inline constexpr AgentState kWorking = AgentState::working;
inline constexpr AgentState kSale = AgentState::sale;
inline constexpr AgentState kSad = AgentState::sad;
inline constexpr AgentState kGoHome = AgentState::go_home;
inline constexpr AgentState kHome = AgentState::home;
inline constexpr AgentState kIdle = AgentState::idle;
constexpr std::string_view agent_state_name(AgentState s) {
  constexpr std::string_view kNames[] = {"GO TO DESK", "WORKING", "SALE", "SAD", "GO HOME", "HOME", "IDLE"};
  return kNames[static_cast<std::size_t>(s)];
}

class desk;

class worker final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"worker"};
  static constexpr double kCountDownFrom =
      130;  // frames between the end of one call and the next, plus the work rate
  static constexpr double kWalkAnimation = 0.2;  // images per frame
  static constexpr double kSadAnimation = 0.05;
  static constexpr int kPoseFrames = 60;  // the SALE and SAD poses
  static constexpr int kRemarkDelay = 20;
  // Its alarms: 0 walk in through the door, 1 after-call remark, 2 leave for home, 3 end of the
  // SALE or SAD pose, 4 end of the aura, 5 complaint remark.
  static constexpr int kWalkInAlarm = 0, kRemarkAlarm = 1, kLeaveAlarm = 2, kPoseAlarm = 3, kAuraAlarm = 4,
                       kComplaintAlarm = 5;
  worker();

  double num = 0;
  AgentState state = kGoToDesk;
  double desk_id = kNoInstance;  // "desk"
  double move_speed = 1;
  double countDownFrom = kCountDownFrom;
  double timer = kCountDownFrom;
  double agentCall = kNoInstance;
  double aura = 0;
  double selected = -1;
  double speak = 0;
  double speakAllowed = 0;
  double speechBubble = kNoInstance;
  double resting = 0;
  double timeAtHome = 0;
  double auraHeld = -1;  // aura time kept aside while it is at home
  AlarmFreeze<6> freeze{-1, true};

  int slot() const { return static_cast<int>(num); }
  bool walking() const { return state == kGoToDesk || state == kGoHome; }

  void on_create() override;
  void on_destroy() override;
  void begin_step() override;
  void on_game_let_go() override { freeze.thaw(*this); }
  void on_alarm(int n) override;
  void on_key(int code) override;
  void on_press() override;
  const std::vector<const TypeInfo*>& collision_types() const override;
  bool wants_collisions() const override { return walking(); }
  void on_collision(Instance& other) override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

  // Ends its call without counting an outcome: the call's patience goes to 0 and it is removed.
  void end_call();

 private:
  RosterRefresh roster_refresh_;  // its last refresh from the roster, to skip those with nothing to do

  double cell(int column) const;
  void set_cell(int column, double v);
  desk* my_desk();
  const desk* my_desk() const;
  void walk_in();
  void leave_for_home();
  void arrive();
  void start_call();
  void steer();
  void choose_image();
  void draw_selection(Canvas& canvas) const;
};

// The agent on the floor for a staff slot, or nullptr.
worker* agent_of_slot(Game& g, int slot);
const worker* agent_of_slot(const Game& g, int slot);

}  // namespace cf

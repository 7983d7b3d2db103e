#pragma once
// The alarm freeze shared by every object that stands still while the game is paused (calls,
// agents). At the beginning of each step: when the pause begins, each alarm's remaining count is
// held and the alarm switched off; when it ends, every alarm is set back from its held copy (one
// that was off stays off). An alarm set during the pause runs normally, and the restore then
// overwrites it. It runs in the begin step, before the alarms count, so a frozen alarm neither
// loses a frame nor fires while paused.
//
// The pause mostly ends in the middle of a frame (a screen's close cross is pressed in the input),
// and the rest of that frame already runs: a call's patience counts down in its draw step and may
// run out there, setting its removal and its agent's pose. So the moment the game is let go, every
// frozen object is set back at once (thaw), and what its rules set in the rest of the frame stands.
// The game is let go after its frame's alarms have counted (in the input, a step or a draw step:
// no begin step lets it go), so a thawed alarm first counts in the next frame, as it did when the
// next begin step set it back: every frame count of a pause stays as it was.

#include <array>
#include <string>

#include "platform/instance.h"

namespace cf {

template <int N>
struct AlarmFreeze {
  int alarmReset = 0;
  std::array<int, N> held{};
  bool clear_held_after_restore = false;

  explicit AlarmFreeze(int held_start, bool clear_after_restore)
      : clear_held_after_restore(clear_after_restore) {
    held.fill(held_start);
  }

  void begin_step(Instance& self, bool paused) {
    if (paused && alarmReset == 0) {
      for (int i = 0; i < N; ++i) {
        held[static_cast<std::size_t>(i)] = self.alarm[static_cast<std::size_t>(i)];
        self.alarm[static_cast<std::size_t>(i)] = -1;
      }
      alarmReset = 1;
    }
    if (!paused) thaw(self);
  }

  // Sets every frozen alarm back from its held copy; nothing when nothing is frozen.
  void thaw(Instance& self) {
    if (alarmReset != 1) return;
    for (int i = 0; i < N; ++i) {
      self.alarm[static_cast<std::size_t>(i)] = held[static_cast<std::size_t>(i)];
      if (clear_held_after_restore) held[static_cast<std::size_t>(i)] = -1;
    }
    alarmReset = 0;
  }

  // Sets an alarm by the object's own rules: while it is frozen, the held copy, so that what the
  // rule started counts in running frames from the end of the pause and the restore keeps it (a
  // call that ends in a complaint while the game is held is removed 20 running frames later, and
  // its agent's pose ends 60 running frames later).
  void set(Instance& self, int i, int n) {
    (alarmReset == 1 ? held[static_cast<std::size_t>(i)] : self.alarm[static_cast<std::size_t>(i)]) = n;
  }

  // The alarm's count as it stands: the held copy while frozen, else the alarm itself.
  int count(const Instance& self, int i) const {
    return alarmReset == 1 ? held[static_cast<std::size_t>(i)] : self.alarm[static_cast<std::size_t>(i)];
  }

  void dump(FieldSink& out) const {
    out.field("alarmReset", alarmReset);
    for (int i = 0; i < N; ++i) out.field("a" + std::to_string(i), held[static_cast<std::size_t>(i)]);
  }
};

}  // namespace cf

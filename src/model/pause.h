#pragma once
// The alarm freeze shared by every object that stands still while the game is paused (calls,
// agents). At the beginning of each step: when the pause begins, each alarm's remaining count is
// held and the alarm switched off; when it ends, every alarm is set back from its held copy (one
// that was off stays off). An alarm set during the pause runs normally, and the restore then
// overwrites it. It runs in the begin step, before the alarms count, so a frozen alarm neither
// loses a frame nor fires while paused.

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
    if (alarmReset == 1 && !paused) {
      for (int i = 0; i < N; ++i) {
        self.alarm[static_cast<std::size_t>(i)] = held[static_cast<std::size_t>(i)];
        if (clear_held_after_restore) held[static_cast<std::size_t>(i)] = -1;
      }
      alarmReset = 0;
    }
  }

  void dump(FieldSink& out) const {
    out.field("alarmReset", alarmReset);
    for (int i = 0; i < N; ++i) out.field("a" + std::to_string(i), held[static_cast<std::size_t>(i)]);
  }
};

}  // namespace cf

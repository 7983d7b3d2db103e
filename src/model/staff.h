#pragma once
// The eight staff slots, ga_staff: 8 rows by 100 columns. Columns 0 to 40 are the agent record,
// the same columns as a roster row of ga_worker; 98 is the roster row the slot was filled from
// and 99 the slot's desk. A slot is vacant when its name (column 0) is "".

#include <cstdint>
#include <vector>

#include "platform/table.h"

namespace cf {

namespace staff {
inline constexpr int kSlots = 8;
inline constexpr int kColumns = 100;
inline constexpr int kRecordColumns = 41;  // columns 0 to 40, shared with the roster

inline constexpr int name = 0;
inline constexpr int work_rate = 2;  // "WOR"
inline constexpr int intro = 3;      // "INT"
inline constexpr int pitch = 4;      // "PIT"
inline constexpr int close = 5;      // "CLO"
inline constexpr int energy = 6;     // "NRG"
inline constexpr int mood_max = 7;
inline constexpr int fee = 8;
inline constexpr int spr_walk_in = 9;  // its first frame is the portrait
inline constexpr int spr_walk_out = 10;
inline constexpr int spr_seated = 13;
inline constexpr int status = 14;
inline constexpr int level = 15;
inline constexpr int remark_gate = 16;
inline constexpr int mood = 17;
inline constexpr int speech_speed = 19;
inline constexpr int intro_delay = 21;  // frames from the start of a call to INTRO
inline constexpr int pitch_delay = 22;  // frames from INTRO to PITCH
inline constexpr int close_delay = 23;  // frames from PITCH to CLOSE, and between CLOSE attempts
inline constexpr int spr_sale = 24;
inline constexpr int bio = 25;
inline constexpr int spr_sad = 26;
inline constexpr int spr_phone = 27;
inline constexpr int spr_aura = 28;
inline constexpr int spr_trained = 29;
inline constexpr int energy_max = 36;
// The agent's record of its calls while employed, kept by its roster row between hires: sales
// made (a bonus sale counts as one more), complaints, hang-ups, and the calls that ended in any of
// them.
inline constexpr int sales = 37;
inline constexpr int complaints = 38;
inline constexpr int hang_ups = 39;
inline constexpr int calls = 40;
inline constexpr int roster_row = 98;
inline constexpr int desk = 99;

// The columns refreshed from the roster row every frame while the agent is on the floor.
inline constexpr int kRefreshed[] = {fee,     spr_walk_in, spr_walk_out, spr_seated, spr_sale,
                                     spr_sad, spr_phone,   spr_aura,     spr_trained};
}  // namespace staff

Table make_staff_table();

// 1. Every slot vacant: name and biography "", columns 1 to 31 and 98 and 99 -1; columns 32 to 97
//    keep what they hold.
void reset_all_slots(Table& ga_staff);
// 2. Each slot in turn takes the first desk (in creation order) that has no owner; a slot for
//    which no desk is left keeps its column 99. desk_owners holds one owner per desk (-4 none)
//    and is written; desk_ids names the desks for column 99.
void assign_desks(Table& ga_staff, const std::vector<int>& desk_ids, std::vector<int>& desk_owners);
// 3. The lowest vacant slot, or -1.
int first_vacant_slot(const Table& ga_staff);
bool slot_filled(const Table& ga_staff, int slot);
int filled_slot_count(const Table& ga_staff);
// 4. Copies roster row `row` (columns 0 to 36) into the first vacant slot and records the row in
//    column 98. Returns the slot, or -1 when none is vacant (nothing changes then).
int fill_slot(Table& ga_staff, const Table& ga_worker, int row);
// 5. Writes the slot's record back into its roster row, then clears it: name and biography "",
//    columns 1 to 36 -1, column 98 -4; the desk stays.
void empty_slot(Table& ga_staff, Table& ga_worker, int slot);
// 6. Copies the fee and the eight pose sprites from the slot's roster row.
void refresh_from_roster(Table& ga_staff, const Table& ga_worker, int slot);

// What one caller's last refresh left behind: while neither table has changed since, and the
// slot is the same, the slot still holds its roster row's columns and a refresh has nothing to do.
struct RosterRefresh {
  const Table* staff_table = nullptr;
  const Table* roster_table = nullptr;
  std::uint64_t staff_changes = 0, roster_changes = 0;
  int slot = -1;
};
// The same refresh, skipped when `last` tells that it would change nothing; `last` is updated.
// Every agent asks twice a frame, and most frames nothing changed: that answer stays inline.
inline void refresh_from_roster(Table& ga_staff, const Table& ga_worker, int slot, RosterRefresh& last) {
  if (last.staff_table == &ga_staff && last.roster_table == &ga_worker && last.slot == slot &&
      last.staff_changes == ga_staff.changes() && last.roster_changes == ga_worker.changes())
    return;
  refresh_from_roster(ga_staff, ga_worker, slot);
  last = RosterRefresh{&ga_staff, &ga_worker, ga_staff.changes(), ga_worker.changes(), slot};
}

}  // namespace cf

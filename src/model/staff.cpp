/*
 * Keeps the agent slots as working copies of roster rows. Filling a slot copies a row in and notes
 * its number; emptying the slot uses that number to write the record back before clearing it. In
 * between, a refresh pulls the fee and sprites from the same row. An empty name marks a vacancy,
 * so searches and counts go by the name.
 */
#include "model/staff.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/instance.h"

namespace cf {

Table make_staff_table() { return Table("ga_staff", staff::kSlots, staff::kColumns, Cell(0.0)); }

void reset_all_slots(Table& t) {
  for (int s = 0; s < staff::kSlots; ++s) {
    t.set(s, staff::name, "");
    t.set(s, staff::bio, "");
    // The biography column lies inside this range and is skipped so that it stays text.
    for (int c = 1; c <= 31; ++c)
      if (c != staff::bio) t.set(s, c, -1);
    t.set(s, staff::roster_row, -1);
    t.set(s, staff::desk, -1);
  }
}

void assign_desks(Table& t, const std::vector<int>& desk_ids, std::vector<int>& desk_owners) {
  desk_owners.assign(desk_ids.size(), kNoInstance);
  for (int s = 0; s < staff::kSlots; ++s) {
    for (std::size_t d = 0; d < desk_ids.size(); ++d) {
      // Vacant slots take desks too: with two desks, slots 0 and 1 get them and slots 2 to 7 keep
      // their column 99.
      if (desk_owners[d] == kNoInstance) {
        desk_owners[d] = s;
        t.set(s, staff::desk, desk_ids[d]);
        break;
      }
    }
  }
}

bool slot_filled(const Table& t, int slot) {
  return t.in_range(slot, 0) && !t.text(slot, staff::name).empty();
}

int first_vacant_slot(const Table& t) {
  for (int s = 0; s < staff::kSlots; ++s)
    if (t.text(s, staff::name).empty()) return s;
  return -1;
}

int filled_slot_count(const Table& t) {
  int n = 0;
  for (int s = 0; s < staff::kSlots; ++s)
    if (slot_filled(t, s)) ++n;
  return n;
}

int fill_slot(Table& t, const Table& ga_worker, int row) {
  // Both refusals come before the first write, so a result of -1 leaves the table untouched.
  if (row < 0 || row >= ga_worker.rows()) return -1;
  const int slot = first_vacant_slot(t);
  if (slot < 0) return -1;
  for (int c = 0; c < staff::kRecordColumns; ++c) t.set(slot, c, ga_worker.at(row, c));
  t.set(slot, staff::roster_row, row);
  return slot;
}

void empty_slot(Table& t, Table& ga_worker, int slot) {
  if (!t.in_range(slot, 0)) return;
  const int row = static_cast<int>(t.num(slot, staff::roster_row));
  // This must precede the clearing below, so that changes made to the record in the slot survive
  // in the roster. A negative row skips the copy, and the slot is still cleared.
  if (row >= 0 && row < ga_worker.rows())
    for (int c = 0; c < staff::kRecordColumns; ++c) ga_worker.set(row, c, t.at(slot, c));
  t.set(slot, staff::name, "");
  t.set(slot, staff::bio, "");
  for (int c = 1; c < staff::kRecordColumns; ++c)
    if (c != staff::bio) t.set(slot, c, -1);
  t.set(slot, staff::roster_row, kNoInstance);
}

void refresh_from_roster(Table& t, const Table& ga_worker, int slot) {
  const int row = static_cast<int>(t.num(slot, staff::roster_row));
  // A vacant slot holds -1 or -4 as its row and is left alone.
  if (row < 0 || row >= ga_worker.rows()) return;
  // Every frame, for every agent, twice: the common case, both rows whole, walks them directly.
  constexpr int kLast = *std::max_element(std::begin(staff::kRefreshed), std::end(staff::kRefreshed));
  // Only a difference asks for the writable row: a refresh that changes nothing leaves the
  // table's count of changes alone.
  const Cell* mine = std::as_const(t).row_cells(slot);
  const Cell* roster = ga_worker.row_cells(row);
  if (mine && roster && t.cols() > kLast && ga_worker.cols() > kLast) {
    Cell* writable = nullptr;
    for (int c : staff::kRefreshed)
      if (!(mine[c] == roster[c])) {
        if (!writable) writable = t.row_cells(slot);
        writable[c] = roster[c];
      }
    return;
  }
  // Taken when a row cannot be walked directly or a table is too narrow; equal cells are again not
  // written.
  for (int c : staff::kRefreshed)
    if (!(t.at(slot, c) == ga_worker.at(row, c))) t.set(slot, c, ga_worker.at(row, c));
}

}  // namespace cf

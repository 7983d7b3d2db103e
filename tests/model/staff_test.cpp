/*
 * Checks how staff slots exchange records with the roster, and how a table's change count lets
 * repeated refreshes be skipped. Hiring copies a roster row into the lowest vacant slot, firing
 * writes the slot's record back and clears it, and a refresh copies only certain columns from the
 * roster again. The slot remembers its roster row, which ties these steps together, while its desk
 * belongs to the slot and outlasts the person. The last test covers the change count by itself,
 * since the remembered refresh depends on it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "model/staff.h"
#include "platform/instance.h"

namespace cf {
namespace {

Table roster() {
  Table w("ga_worker", 32, staff::kRecordColumns, Cell(0.0));
  for (int r = 0; r < 32; ++r) {
    w.set(r, staff::name, "Agent" + std::to_string(r));
    w.set(r, staff::bio, "Bio " + std::to_string(r));
    // Each number encodes its place as row * 100 + column, so a copied cell shows where it came
    // from: 902 is row 9, column 2.
    for (int c = 1; c < staff::kRecordColumns; ++c)
      if (c != staff::bio) w.set(r, c, r * 100 + c);
    // Set after the loop, which would otherwise leave a different status in every row.
    w.set(r, staff::status, 2);
  }
  return w;
}

Table fresh_staff() {
  Table t = make_staff_table();
  reset_all_slots(t);
  return t;
}

TEST(Staff, ResetLeavesFreshSlots) {
  Table t = make_staff_table();
  // Placed before the reset on purpose: 77 must survive, while columns 1 to 31 go back to -1.
  t.set(3, 33, 77);  // a later reset keeps 32..97
  reset_all_slots(t);
  for (int s = 0; s < staff::kSlots; ++s) {
    EXPECT_EQ(t.text(s, staff::name), "");
    EXPECT_EQ(t.text(s, staff::bio), "");
    EXPECT_TRUE(t.at(s, staff::bio).is_text());
    for (int c = 1; c <= 31; ++c)
      if (c != staff::bio) {
        EXPECT_EQ(t.num(s, c), -1) << s << "," << c;
      }
    for (int c = 32; c <= 97; ++c)
      if (!(s == 3 && c == 33)) {
        EXPECT_EQ(t.num(s, c), 0);
      }
    EXPECT_EQ(t.num(s, staff::roster_row), -1);
    EXPECT_EQ(t.num(s, staff::desk), -1);
  }
  EXPECT_EQ(t.num(3, 33), 77);
}

TEST(Staff, DesksGoToSlotsInOrderAndSlotsWithoutOneKeepTheirs) {
  Table t = fresh_staff();
  // Three desks reach slots 0 to 2 only. Slot 3 shows that a slot without a desk stays at -1, slot
  // 5 that an existing value is not cleared.
  t.set(5, staff::desk, 999);
  std::vector<int> owners{1, 2, 3};  // overwritten: every desk starts with no owner
  assign_desks(t, {100010, 100011, 100012}, owners);
  EXPECT_EQ(owners, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(t.num(0, staff::desk), 100010);
  EXPECT_EQ(t.num(2, staff::desk), 100012);
  EXPECT_EQ(t.num(3, staff::desk), -1);
  EXPECT_EQ(t.num(5, staff::desk), 999);
}

TEST(Staff, FillEmptyAndRefill) {
  Table w = roster();
  Table t = fresh_staff();
  std::vector<int> owners;
  assign_desks(t, {500, 501, 502, 503}, owners);
  EXPECT_EQ(fill_slot(t, w, 4), 0);
  EXPECT_EQ(fill_slot(t, w, 9), 1);
  EXPECT_EQ(fill_slot(t, w, 17), 2);
  EXPECT_EQ(t.text(1, staff::name), "Agent9");
  EXPECT_EQ(t.num(1, staff::work_rate), 902);
  // The slot therefore keeps the status from before the hire, and writing the record back on
  // firing makes the roster row read 2 again.
  EXPECT_EQ(t.num(1, staff::status), 2) << "copied before the row is marked hired";
  EXPECT_EQ(t.num(1, staff::roster_row), 9);
  EXPECT_EQ(t.num(1, staff::desk), 501) << "the desk stays with the slot";
  EXPECT_EQ(filled_slot_count(t), 3);

  // Training, then firing: the roster row takes the trained record back.
  t.set(0, staff::intro, 77);
  empty_slot(t, w, 0);
  EXPECT_EQ(w.num(4, staff::intro), 77);
  EXPECT_EQ(w.num(4, staff::status), 2);
  EXPECT_EQ(t.text(0, staff::name), "");
  EXPECT_EQ(t.text(0, staff::bio), "");
  // Firing clears up to column 36, further than a reset, which leaves columns 32 and up alone.
  for (int c = 1; c <= 36; ++c)
    if (c != staff::bio) {
      EXPECT_EQ(t.num(0, c), -1) << c;
    }
  EXPECT_EQ(t.num(0, staff::roster_row), kNoInstance);
  EXPECT_EQ(t.num(0, staff::desk), 500);

  EXPECT_EQ(first_vacant_slot(t), 0);
  EXPECT_EQ(fill_slot(t, w, 20), 0) << "the next hire takes the freed lowest slot and its desk";
  EXPECT_EQ(t.num(0, staff::desk), 500);
}

TEST(Staff, FillWithNoVacantSlotChangesNothing) {
  Table w = roster();
  Table t = fresh_staff();
  for (int i = 0; i < 8; ++i) ASSERT_EQ(fill_slot(t, w, i), i);
  // A full copy of the table, so the comparison also covers columns that hiring has no reason to
  // touch.
  const Table before = t;
  EXPECT_EQ(fill_slot(t, w, 10), -1);
  for (int s = 0; s < 8; ++s)
    for (int c = 0; c < staff::kColumns; ++c) EXPECT_EQ(t.at(s, c), before.at(s, c));
  EXPECT_EQ(fill_slot(t, w, 99), -1) << "a row that does not exist";
}

TEST(Staff, RefreshTakesFeeAndSpritesFromTheRosterRow) {
  Table w = roster();
  Table t = fresh_staff();
  fill_slot(t, w, 6);
  // Puts a value no roster cell holds into the refreshed columns, so each one must really be
  // copied again.
  for (int c : staff::kRefreshed) t.set(0, c, -55);
  t.set(0, staff::intro, 12);
  refresh_from_roster(t, w, 0);
  for (int c : staff::kRefreshed) EXPECT_EQ(t.num(0, c), 600 + c);
  EXPECT_EQ(t.num(0, staff::intro), 12) << "skills are the slot's own";
}

TEST(Staff, RememberedRefreshSkipsOnlyWhileNothingChanged) {
  Table w = roster();
  Table t = fresh_staff();
  fill_slot(t, w, 6);
  fill_slot(t, w, 7);
  // One memory per slot, as both slots share the same table and the same change count.
  RosterRefresh mine, other;
  refresh_from_roster(t, w, 0, mine);
  refresh_from_roster(t, w, 1, other);
  // By now both slots are up to date. If a refresh rewrote equal cells, it would raise the count,
  // spoil the other memory, and neither refresh could ever be skipped.
  const std::uint64_t settled = t.changes();
  refresh_from_roster(t, w, 0, mine);
  refresh_from_roster(t, w, 1, other);
  EXPECT_EQ(t.changes(), settled) << "refreshes that change nothing leave each other's memory good";

  w.set(6, staff::spr_phone, 4242);  // the roster row changes
  refresh_from_roster(t, w, 0, mine);
  EXPECT_EQ(t.num(0, staff::spr_phone), 4242);

  t.set(0, staff::spr_sale, -1);  // the slot's own copy changes
  refresh_from_roster(t, w, 0, mine);
  EXPECT_EQ(t.num(0, staff::spr_sale), 600 + staff::spr_sale);

  // The source row is read from the slot at each refresh, so the fee now comes from row 9.
  t.set(0, staff::roster_row, 9);  // the slot now stands for another row
  refresh_from_roster(t, w, 0, mine);
  EXPECT_EQ(t.num(0, staff::fee), 900 + staff::fee);

  t.set(1, staff::fee, -1);
  // This call settles the memory on slot 0. The next one finds both tables unchanged, so only a
  // remembered slot number can tell it that slot 1 still needs its fee.
  refresh_from_roster(t, w, 0, mine);
  refresh_from_roster(t, w, 1, mine);  // the same memory, the same counts, another slot
  EXPECT_EQ(t.num(1, staff::fee), 700 + staff::fee);

  // Whole tables put in place: the memory of the old contents does not carry over.
  Table replaced = fresh_staff();
  fill_slot(replaced, w, 3);
  replaced.set(0, staff::fee, -9);
  // Settles the memory on the old contents first, which gives it something to skip by after the
  // assignment.
  refresh_from_roster(t, w, 0, mine);
  // The new contents name row 3 and hold a fee of -9. The refresh must notice the assignment and
  // fetch 300 plus the column number.
  t = replaced;
  refresh_from_roster(t, w, 0, mine);
  EXPECT_EQ(t.num(0, staff::fee), 300 + staff::fee);
  t.set(0, staff::fee, -9);
  refresh_from_roster(t, w, 0, mine);
  Table moved = replaced;
  // The same check for move assignment; the source still holds -9, because only t was refreshed.
  t = std::move(moved);
  refresh_from_roster(t, w, 0, mine);
  EXPECT_EQ(t.num(0, staff::fee), 300 + staff::fee);
}

TEST(Staff, EveryWayOfChangingATableCounts) {
  Table t("t", 2, 3);
  std::uint64_t seen = t.changes();
  // Tells whether the count rose since the previous call and then moves the mark, so each check
  // covers just the step before it.
  auto changed = [&] {
    const bool up = t.changes() > seen;
    seen = t.changes();
    return up;
  };
  t.set(1, 2, 5);
  EXPECT_TRUE(changed()) << "a write";
  t.set(7, 7, 5);
  EXPECT_FALSE(changed()) << "a write out of range changes nothing";
  EXPECT_EQ(t.num(1, 2), 5);
  // as_const selects the read-only row_cells. The writable one counts as a change when it is used,
  // since the table cannot see writes made through it.
  EXPECT_EQ(std::as_const(t).row_cells(1)[2].num(), 5);
  EXPECT_FALSE(changed()) << "reads";
  t.row_cells(0)[0] = Cell(3.0);
  EXPECT_TRUE(changed()) << "a writable row";
  t.resize(3, 3);
  EXPECT_TRUE(changed()) << "a resize";
  Table older("t", 2, 3);  // a count below this one's
  // Taking over the smaller count of the source would make the table look unchanged or older to a
  // remembered refresh, so the count must still go up.
  t = older;
  EXPECT_TRUE(changed()) << "new contents, whatever their own count";
  Table newer("t", 2, 3);
  for (int i = 0; i < 50; ++i) newer.set(0, 0, i);
  t = std::move(newer);
  EXPECT_TRUE(changed()) << "contents moved in";
  EXPECT_GT(newer.changes(), 50U)
      << "what a move leaves behind counts as changed";  // NOLINT(bugprone-use-after-move)
  Table taken(std::move(t));
  // A moved-from table has lost its contents, so a memory that refers to it must not match any
  // more.
  EXPECT_GT(t.changes(), seen) << "and so does a table moved away";  // NOLINT(bugprone-use-after-move)
}

}  // namespace
}  // namespace cf

/*
 * Keeps a grid of number or text cells in one flat vector, row after row, and raises a change
 * count with each write, resize or assignment.
 */
#include "platform/table.h"

#include <algorithm>
#include <utility>

namespace cf {

namespace {
// Handed out by reference, so it must outlive the call that returns it.
const std::string kEmptyText;
const Cell kZeroCell{0.0};
}  // namespace

const std::string& Cell::text() const {
  const std::string* s = std::get_if<std::string>(&value_);
  return s ? *s : kEmptyText;
}

Table::Table(std::string name, int rows, int cols, Cell fill) : name_(std::move(name)) {
  resize(rows, cols, fill);
}

Table::Table(Table&& other) noexcept
    : name_(std::move(other.name_)),
      rows_(other.rows_),
      cols_(other.cols_),
      cells_(std::move(other.cells_)),
      changes_(other.changes_) {
  ++other.changes_;  // what is left behind is no longer what it showed
}

Table& Table::operator=(const Table& other) {
  if (this == &other) return *this;
  name_ = other.name_;
  rows_ = other.rows_;
  cols_ = other.cols_;
  cells_ = other.cells_;
  // With 5 here and 9 in other this gives 10, a count neither table has shown.
  changes_ = std::max(changes_, other.changes_) + 1;
  return *this;
}

Table& Table::operator=(Table&& other) noexcept {
  if (this == &other) return *this;
  name_ = std::move(other.name_);
  rows_ = other.rows_;
  cols_ = other.cols_;
  cells_ = std::move(other.cells_);
  changes_ = std::max(changes_, other.changes_) + 1;
  ++other.changes_;
  return *this;
}

void Table::resize(int rows, int cols, const Cell& fill) {
  ++changes_;
  rows_ = rows < 0 ? 0 : rows;
  cols_ = cols < 0 ? 0 : cols;
  // Old cells are all overwritten, even at an unchanged size; widening before the product keeps it
  // from overflowing int.
  cells_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), fill);
}

const Cell& Table::zero_cell() { return kZeroCell; }

void Table::set(int r, int c, Cell v) {
  if (!in_range(r, c)) return;
  ++changes_;
  // With 5 columns, row 2, column 3 is cell 13.
  cells_[static_cast<std::size_t>(r) * cols_ + c] = std::move(v);
}

}  // namespace cf

#include "platform/table.h"

namespace cf {

namespace {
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

void Table::resize(int rows, int cols, const Cell& fill) {
  rows_ = rows < 0 ? 0 : rows;
  cols_ = cols < 0 ? 0 : cols;
  cells_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), fill);
}

const Cell& Table::zero_cell() { return kZeroCell; }

void Table::set(int r, int c, Cell v) {
  if (!in_range(r, c)) return;
  cells_[static_cast<std::size_t>(r) * cols_ + c] = std::move(v);
}

}  // namespace cf

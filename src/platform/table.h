#pragma once
// The game's global tables: grids of cells addressed by row and numeric column. A cell holds a
// number or a text; column numbers are part of the save file's keys, so they never move.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cf {

class Cell {
 public:
  Cell() = default;
  Cell(double v) : value_(v) {}  // NOLINT(google-explicit-constructor): cells take numbers and texts alike
  Cell(int v) : value_(static_cast<double>(v)) {}  // NOLINT(google-explicit-constructor)
  Cell(std::string s) : value_(std::move(s)) {}    // NOLINT(google-explicit-constructor)
  Cell(const char* s) : value_(std::string(s)) {}  // NOLINT(google-explicit-constructor)

  bool is_text() const { return std::holds_alternative<std::string>(value_); }
  // A text cell read as a number is 0, a number read as a text is "": rules never mix them.
  double num() const {
    const double* d = std::get_if<double>(&value_);
    return d ? *d : 0.0;
  }
  const std::string& text() const;
  bool operator==(const Cell&) const = default;

 private:
  std::variant<double, std::string> value_{0.0};
};

class Table {
 public:
  Table() = default;
  Table(std::string name, int rows, int cols, Cell fill = Cell(0.0));
  Table(const Table&) = default;
  Table(Table&& other) noexcept;
  // A table given new contents counts that as a change, past every count it has shown before.
  Table& operator=(const Table& other);
  Table& operator=(Table&& other) noexcept;
  ~Table() = default;

  const std::string& name() const { return name_; }
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  // One comparison for each index: a negative one reads as a huge unsigned number, beyond any
  // table (rows_ and cols_ are never negative).
  bool in_range(int r, int c) const {
    return static_cast<unsigned>(r) < static_cast<unsigned>(rows_) &&
           static_cast<unsigned>(c) < static_cast<unsigned>(cols_);
  }

  // Out-of-range reads give 0 and out-of-range writes do nothing: a stray index from a saved
  // file must never reach memory it does not own.
  // The rules read cells many times a frame, so the read stays inline.
  const Cell& at(int r, int c) const {
    return in_range(r, c) ? cells_[static_cast<std::size_t>(r) * cols_ + c] : zero_cell();
  }
  double num(int r, int c) const { return at(r, c).num(); }
  const std::string& text(int r, int c) const { return at(r, c).text(); }
  void set(int r, int c, Cell v);
  void resize(int rows, int cols, const Cell& fill = Cell(0.0));
  // A whole row's cells, column 0 first, or nullptr for a row out of range.
  const Cell* row_cells(int r) const {
    return static_cast<unsigned>(r) < static_cast<unsigned>(rows_)
               ? &cells_[static_cast<std::size_t>(r) * cols_]
               : nullptr;
  }
  // Handing out a writable row counts as a change to the table.
  Cell* row_cells(int r) {
    ++changes_;
    return r >= 0 && r < rows_ ? &cells_[static_cast<std::size_t>(r) * cols_] : nullptr;
  }
  // A count that rises with every change to the table (a write, a resize, new contents, a
  // writable row handed out), so a reader that saw the same count has seen the same cells.
  std::uint64_t changes() const { return changes_; }

  // One-dimensional tables are one row.
  double num(int i) const { return num(0, i); }
  void set(int i, Cell v) { set(0, i, std::move(v)); }

 private:
  static const Cell& zero_cell();

  std::string name_;
  int rows_ = 0;
  int cols_ = 0;
  std::vector<Cell> cells_;
  std::uint64_t changes_ = 0;
};

}  // namespace cf

#pragma once
// An in-memory table: rows kept in the order appended, an open flag and a cursor, with the
// few operations the data modules and their windows use. Closing keeps the rows; a window
// that lists the table reads rows() and the cursor.
#include <cstddef>
#include <utility>
#include <vector>

namespace kalvar {

template <class Row>
class MemTable {
public:
  void open() { active_ = true; }
  void close() { active_ = false; }
  bool active() const { return active_; }

  // Removes every row; the cursor goes to the (empty) start.
  void emptyTable() {
    rows_.clear();
    cursor_ = 0;
  }
  // Appends a row and puts the cursor on it.
  void append(Row row) {
    rows_.push_back(std::move(row));
    cursor_ = rows_.size() - 1;
  }
  void first() { cursor_ = 0; }
  // The cursor's row index; 0 for an empty table.
  std::size_t recNo() const { return cursor_; }
  // The row under the cursor; the table must not be empty.
  const Row& current() const { return rows_.at(cursor_); }
  // Moves the cursor to row i when the table has it; false otherwise.
  bool moveTo(std::size_t i) {
    if (i >= rows_.size()) return false;
    cursor_ = i;
    return true;
  }

  std::size_t recordCount() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const std::vector<Row>& rows() const { return rows_; }
  const Row& operator[](std::size_t i) const { return rows_.at(i); }

private:
  std::vector<Row> rows_;
  std::size_t cursor_ = 0;
  bool active_ = false;
};

}  // namespace kalvar

#pragma once
// A level's letter board: `rows` by `cols` cells, row 0 at the bottom, column 0 at the left.
// A cell is one 16-bit character; the character 0 marks an empty cell.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"

namespace Model::Board {

struct BoardData {
  int32_t rows = 0;
  int32_t cols = 0;
  // board[r][c]: row r (0 = bottom), column c.
  std::vector<std::vector<char16_t>> board;

  // The cell at (row, col), or 0 when it lies outside the stored rows; a record read from a file
  // may disagree with its own `rows` and `cols`, and a bad one must not be read out of bounds.
  char16_t At(int32_t row, int32_t col) const {
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= board.size()) return 0;
    const auto& line = board[static_cast<size_t>(row)];
    return static_cast<size_t>(col) < line.size() ? line[static_cast<size_t>(col)] : 0;
  }

  // For log lines: "rows,cols," then every cell from row 0 upward, each as its letter or "-"
  // followed by ":", the last ":" dropped. 2 x 2 with A, empty / B, C reads "2,2,A:-:B:C".
  std::string ToString() const;

  // {"rows":2,"cols":2,"board":[["A","\u0000"],["B","C"]]}, bottom row first.
  static void DescribeJson(base::JsonFields<BoardData>& f) {
    f.Field("rows", &BoardData::rows);
    f.Field("cols", &BoardData::cols);
    f.Field("board", &BoardData::board);
  }
};

}  // namespace Model::Board

#pragma once
// A level word that can be spelled on the board right now, as one straight run.
#include <cstdint>
#include <string>

namespace Model::Board {

struct SelectableWord {
  std::string word;
  // The run's cell with the lowest index: its leftmost cell when horizontal, its lowest when
  // vertical.
  int32_t startRow = 0;
  int32_t startCol = 0;
  bool isVertical = false;  // the run is a column
  bool isReversed = false;  // reads right to left, or top to bottom

  // For log lines: "{word} row:{startRow} col{startCol} isVert:{True|False} isRev:{True|False}".
  std::string ToString() const;

  friend bool operator==(const SelectableWord&, const SelectableWord&) = default;
};

}  // namespace Model::Board

#pragma once
// The board generator's working records: one `Board` lives for one attempt of
// `Utility::BoardCreator::Create`, and every change to it is recorded in an undo frame so that a
// dead end of the search is rolled back exactly.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Random.h"

namespace Model::Board {

// One board position; cells stay where they are and only their letters change.
struct Cell {
  int32_t x = 0;        // column
  int32_t y = 0;        // row, 0 at the bottom
  char16_t letter = 0;  // 0 = empty
};

// Where and how a word may be put on the board.
struct Placement {
  enum class Type : int32_t {
    Horizontal = 0,  // slid into a row under the letters already there
    Vertical = 1,    // slid into a column under the letter at `cell`
    ShiftLeft = 2,   // columns 1..x move left, the word fills the opened column x
    ShiftRight = 3,  // columns x.. move right, the word fills the opened column x
  };
  Cell cell;  // the start cell; only its position is used
  Type type = Type::Horizontal;
};

// The value a change overwrote, kept to put it back.
class Undo {
 public:
  enum class Type : int32_t {
    Cell = 0,            // a cell's letter
    PlacedVertical = 1,  // a column's vertical flag
  };
  virtual ~Undo() = default;
  virtual Type UndoType() const = 0;
};

class CellUndo final : public Undo {
 public:
  CellUndo(Cell cell_, char16_t letter_) : cell(cell_), letter(letter_) {}
  Type UndoType() const override { return Type::Cell; }

  Cell cell;        // the cell's position
  char16_t letter;  // its letter before the frame's first change to it
};

class PVUndo final : public Undo {
 public:
  PVUndo(int32_t index_, bool value_) : index(index_), value(value_) {}
  Type UndoType() const override { return Type::PlacedVertical; }

  int32_t index;  // column
  bool value;     // the flag before the frame's first change to it
};

// One frame: key "3_0" for the cell at column 3, row 0; key "3" for column 3's vertical flag.
using UndoFrame = std::unordered_map<std::string, std::unique_ptr<Undo>>;

struct Board {
  int32_t xCells = 0;                   // columns
  int32_t yCells = 0;                   // rows; grows when a cell above the top is asked for
  std::vector<std::vector<Cell>> grid;  // grid[x][y]: per column, cells from row 0 upward
  base::Random* rand = nullptr;         // every draw but the even/odd coin
  std::vector<bool> placedVerticals;    // per column: a vertical word was placed in it
  std::vector<UndoFrame> undos;         // a stack, top at the back
  // Placements the search of this attempt may still try; at 0 the attempt fails as a size
  // without an arrangement does.
  int64_t placementsLeft = INT64_MAX;
};

}  // namespace Model::Board

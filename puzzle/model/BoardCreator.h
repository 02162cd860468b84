#pragma once
// Turns a level's words into a letter board with gravity that can be cleared word by word.
//
// A depth-first search places the words in list order. Each word slides the letters already on
// the board apart (up inside columns, or sideways by whole columns) and fills the opened cells,
// so removing the words' tiles from the last word to the first (tiles above drop, emptied
// columns close up) always clears the board. When no arrangement fits, the board grows by one
// row and one column and the search starts again, up to 1000 sizes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/model/Board.h"
#include "puzzle/model/BoardData.h"

namespace Utility {

class BoardCreator {
 public:
  // A trimmed board for `words`, starting at preferredRows x preferredCols; none when no size up
  // to 1000 steps larger works. `shuffle` only labels the analytics event; `seed` 0 draws from
  // the shared source, any other value from a new generator seeded with it.
  static std::optional<Model::Board::BoardData> Create(bool shuffle,
                                                       const std::vector<std::string>& words,
                                                       int32_t preferredRows, int32_t preferredCols,
                                                       int32_t seed);
  // Removes, in place, every column whose bottom cell is empty and the empty rows at the top.
  static void TrimBoardData(Model::Board::BoardData& boardData);

  // --- The steps of Create, in calling order; open for tests and tools ---
  static Model::Board::Board CreateBoard(int32_t xCells, int32_t yCells);
  static bool PlaceWords(Model::Board::Board& board, const std::vector<std::u16string>& words,
                         size_t nextWordIndex);
  // The candidate placements for a word of `len` letters; the last `numHorizontal` of them are
  // the horizontal ones.
  static std::vector<Model::Board::Placement> GetPossibleStartingPlacements(
      const Model::Board::Board& board, int32_t len, bool firstWord, int32_t& numHorizontal);
  static void PlaceWordAt(Model::Board::Board& board, const std::u16string& wordToPlace,
                          const Model::Board::Placement& placement);
  static void PushLettersUp(Model::Board::Board& board, int32_t x, int32_t y, int32_t numSpaces);
  static void ShiftColumnsLeft(Model::Board::Board& board, int32_t colX);
  static void ShiftColumnsRight(Model::Board::Board& board, int32_t colX);
  // The only two writers of board state; each records the old value in the top undo frame.
  static void ChangeCellLetter(Model::Board::Board& board, const Model::Board::Cell& cell,
                               char16_t toLetter);
  static void ChangePlacedVertical(Model::Board::Board& board, int32_t index, bool toValue);
  static void SetUndoForCell(Model::Board::Board& board, const Model::Board::Cell& cell);
  static void SetUndoForPV(Model::Board::Board& board, int32_t index);
  // Rolls back and pops the top frame.
  static void UndoChanges(Model::Board::Board& board);
  // The cell at (x, y), adding empty rows at the top while y lies above the board.
  static Model::Board::Cell GetCell(Model::Board::Board& board, int32_t x, int32_t y);
  static Model::Board::BoardData CreateBoardData(const Model::Board::Board& board);

  // The source shared by every call with seed 0: seeded once with 99, never reseeded.
  static base::Random& SharedRandom();
};

}  // namespace Utility

#pragma once
// Turns a level's words into a letter board with gravity that can be cleared word by word.
//
// A depth-first search places the words in list order. Each word slides the letters already on
// the board apart (up inside columns, or sideways by whole columns) and fills the opened cells,
// so removing the words' tiles from the last word to the first (tiles above drop, emptied
// columns close up) always clears the board. When no arrangement fits, the board grows by one
// row and one column and the search starts again, up to 1000 sizes.
//
// Each size may try at most kPlacementBudget placements. The search is exhaustive, and for a few
// word lists one size takes hundreds of milliseconds of backtracking on the main thread; a size
// whose budget is spent is given up the way a size without an arrangement is, with the same log
// line and analytics event, and the next size is tried. Lists that fit within the budget get
// exactly the board they always got.
//
// Before the search, empty words are dropped ("[BoardCreator] empty words dropped: <n>"), and
// words listed more than once (compared in the current culture's upper case, see LevelWords) are
// reported ("[BoardCreator] duplicate words: <words>"), both on Warning and Game_ERROR; the
// duplicates are still placed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/model/Board.h"
#include "puzzle/model/BoardData.h"

namespace Utility {

class BoardCreator {
 public:
  // Placements one board size may try before the search moves on to the next size. Calibrated
  // on 20,000 level-sized lists of dictionary words (bench/board_creator.cpp): half of them need
  // 6 placements at their first size and 99 in 100 fewer than 400, while the slowest needed
  // 117,000 (590 to 670 ms). A placement costs 5 to 12 us on a loaded machine, so 2000 of them
  // take at most about 25 ms, half the 50 ms a level start may take; about 1 list in 250 spends
  // the budget, and the next size then fits within a few dozen placements.
  static constexpr int64_t kPlacementBudget = 2000;

  // What one Create did, for benchmarks and tools.
  struct SearchStats {
    int32_t attempts = 0;       // sizes tried
    int32_t budgetSpent = 0;    // sizes given up because their budget was spent
    int64_t placements = 0;     // placements tried over all sizes
    int64_t maxPlacements = 0;  // the most placements tried at one size
  };

  // A trimmed board for `words`, starting at preferredRows x preferredCols; none when no size up
  // to 1000 steps larger works. `shuffle` only labels the analytics event; `seed` 0 draws from
  // the shared source, any other value from a new generator seeded with it.
  static std::optional<Model::Board::BoardData> Create(bool shuffle,
                                                       const std::vector<std::string>& words,
                                                       int32_t preferredRows, int32_t preferredCols,
                                                       int32_t seed);
  // Create with another budget per size (INT64_MAX: none), reporting what the search did.
  static std::optional<Model::Board::BoardData> CreateWithBudget(
      bool shuffle, const std::vector<std::string>& words, int32_t preferredRows,
      int32_t preferredCols, int32_t seed, int64_t placementBudget, SearchStats* stats);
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

#pragma once
// Straight runs of letters on a board and what finding one does to the board, on the model
// alone: the tiles of the run go, the tiles above drop, and when the run touched the bottom row
// the emptied columns close up. The level tools use it to replay a level word by word; the tile
// grid does the same with animations.
#include <string>
#include <vector>

#include "puzzle/model/BoardData.h"

namespace Utility {

// `length` cells from (row, col), stepping addRow rows and addCol columns each time.
struct BoardRun {
  int row = 0;
  int col = 0;
  int addRow = 0;
  int addCol = 0;
  int length = 0;
};

// Every straight run that spells `word`, in any of the four directions, in the scan order of
// the level model (rows from the bottom, columns from the left, then right, left, down, up).
std::vector<BoardRun> FindRuns(const Model::Board::BoardData& board, const std::u16string& word);

// The board after the run's tiles are removed, the tiles above have dropped and, when the run
// touched the bottom row, the emptied columns have closed up towards the first occupied one.
Model::Board::BoardData RemoveRun(const Model::Board::BoardData& board, const BoardRun& run);

bool IsEmpty(const Model::Board::BoardData& board);
// No letter above an empty cell, and the bottom row's letters in one unbroken run.
bool HasGravity(const Model::Board::BoardData& board);

}  // namespace Utility

#pragma once
// Boards drawn as pictures for tests, and the board changes the tile grid makes when a word is
// found, on the model alone.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/model/BoardData.h"

namespace puzzle_test {

// Rows from the top row down to row 0; '.' is an empty cell. ASCII letters only.
Model::Board::BoardData Picture(std::initializer_list<std::string_view> topDown);
// The inverse of Picture: rows from the top, joined by '\n' (letters in UTF-8).
std::string Draw(const Model::Board::BoardData& board);

struct Run {
  int row;
  int col;
  int addRow;
  int addCol;
  int length;
};

// Every straight run that spells `word`, in any of the four directions.
std::vector<Run> FindRuns(const Model::Board::BoardData& board, const std::u16string& word);

// Removes the run's tiles, lets the tiles above fall, and, when the run touched the bottom row,
// closes the emptied columns up.
Model::Board::BoardData RemoveRun(const Model::Board::BoardData& board, const Run& run);

bool IsEmpty(const Model::Board::BoardData& board);
// No letter above an empty cell, and the bottom row's letters in one unbroken run.
bool HasGravity(const Model::Board::BoardData& board);

}  // namespace puzzle_test

/*
 * Builds a letter board by a backtracking search. CreateWithBudget tries one board size after
 * another, and for each PlaceWords puts down the words in order, one recursion level a word,
 * taking back a placement when the rest can't be fitted. Every change goes through
 * ChangeCellLetter or ChangePlacedVertical, which save the old value in the top undo frame for
 * UndoChanges. Two rules hold throughout: the letters of a column have no gap from row 0 upward,
 * and the columns in use form one unbroken block. The shifts and the final trimming depend on
 * them.
 */
#include "puzzle/model/BoardCreator.h"

#include <algorithm>
#include <utility>

#include "base/NumberText.h"
#include "base/Utf16.h"
#include "framework/extensions/CultureText.h"
#include "framework/logging/Log.h"
#include "platform/Clock.h"
#include "puzzle/model/LevelWords.h"
#include "services/EventReportMgr.h"

namespace Utility {

using Model::Board::Board;
using Model::Board::BoardData;
using Model::Board::Cell;
using Model::Board::CellUndo;
using Model::Board::Placement;
using Model::Board::PVUndo;
using Model::Board::Undo;

namespace {

bool HasLetter(const Board& board, int32_t x, int32_t y) {
  return board.grid[static_cast<size_t>(x)][static_cast<size_t>(y)].letter != 0;
}

Cell& CellAt(Board& board, int32_t x, int32_t y) {
  return board.grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

// The underscore keeps cells apart, as "1_11" and "11_1", and also apart from the column keys,
// which are bare numbers in the same frame.
std::string CellKey(const Cell& cell) {
  return std::to_string(cell.x) + "_" + std::to_string(cell.y);
}

std::string SecondsText(int64_t ns) {
  return base::ToGeneralText(static_cast<double>(ns) / 1e9);
}

}  // namespace

// One generator for all calls without a seed. It is created on first use and carries on where the
// last call stopped, so such a board depends on the draws made before it.
base::Random& BoardCreator::SharedRandom() {
  static base::Random shared(99);
  return shared;
}

std::optional<BoardData> BoardCreator::Create(bool shuffle, const std::vector<std::string>& words,
                                              int32_t preferredRows, int32_t preferredCols,
                                              int32_t seed) {
  return CreateWithBudget(shuffle, words, preferredRows, preferredCols, seed, kPlacementBudget,
                          nullptr);
}

std::optional<BoardData> BoardCreator::CreateWithBudget(
    bool shuffle, const std::vector<std::string>& words, int32_t preferredRows,
    int32_t preferredCols, int32_t seed, int64_t placementBudget, SearchStats* stats) {
  using TesselFramework::Log;
  const int64_t startNs = platform::Clock::MonotonicNs();
  std::optional<base::Random> own;
  base::Random* source = &SharedRandom();
  // The step through uint32_t keeps a negative seed from being sign-extended: -1 becomes
  // 4294967295. `own` lives until the function returns, as the boards point to it. The seed
  // doesn't govern the coin in PlaceWords, which draws from the global source.
  if (seed != 0) source = &own.emplace(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
  // An empty word fits no size, so with one the search would walk all 1000 of them.
  if (const size_t empty = Model::LevelWords::CountEmpty(words); empty > 0) {
    Log::w("[BoardCreator] empty words dropped: " + std::to_string(empty),
           Log::Warning | Log::Game_ERROR);
  }
  const std::vector<std::string> kept = Model::LevelWords::WithoutEmpty(words);
  // Duplicates are only reported; they stay in `kept`, and each copy is placed as a word of its
  // own.
  const std::vector<size_t> duplicates =
      Model::LevelWords::FindDuplicates(kept, TesselFramework::CultureText::CurrentCulture());
  if (!duplicates.empty()) {
    Log::w("[BoardCreator] duplicate words: " + Model::LevelWords::DuplicateList(kept, duplicates),
           Log::Warning | Log::Game_ERROR);
  }
  // A cell holds one UTF-16 unit, so a word's length on the board is its number of units, not its
  // number of bytes.
  std::vector<std::u16string> letters;
  letters.reserve(kept.size());
  for (const std::string& word : kept)
    letters.push_back(base::ToUtf16(word));

  SearchStats local;
  SearchStats& searched = stats != nullptr ? *stats : local;
  searched = SearchStats{};
  // A negative budget counts as 0. With 0 no word can be placed, and only an empty word list
  // succeeds.
  const int64_t budget = std::max<int64_t>(placementBudget, 0);
  // Both sides grow by one each round: 5 rows by 4 columns is followed by 6 by 5, then 7 by 6.
  // Each round starts with an empty board and a full budget.
  for (int32_t i = 0; i < 1000; ++i) {
    const int32_t rows = preferredRows + i;
    const int32_t cols = preferredCols + i;
    if (i > 0) {
      Log::ErrorLog_Game(
          "[BoardCreator] Could not create valid board with rows:" + std::to_string(rows - 1) +
          " cols:" + std::to_string(cols - 1) +
          "... Trying again with rows:" + std::to_string(rows) + " cols" + std::to_string(cols));
      MainGame::EventReportMgr::S().ReportEvent("board_size_change", "shuffle",
                                                shuffle ? "True" : "False",
                                                MainGame::EventPlatform::Firebase, false);
    }
    Board board = CreateBoard(cols, rows);
    board.rand = source;
    board.placementsLeft = budget;
    const bool placed = PlaceWords(board, letters, 0);
    // The search counts placementsLeft down, so the difference is the number of placements tried
    // at this size, including those taken back.
    const int64_t tried = budget - board.placementsLeft;
    ++searched.attempts;
    searched.placements += tried;
    searched.maxPlacements = std::max(searched.maxPlacements, tried);
    if (!placed && board.placementsLeft == 0) ++searched.budgetSpent;
    if (placed) {
      Log::Log_Game("board create finish:" + SecondsText(platform::Clock::MonotonicNs() - startNs) +
                    ",rows=" + std::to_string(rows) + ",cols=" + std::to_string(cols));
      return CreateBoardData(board);
    }
  }
  Log::ErrorLog_Game("[BoardCreator] Failed creating a board with the given input row=" +
                     std::to_string(preferredRows) + " col=" + std::to_string(preferredCols));
  return std::nullopt;
}

// Negative sizes become 0, giving a board without cells. The grid is indexed by column first, then
// row.
Board BoardCreator::CreateBoard(int32_t xCells, int32_t yCells) {
  Board board;
  board.xCells = std::max(xCells, 0);
  board.yCells = std::max(yCells, 0);
  board.grid.resize(static_cast<size_t>(board.xCells));
  for (int32_t x = 0; x < board.xCells; ++x) {
    auto& column = board.grid[static_cast<size_t>(x)];
    column.reserve(static_cast<size_t>(board.yCells));
    for (int32_t y = 0; y < board.yCells; ++y)
      column.push_back(Cell{x, y, 0});
  }
  board.placedVerticals.assign(static_cast<size_t>(board.xCells), false);
  return board;
}

// Places the word at nextWordIndex and all after it. On true the board holds them all; on false it
// is as it was before the call, because each failed try has been undone.
bool BoardCreator::PlaceWords(Board& board, const std::vector<std::u16string>& words,
                              size_t nextWordIndex) {
  if (nextWordIndex >= words.size()) return true;
  const std::u16string& word = words[nextWordIndex];
  int32_t numHorizontal = 0;
  std::vector<Placement> candidates = GetPossibleStartingPlacements(
      board, static_cast<int32_t>(word.size()), nextWordIndex == 0, numHorizontal);
  const auto n = static_cast<int32_t>(candidates.size());
  if (n == 0) return false;
  for (int32_t i = 0; i < n; ++i) {
    // A spent budget gives up this size, all the way up the search.
    if (board.placementsLeft <= 0) return false;
    --board.placementsLeft;
    int32_t j;
    if (numHorizontal > 0) {
      // The coin keeps horizontal and vertical words roughly balanced. The ranges are kept as
      // they are, so a candidate may be drawn twice and another never.
      if (base::Random::Global().Range(0, 100) % 2 == 0) {
        j = board.rand->Range(n - numHorizontal, n);
        --numHorizontal;
      } else {
        j = board.rand->Range(0, numHorizontal);
      }
    } else {
      // Draws from position i on, so the candidates already swapped to the front aren't drawn
      // again.
      j = board.rand->Range(i, n);
    }
    std::swap(candidates[static_cast<size_t>(j)], candidates[static_cast<size_t>(i)]);
    // The frame has to exist before PlaceWordAt changes anything, so that all changes for this
    // word land in it and one UndoChanges takes them back.
    board.undos.emplace_back();
    PlaceWordAt(board, word, candidates[static_cast<size_t>(i)]);
    if (PlaceWords(board, words, nextWordIndex + 1)) return true;
    UndoChanges(board);
  }
  return false;
}

// Collects every start that keeps the board's two rules, scanning rows from the top down and
// columns from right to left. That order lets the free cells above and the room to the right be
// counted in the same pass. numHorizontal returns how many horizontal candidates there are.
std::vector<Placement> BoardCreator::GetPossibleStartingPlacements(const Board& board, int32_t len,
                                                                   bool firstWord,
                                                                   int32_t& numHorizontal) {
  numHorizontal = 0;
  // Built back to front for the vertical and shift candidates, so collect those reversed.
  std::vector<Placement> front;
  std::vector<Placement> horizontal;
  // Carried from row to row: the number of empty cells in the column from the current row to the
  // top. At a letter it is the space into which the letters can be pushed.
  std::vector<int32_t> freeAbove(static_cast<size_t>(board.xCells), 0);
  for (int32_t y = board.yCells - 1; y >= 0; --y) {
    int32_t emptyInRow0 = 0;  // E
    if (y == 0) {
      for (int32_t x = 0; x < board.xCells; ++x)
        emptyInRow0 += HasLetter(board, x, 0) ? 0 : 1;
    }
    // Distance from the nearest letter at or right of x; -1 none yet. Above row 0 the right
    // edge counts as a letter.
    int32_t distance = y == 0 ? -1 : 1;  // D
    int32_t room = 0;  // H: columns ending at x that can take a letter pushed in at row y
    int32_t emptyRightInRow0 = 0;  // S
    for (int32_t x = board.xCells - 1; x >= 0; --x) {
      const Cell& cell = board.grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
      const bool hasLetter = cell.letter != 0;
      int32_t& free = freeAbove[static_cast<size_t>(x)];
      if (!hasLetter) {
        ++free;
        if (y == 0) ++emptyRightInRow0;
      } else if (y == 0 && board.yCells >= len) {
        // Opening a column needs an empty one on the side the others move to, and a letter in the
        // neighbouring column on the other side. The new word then stands between two used columns
        // and the block stays unbroken.
        if (emptyRightInRow0 >= 1 && x >= 1 && HasLetter(board, x - 1, 0)) {
          front.push_back(Placement{cell, Placement::Type::ShiftRight});
        }
        // The empty columns left of x are all the empty ones less those to its right: with 3 empty
        // in row 0 and 1 of them on the right, 2 are left.
        if (emptyInRow0 - emptyRightInRow0 >= 1 && x < board.xCells - 1 &&
            HasLetter(board, x + 1, 0)) {
          front.push_back(Placement{cell, Placement::Type::ShiftLeft});
        }
      }
      const bool supported = y == 0 || HasLetter(board, x, y - 1);
      // A column counts only if it has a free cell to push into and the new letter would rest on
      // row 0 or on another letter. One that fails breaks the run, so `room` is the number of
      // usable columns from x rightward.
      room = (free >= 1 && supported) ? room + 1 : 0;
      if (firstWord || hasLetter) {
        distance = 1;
      } else if (distance != -1) {
        ++distance;
      }
      // Example for row 0, six columns, length 3 and a single letter in column 4 with a free cell
      // above it: x = 3 has distance 2 and room 3, x = 2 has distance 3 and room 4, and both
      // qualify. At x = 1 the distance is 4, so the word would end before the letter; at x = 4 the
      // room is only 2.
      if (distance != -1 && distance <= len && room >= len) {
        horizontal.push_back(Placement{cell, Placement::Type::Horizontal});
        ++numHorizontal;
      }
      // A column takes one vertical word at most, tracked by its flag. The word goes in under an
      // existing letter, so it joins the column; only the first word, with no letter to join, may
      // start on an empty cell of row 0.
      if (!board.placedVerticals[static_cast<size_t>(x)] && free >= len &&
          (hasLetter || (firstWord && y == 0))) {
        front.push_back(Placement{cell, Placement::Type::Vertical});
      }
    }
  }
  // PlaceWords relies on this order: the last numHorizontal entries are the horizontal ones.
  std::vector<Placement> candidates(front.rbegin(), front.rend());
  candidates.insert(candidates.end(), horizontal.begin(), horizontal.end());
  return candidates;
}

// Makes room first, then writes the letters. A vertical word pushes its column up by the whole
// length at once, a horizontal one pushes each crossed column up by one as it gets there, and a
// shift leaves its column empty.
void BoardCreator::PlaceWordAt(Board& board, const std::u16string& wordToPlace,
                               const Placement& placement) {
  const int32_t x = placement.cell.x;
  const int32_t y = placement.cell.y;
  const auto length = static_cast<int32_t>(wordToPlace.size());
  const bool horizontal = placement.type == Placement::Type::Horizontal;
  switch (placement.type) {
    case Placement::Type::ShiftRight:
      ShiftColumnsRight(board, x);
      break;
    case Placement::Type::ShiftLeft:
      ShiftColumnsLeft(board, x);
      break;
    case Placement::Type::Vertical:
      PushLettersUp(board, x, y, length);
      break;
    case Placement::Type::Horizontal:
      break;
  }
  const bool forward = board.rand->Range(0, 2) == 1;
  for (int32_t i = 0; i < length; ++i) {
    const Cell target = horizontal ? GetCell(board, x + i, y) : GetCell(board, x, y + i);
    if (horizontal) PushLettersUp(board, x + i, y, 1);
    // A word is written from either end: "CAT" written backward puts T in the first cell, then A,
    // then C.
    const size_t from = static_cast<size_t>(forward ? i : length - 1 - i);
    ChangeCellLetter(board, target, wordToPlace[from]);
  }
  // Comes after the shift, which copies the old flag of column x to its neighbour but leaves it
  // standing here; the word just placed now decides it.
  if (!horizontal) ChangePlacedVertical(board, x, true);
}

void BoardCreator::PushLettersUp(Board& board, int32_t x, int32_t y, int32_t numSpaces) {
  // Ends the recursion at the first empty cell or at the top. With A and B in rows 0 and 1 and a
  // push by 2 from row 0, B goes to row 3 first, then A to row 2.
  if (y >= board.yCells || !HasLetter(board, x, y)) return;
  // The whole unbroken stack above moves first, so nothing is overwritten before it is copied.
  PushLettersUp(board, x, y + 1, numSpaces);
  const Cell target = GetCell(board, x, y + numSpaces);
  ChangeCellLetter(board, target, CellAt(board, x, y).letter);
}

// Works from the right edge inward, so each column is copied before it is overwritten. The last
// column's content is dropped; it is empty, because the used columns form one block and the
// candidate asked for an empty one to the right.
void BoardCreator::ShiftColumnsRight(Board& board, int32_t colX) {
  for (int32_t c = board.xCells - 2; c >= colX; --c) {
    for (int32_t y = 0; y < board.yCells; ++y) {
      ChangeCellLetter(board, CellAt(board, c + 1, y), CellAt(board, c, y).letter);
      if (c == colX) ChangeCellLetter(board, CellAt(board, c, y), 0);
    }
    ChangePlacedVertical(board, c + 1, board.placedVerticals[static_cast<size_t>(c)]);
  }
}

// The mirror of ShiftColumnsRight: it runs from left to right, and column 0 is the empty one that
// gets overwritten.
void BoardCreator::ShiftColumnsLeft(Board& board, int32_t colX) {
  if (colX < 1) return;
  for (int32_t c = 1; c <= colX; ++c) {
    for (int32_t y = 0; y < board.yCells; ++y) {
      ChangeCellLetter(board, CellAt(board, c - 1, y), CellAt(board, c, y).letter);
      if (c == colX) ChangeCellLetter(board, CellAt(board, c, y), 0);
    }
    ChangePlacedVertical(board, c - 1, board.placedVerticals[static_cast<size_t>(c)]);
  }
}

void BoardCreator::ChangeCellLetter(Board& board, const Cell& cell, char16_t toLetter) {
  // The old letter has to be saved before the write on the next line.
  SetUndoForCell(board, cell);
  CellAt(board, cell.x, cell.y).letter = toLetter;
}

void BoardCreator::ChangePlacedVertical(Board& board, int32_t index, bool toValue) {
  SetUndoForPV(board, index);
  board.placedVerticals[static_cast<size_t>(index)] = toValue;
}

void BoardCreator::SetUndoForCell(Board& board, const Cell& cell) {
  if (board.undos.empty()) return;
  Model::Board::UndoFrame& frame = board.undos.back();
  std::string key = CellKey(cell);
  // Only the first change in a frame is kept. A cell changed twice for one word, for example
  // emptied by a shift and then filled, goes back to its letter before the word.
  if (frame.find(key) != frame.end()) return;
  const Cell& current = CellAt(board, cell.x, cell.y);
  frame.emplace(std::move(key), std::make_unique<CellUndo>(current, current.letter));
}

void BoardCreator::SetUndoForPV(Board& board, int32_t index) {
  if (board.undos.empty()) return;
  Model::Board::UndoFrame& frame = board.undos.back();
  std::string key = std::to_string(index);
  if (frame.find(key) != frame.end()) return;
  frame.emplace(std::move(key),
                std::make_unique<PVUndo>(index, board.placedVerticals[static_cast<size_t>(index)]));
}

// Takes back the changes of the latest word. The frame is unordered, which does no harm: it holds
// one entry per cell or column, each with the value from before the word.
void BoardCreator::UndoChanges(Board& board) {
  if (board.undos.empty()) return;
  for (const auto& [key, undo] : board.undos.back()) {
    if (undo->UndoType() == Undo::Type::Cell) {
      const auto& cellUndo = static_cast<const CellUndo&>(*undo);
      CellAt(board, cellUndo.cell.x, cellUndo.cell.y).letter = cellUndo.letter;
    } else {
      const auto& pvUndo = static_cast<const PVUndo&>(*undo);
      board.placedVerticals[static_cast<size_t>(pvUndo.index)] = pvUndo.value;
    }
  }
  board.undos.pop_back();
}

// Adds a row to every column at a time until row y exists, so the columns stay equally high. It
// returns a copy, because a later growth may move the cells and leave a reference dangling.
Cell BoardCreator::GetCell(Board& board, int32_t x, int32_t y) {
  while (board.yCells <= y) {
    for (int32_t c = 0; c < board.xCells; ++c) {
      board.grid[static_cast<size_t>(c)].push_back(Cell{c, board.yCells, 0});
    }
    ++board.yCells;
  }
  return CellAt(board, x, y);
}

// Turns the grid from column first to row first; row 0 stays the bottom row, and an empty cell
// stays 0.
BoardData BoardCreator::CreateBoardData(const Board& board) {
  BoardData data;
  data.rows = board.yCells;
  data.cols = board.xCells;
  data.board.assign(static_cast<size_t>(board.yCells),
                    std::vector<char16_t>(static_cast<size_t>(board.xCells), 0));
  for (int32_t r = 0; r < board.yCells; ++r) {
    for (int32_t c = 0; c < board.xCells; ++c) {
      data.board[static_cast<size_t>(r)][static_cast<size_t>(c)] =
          board.grid[static_cast<size_t>(c)][static_cast<size_t>(r)].letter;
    }
  }
  TrimBoardData(data);
  return data;
}

// Cuts off unused columns and rows: a 6 by 6 board with letters in columns 1 to 4 and rows 0 to 2
// becomes 3 rows by 4 columns. A board without letters ends as 0 by 0.
void BoardCreator::TrimBoardData(BoardData& boardData) {
  for (int32_t c = boardData.cols - 1; c >= 0; --c) {
    // An empty cell in row 0 means the whole column is empty, as columns have no gaps. Going from
    // right to left keeps the indices of the columns still to be tested valid after an erase.
    if (boardData.At(0, c) != 0) continue;
    for (auto& row : boardData.board) {
      if (static_cast<size_t>(c) < row.size()) row.erase(row.begin() + c);
    }
    --boardData.cols;
  }
  while (boardData.rows > 0) {
    const int32_t top = boardData.rows - 1;
    bool empty = true;
    for (int32_t c = 0; c < boardData.cols && empty; ++c)
      empty = boardData.At(top, c) == 0;
    // The first row from the top with a letter ends the trimming, so rows are removed only above
    // the highest letter.
    if (!empty) break;
    if (static_cast<size_t>(top) < boardData.board.size()) {
      boardData.board.erase(boardData.board.begin() + top);
    }
    --boardData.rows;
  }
}

}  // namespace Utility

// The removal of a found word, the drop of the tiles above it, the column shift toward the
// centre, and the shuffle's re-layout.
//
// Two copies of the board stay in step: the model (the level progress's board, written through
// BoardHost::SetBoardCellValue, which saves, or directly by the shift's model pass) and the cells.
// Cells change at once; tile motion is only the picture and follows.
#include <algorithm>
#include <climits>
#include <exception>
#include <stdexcept>

#include "base/Format.h"
#include "base/NumberText.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "framework/logging/Log.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/GridHandler.h"
#include "puzzle/board/GridLetterTile.h"

namespace UI::Board {

using engine::Ref;
using TesselFramework::Log;

namespace {

// Null when there is no level progress or it holds no board. The callers look the board up afresh
// and handle null themselves, either by returning or by falling back on the grid's own size.
Model::Board::BoardData* ModelBoard() {
  Model::LevelProgress* progress = BoardHost::Current().LevelProgress();
  return progress && progress->board ? &*progress->board : nullptr;
}

}  // namespace

// --- removal and drop -------------------------------------------------------------------------

engine::RoutineHandle GridHandler::NotifyWordFound(const std::vector<CellPos>& positions) {
  // The coroutine takes the positions by value, so its own copy lasts over the waits even if the
  // caller's vector is gone by then.
  return StartCoroutine(RemovalRoutine(positions));
}

// Blanks the word's cells in both copies at once and gathers the bounding box of what it removed.
// RepositionTiles then treats that box as completely emptied, so the cells are expected to form
// one straight row or column piece.
engine::Routine GridHandler::RemovalRoutine(std::vector<CellPos> positions) {
  BoardHost& host = BoardHost::Current();
  int32_t minRow = INT_MAX, maxRow = -1, minCol = INT_MAX, maxCol = -1;
  std::vector<CellPtr> cells = GetGridCellsAtPositions(positions);
  Ref<GridHandler> self(this);
  for (const CellPtr& cell : cells) {
    GridLetterTile* tile = cell->letterTile.get();
    // A cell without a tile is skipped before the bounds are updated, so it cannot widen the range
    // that drops.
    if (!tile) continue;
    tile->Remove([self](engine::GameObject* go) {
      auto* removed = go->GetComponent<GridLetterTile>();
      if (!removed) return;
      // Returned here, so the screen's closing must not return it again.
      if (self) std::erase(self->m_AllGrids, Ref<GridLetterTile>(removed));
      // Reset undoes the shrink to scale 0 and hands the tile to the pool, so it has to wait until
      // the removal motion has finished.
      removed->Reset();
    });
    cell->SetBlank();
    host.SetBoardCellValue(cell->row, cell->col, 0);
    minRow = std::min(minRow, cell->row);
    maxRow = std::max(maxRow, cell->row);
    minCol = std::min(minCol, cell->col);
    maxCol = std::max(maxCol, cell->col);
  }
  if (maxRow < 0) co_return;  // nothing was on the board there
  co_await RepositionTiles(minCol, maxCol, minRow, maxRow);
}

// Works in a fixed order: the model drops first, then after a pause the cells and tiles, then the
// columns close up. A word on rows 1 to 2 gives a start row of 3 and a drop of 2, so row 3 goes to
// 1 and row 4 to 2.
engine::Routine GridHandler::RepositionTiles(int32_t startCol, int32_t endCol, int32_t startRow,
                                             int32_t endRow) {
  m_DropCells.clear();
  for (int32_t col = startCol; col <= endCol; ++col)
    CalcDropTiles(col, endRow + 1, endRow - startRow + 1);
  m_WaitingEffect = true;
  // The removal shrink lasts 0.2 s, so the tiles above start to fall after the removed ones have
  // gone.
  co_await engine::WaitForSeconds(0.4f);

  m_WaitingEffect = false;
  Ref<GridHandler> self(this);
  // The pairs of a column were added from the bottom up, so each target has been emptied by the
  // removal or by an earlier move in this loop.
  for (auto& [from, to] : m_DropCells) {
    // Every tile of every drop: the line is built only when the channel is on.
    if (Log::IsOn(Log::Normal))
      Log::i(base::Format("drop from={0},{1},to={2},{3}", from->row, from->col, to->row, to->col),
             Log::Normal);
    MoveTile(from, to, [self](engine::GameObject*) {
      if (self) self->m_NumTilesMoving -= 1;
    });
  }
  m_DropCells.clear();

  int32_t first = -1, last = -1;
  // A column can become empty only when its bottom cell was removed, so words above row 0 skip the
  // check. It reads the cells, and therefore has to follow the moves above.
  if ((startRow == 0 || endRow == 0) && IsShiftNeeded(first, last)) {
    // The model closes up now, while the cells wait for the falling tiles. Both passes get the
    // same first and last, and the model pass leaves the cells alone, so the second pass works out
    // the same shifts.
    ShiftTiles(first, last, true);
    co_await WaitForDropThenShiftTiles(first, last);
  }
  co_await engine::WaitFrame();
}

// Writes the drop of one column into the model and queues the matching cell pairs. The cells
// themselves stay as they were until MoveTile runs.
void GridHandler::CalcDropTiles(int32_t col, int32_t startRow, int32_t dropAmount) {
  Model::Board::BoardData* board = ModelBoard();
  if (!board) return;
  BoardHost& host = BoardHost::Current();
  // Going upward matters: with a drop of 1, row 3 is copied to row 2 before row 4 is written over
  // row 3.
  for (int32_t r = startRow; r < board->rows; ++r) {
    CellPtr cell = CellAt(r, col);
    CellPtr target = CellAt(r - dropAmount, col);
    // Tiles stand on each other without holes, so the first blank cell above the word marks the
    // top of the stack.
    if (!cell || cell->isBlank || !target) break;
    host.SetBoardCellValue(r - dropAmount, col, board->At(r, col));
    host.SetBoardCellValue(r, col, 0);
    // Counted here, before the pause, and not when the motion starts. The finish callback given to
    // MoveTile takes it back.
    m_NumTilesMoving += 1;
    m_DropCells.emplace_back(cell, target);
    if (Log::IsOn(Log::Normal))
      Log::i(base::Format("add drop data from={0},{1},to={2},{3}", r, col, r - dropAmount, col),
             Log::Normal);
  }
}

// Hands letter and tile to the target cell at once and starts the motion towards it. The target's
// old content is overwritten, so it must already be blank or moved on.
void GridHandler::MoveTile(const CellPtr& fromCell, const CellPtr& toCell,
                           std::function<void(engine::GameObject*)> animFinished) {
  toCell->letterTile = fromCell->letterTile;
  toCell->letter = fromCell->letter;
  toCell->isBlank = false;
  if (GridLetterTile* tile = toCell->letterTile.get()) {
    tile->Move(GetCellPosition(toCell->row, toCell->col), std::move(animFinished));
  }
  // Blanked last, because the tile and the letter are read from this cell above.
  fromCell->SetBlank();
}

// --- the column shift -------------------------------------------------------------------------

bool GridHandler::IsShiftNeeded(int32_t& firstNonBlankCol, int32_t& lastNonBlankCol) const {
  // Both results are reset first, so they are overwritten even when the answer is false. With a
  // single filled column the last one stays -1.
  firstNonBlankCol = -1;
  lastNonBlankCol = -1;
  int32_t gap = -1;
  for (int32_t c = 0; c < m_GridCol; ++c) {
    CellPtr cell = CellAt(0, c);
    bool blank = !cell || cell->isBlank;
    if (!blank) {
      if (firstNonBlankCol < 0) {
        firstNonBlankCol = c;
      } else {
        lastNonBlankCol = c;
      }
    } else if (firstNonBlankCol >= 0 && gap < 0) {
      // Records the first blank column after a filled one; blanks left of the first filled column
      // are margin, not a gap.
      gap = c;
    }
  }
  // A gap counts only with a filled column to its right. Filled, filled, blank, filled gives gap 2
  // and last 3, so true; filled, filled, blank, blank gives gap 2 and last 1, so false.
  return gap >= 0 && gap < lastNonBlankCol;
}

void GridHandler::ShiftTiles(int32_t first, int32_t last, bool setBoardData) {
  Model::Board::BoardData* board = ModelBoard();
  int32_t cols = board ? board->cols : m_GridCol;
  // The columns move toward the wider empty margin, so the board drifts back to the centre; on
  // equal margins the part right of the gap moves left.
  if (first + 1 < cols - last) {
    // With 7 columns, first 0, last 4 and a gap at 2, the left margin is 0 and the right one 2.
    // The scan runs from 4 down to 0, and columns 1 and 0 move right to 2 and 1.
    ShiftTilesScan(last, first, -1, setBoardData);
  } else {
    ShiftTilesScan(first, last, 1, setBoardData);
  }
}

void GridHandler::ShiftTilesScan(int32_t startCol, int32_t endCol, int32_t colInc,
                                 bool setBoardData) {
  try {
    // Counts the blank columns passed so far, which is how far the next filled column must move.
    // With blanks at 2 and 4 in a rising scan, column 3 moves by 1 to 2 and column 5 by 2 to 3.
    int32_t k = 0;
    // Columns nearest the gap go first, so a target column is empty by the time it is written.
    // Targets lie behind the scan and do not disturb the blank tests still to come.
    for (int32_t col = startCol; colInc > 0 ? col <= endCol : col >= endCol; col += colInc) {
      CellPtr bottom = CellAt(0, col);
      if (!bottom) throw std::out_of_range("column " + std::to_string(col) + " outside the grid");
      if (bottom->isBlank) {
        k += 1;
      } else if (k > 0) {
        ShiftColumn(col, colInc < 0 ? k : -k, setBoardData);
      }
    }
  } catch (const std::exception& e) {
    // A throw ends the scan, and columns already shifted stay shifted. The error is logged and
    // reported here, so it does not reach the drop routine.
    std::string message =
        base::Format("grid shift err:startCol={0},endCol={1},grid={2},{3}", startCol, endCol,
                     grid.size(), grid.empty() ? size_t{0} : grid[0].size());
    Log::e(message + " " + e.what());
    BoardHost::Current().ReportException(std::runtime_error(message + " " + e.what()));
  }
}

// Moves one column sideways in one of the two copies: the model if setBoardData is true, otherwise
// the cells with their tiles. A negative amount moves it left.
void GridHandler::ShiftColumn(int32_t col, int32_t shiftAmount, bool setBoardData) {
  Model::Board::BoardData* board = ModelBoard();
  int32_t rows = board ? board->rows : m_GridRow;
  Ref<GridHandler> self(this);
  for (int32_t r = 0; r < rows; ++r) {
    CellPtr cell = CellAt(r, col);
    // Both passes take the column's height from the cells, so the cells must still be unshifted
    // when the model pass runs.
    if (!cell || cell->isBlank) break;
    int32_t to = col + shiftAmount;
    if (setBoardData) {
      if (!board || static_cast<size_t>(r) >= board->board.size()) {
        throw std::out_of_range("row " + std::to_string(r) + " outside the board");
      }
      auto& line = board->board[static_cast<size_t>(r)];
      if (to < 0 || static_cast<size_t>(to) >= line.size() ||
          static_cast<size_t>(col) >= line.size()) {
        throw std::out_of_range("column " + std::to_string(to) + " outside the board");
      }
      line[static_cast<size_t>(to)] = line[static_cast<size_t>(col)];
      line[static_cast<size_t>(col)] = 0;
    } else {
      CellPtr target = CellAt(r, to);
      if (!target) throw std::out_of_range("cell " + std::to_string(r) + "," + std::to_string(to));
      // Shifts have their own counter, apart from the one for drops and shuffles.
      m_ShiftMoving += 1;
      // These lines print column before row, the reverse of the drop lines.
      Log::i(base::Format("shift tile=from {0},{1},to {2},{3}", col, r, to, r), Log::Normal);
      MoveTile(cell, target, [self](engine::GameObject*) {
        if (!self) return;
        self->m_ShiftMoving -= 1;
        Log::i("shift tile move finish:" + std::to_string(self->m_ShiftMoving), Log::Normal);
      });
    }
  }
}

engine::Routine GridHandler::WaitForDropThenShiftTiles(int32_t first, int32_t last) {
  // Asks ready() again each frame. The routine ends once the shift motions have started and does
  // not wait for them to arrive.
  while (!ready())
    co_await engine::WaitForEndOfFrame();
  ShiftTiles(first, last, false);
}

// --- the shuffle ------------------------------------------------------------------------------

void GridHandler::ShuffleGrid() {
  Model::Board::BoardData* board = ModelBoard();
  // Does its work only when the model's size differs from the grid's; with equal sizes the
  // existing cells stay in place.
  if (!board || (board->rows == m_GridRow && board->cols == m_GridCol)) return;
  m_GridRow = board->rows;
  m_GridCol = board->cols;
  m_TempAllCells.clear();
  for (auto& row : grid)
    m_TempAllCells.insert(m_TempAllCells.end(), row.begin(), row.end());
  engine::Rect tileRect =
      letterTileFormlet ? letterTileFormlet->GetRect() : engine::Rect{0, 0, 1, 1};
  m_ActiveTileWidth = tileRect.width * m_ActiveTileScale;
  m_ActiveTileHeight = tileRect.height * m_ActiveTileScale;
  Log::i("grid item scale:" + base::ToGeneralText(m_ActiveTileScale), Log::Normal);
  Grid rows;
  for (int32_t r = 0; r < board->rows; ++r) {
    auto& line = rows.emplace_back();
    for (int32_t c = 0; c < board->cols; ++c) {
      char16_t letter = board->At(r, c);
      // Reuses the first old cell with the same letter, tile included. Erasing it from the list
      // keeps a second equal letter from getting the same cell.
      auto it = std::find_if(m_TempAllCells.begin(), m_TempAllCells.end(),
                             [letter](const CellPtr& cell) { return cell->letter == letter; });
      if (it != m_TempAllCells.end()) {
        CellPtr cell = *it;
        m_TempAllCells.erase(it);
        cell->row = r;
        cell->col = c;
        line.push_back(cell);
      } else {
        line.push_back(std::make_shared<GridCell>(r, c, 0));
      }
    }
  }
  // Cells left over hold no place on the new board; their tiles go back to the pool.
  for (const CellPtr& cell : m_TempAllCells) {
    if (GridLetterTile* tile = cell->letterTile.get()) {
      // Taken off the list before Reset, as in the removal, so a tile already in the pool is not
      // returned again.
      std::erase(m_AllGrids, Ref<GridLetterTile>(tile));
      tile->Reset();
    }
  }
  m_TempAllCells.clear();
  grid = std::move(rows);
  Log::i(base::Format("shuffle grid:col {0},row {1}", m_GridCol, m_GridRow), Log::Normal);
}

void GridHandler::PlayShuffleAnim(bool force) {
  // With force set, the shuffle starts even if ready() says no.
  if (!ready() && !force) return;
  StopAllGridCellAnim();
  ResetClickState();
  StopTipAnim();
  ShuffleBoard();
}

// Collects the tiles by letter, blanks the cells, then deals the tiles out again in the model's
// order. The grid must already have the model's size, which ShuffleGrid sees to.
void GridHandler::ShuffleBoard() {
  m_AllGridLetterTiles.clear();
  for (auto& row : grid) {
    for (auto& cell : row) {
      if (cell->isBlank) continue;
      m_AllGridLetterTiles[cell->letter].push_back(cell->letterTile);
      cell->SetBlank();
    }
  }
  Model::Board::BoardData* board = ModelBoard();
  if (!board || board->rows == 0) return;
  Ref<GridHandler> self(this);
  for (int32_t r = 0; r < board->rows; ++r) {
    for (int32_t c = 0; c < board->cols; ++c) {
      char16_t letter = board->At(r, c);
      if (letter == 0) continue;
      auto& tiles = m_AllGridLetterTiles[letter];
      // With no tile left for this letter, the cell stays blank.
      if (tiles.empty()) continue;
      CellPtr cell = CellAt(r, c);
      if (!cell) {
        std::string message = base::Format(
            "shuffle anim error:grid row={0},col={1},r={2},c={3},grid:{4}-{5}", m_GridRow,
            m_GridCol, r, c, grid.size(), grid.empty() ? size_t{0} : grid[0].size());
        Log::e(message);
        BoardHost::Current().ReportException(std::out_of_range(message));
        continue;
      }
      Ref<GridLetterTile> tile = tiles.front();
      tiles.erase(tiles.begin());
      if (!tile) continue;
      // Setup comes before Move because it records the tile's current position as its resting
      // place, and Move then replaces that with the target.
      tile->Setup(letter, {m_ActiveTileScale, m_ActiveTileScale});
      cell->letterTile = tile;
      cell->letter = letter;
      cell->isBlank = false;
      m_NumTilesMoving += 1;
      tile->Move(GetCellPosition(r, c), [self](engine::GameObject*) {
        if (!self) return;
        self->m_NumTilesMoving -= 1;
        // The tile that brings the count to zero finishes the shuffle, provided the grid is ready.
        if (self->m_NumTilesMoving == 0 && self->ready()) self->OnShuffleMovingFinish();
      });
    }
  }
}

void GridHandler::OnShuffleMovingFinish() {
  // Hierarchy and scale are put right before the listener is told, so it finds the board settled.
  UpdateCellHierarchy();
  ResetTileScale();
  if (OnShuffleFinished) OnShuffleFinished();
}

}  // namespace UI::Board

// Sections: set-up and tiles; geometry; selection input; the swipe report; feedback and hints;
// stacking and look-ups; the tutorial's selection.
#include "puzzle/board/GridHandler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "base/DebugLog.h"
#include "base/NumberText.h"
#include "base/Utf16.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/logging/Log.h"
#include "framework/pooling/ScenetPoolMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/GridLetterTile.h"
#include "puzzle/board/LetterTilePool.h"
#include "puzzle/model/GameBoardUtility.h"

namespace UI::Board {

using engine::Ref;
using engine::Vector2;
using TesselFramework::Log;

// --- set-up and tiles -------------------------------------------------------------------------

void GridHandler::Initialize() {
  // The game manager holds the tile pool; until it does, the grid makes it here.
  GridLetterTile* pooled = LetterTilePool::Hold();
  // A template set on the component wins; the pool's tile only fills an empty field. SetupGrid
  // later reads the tile size from it.
  if (!letterTileFormlet) letterTileFormlet = pooled;
  if (!m_GridContainer) {
    engine::GameObject* container = engine::GameObject::CreateUI("grid_container", transform());
    engine::RectTransform* rect = container->rectTransform();
    // Anchors at opposite corners with a zero size delta stretch the container over this object's
    // rectangle, so the height GetCellPosition reads follows the grid's own size.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    rect->set_anchoredPosition({0, 0});
    m_GridContainer = rect;
  }
  // Drops the cells without resetting their tiles; m_AllGrids still lists those, so RecycleAllGrid
  // can still return them.
  grid.clear();
  DropRun();
  // The UI camera that draws this grid maps the screen points (none: screen pixels).
  if (auto* canvas = GetComponentInParent<engine::Canvas>()) {
    engine::Canvas* root = canvas->rootCanvas();
    canvasCamera = (root ? root : canvas)->eventCamera();
  }
}

// The order matters: Clear gives back the old tiles before SetupGrid takes new ones, and the hints
// need the new cells to land on.
void GridHandler::Setup() {
  Clear();
  SetupGrid();
  UpdateTileHints(false);
}

// Each slot of grid holds a cell, blank ones too, so cells are used here without a null check;
// only letterTile may be null. A tile leaves m_AllGrids before its Reset, which keeps
// RecycleAllGrid from resetting it again.
void GridHandler::Clear() {
  for (auto& row : grid) {
    for (auto& cell : row) {
      GridLetterTile* tile = cell->letterTile.get();
      if (!tile) continue;
      std::erase(m_AllGrids, Ref<GridLetterTile>(tile));
      tile->Reset();
    }
  }
  grid.clear();
}

void GridHandler::RecycleAllGrid() {
  // The list is moved out first, so m_AllGrids is already empty while the tiles reset.
  std::vector<Ref<GridLetterTile>> tiles = std::move(m_AllGrids);
  m_AllGrids.clear();
  for (auto& tile : tiles) {
    if (tile) tile->Reset();
  }
}

// The counts are compared with <= 0 rather than == 0 because ResetClickState can zero them while
// hint flights are still under way; a late FinishHint then takes m_NumTileHitting below zero, and
// that must not block input.
bool GridHandler::ready() const {
  return m_NumTilesMoving <= 0 && m_NumTileHitting <= 0 && m_ShiftMoving <= 0 && !m_WaitingEffect;
}

// A missing pool manager, a null allocation and an exception from the pool all end in the same
// catch, which logs and copies the template instead. The result is null when there is no template
// either, or when the object has no GridLetterTile.
GridLetterTile* GridHandler::TakeTile() {
  engine::GameObject* go = nullptr;
  try {
    auto* pools = TesselFramework::ScenetPoolMgr::S();
    go = pools ? pools->Allocate(GridLetterTile::kPoolName) : nullptr;
    if (!go)
      throw std::runtime_error("no tile from the pool " + std::string(GridLetterTile::kPoolName));
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("gridhandler:") + e.what());
    go = letterTileFormlet ? engine::Instantiate(letterTileFormlet->gameObject()) : nullptr;
  }
  return go ? go->GetComponent<GridLetterTile>() : nullptr;
}

void GridHandler::SetupGrid() {
  Model::LevelProgress* progress = BoardHost::Current().LevelProgress();
  // Leaving here keeps the grid empty, since Setup has already cleared it; the look-ups then find
  // no cell and touches select nothing.
  if (!progress || !progress->board || !m_GridContainer) return;
  const Model::Board::BoardData& board = *progress->board;
  m_GridRow = board.rows;
  m_GridCol = board.cols;

  // Without a template a unit rectangle stands in, so the scale and the cell sizes are still
  // computed from a non-zero size.
  engine::Rect tileRect =
      letterTileFormlet ? letterTileFormlet->GetRect() : engine::Rect{0, 0, 1, 1};
  m_ActiveTileScale = Utility::GameBoardUtility::GetActiveTileScale(RectT()->rect(), tileRect,
                                                                    board.cols, board.rows);
  Log::Log_Game("grid item scale:" + base::ToGeneralText(m_ActiveTileScale));
  // The size of a tile as shown, used for both placing and hit tests: a template 100 wide at scale
  // 0.8 gives cells 80 wide.
  m_ActiveTileWidth = tileRect.width * m_ActiveTileScale;
  m_ActiveTileHeight = tileRect.height * m_ActiveTileScale;

  BoardHost& host = BoardHost::Current();
  Vector2 pivot = host.BlockSkinPivot(host.CurBlockSkinId());
  grid.clear();
  for (int32_t r = 0; r < board.rows; ++r) {
    auto& row = grid.emplace_back();
    for (int32_t c = 0; c < board.cols; ++c) {
      auto cell = std::make_shared<GridCell>(r, c, board.At(r, c));
      row.push_back(cell);
      // The blank cell is already in the row, so a cell's index in its row stays equal to its
      // column.
      if (cell->isBlank) continue;
      GridLetterTile* tile = TakeTile();
      // The cell keeps its letter but has no tile, which is why the other methods test letterTile
      // as well as isBlank.
      if (!tile) continue;
      engine::RectTransform* rect = tile->RectT();
      // The pivot is set before the position, because anchoredPosition places the pivot point of
      // the tile.
      rect->set_pivot(pivot);
      rect->SetParent(m_GridContainer.get(), false);
      tile->gameObject()->SetActive(true);
      rect->set_localScale({1, 1, 1});
      // Clears the depth too; the anchoredPosition set below carries only x and y.
      rect->set_localPosition({0, 0, 0});
      rect->set_localScale({m_ActiveTileScale, m_ActiveTileScale, 1});
      rect->set_anchoredPosition(GetCellPosition(r, c));
      tile->Setup(cell->letter, {m_ActiveTileScale, m_ActiveTileScale});
      m_AllGrids.emplace_back(tile);
      cell->letterTile = tile;
    }
  }
}

// --- geometry ---------------------------------------------------------------------------------

Vector2 GridHandler::GetCellPosition(int32_t row, int32_t col) const {
  // With 4 columns, w = h = 100 and a container 500 high, the columns are centred at -150, -50, 50
  // and 150, and row 0 at 50 - 250 = -200, so its lower edge touches the container's bottom at
  // -250.
  float w = m_ActiveTileWidth, h = m_ActiveTileHeight;
  float height = m_GridContainer ? m_GridContainer->rect().height : 0;
  // The column count of the level in play takes precedence over the one stored by SetupGrid, which
  // serves only when no board is at hand.
  int32_t cols = m_GridCol;
  if (Model::LevelProgress* p = BoardHost::Current().LevelProgress(); p && p->board) {
    cols = p->board->cols;
  }
  return {w * static_cast<float>(col) - w * static_cast<float>(cols - 1) / 2,
          h * static_cast<float>(row) + h / 2 - height / 2};
}

Vector2 GridHandler::GetLocalPosition(Vector2 screenPoint) const {
  Vector2 local;
  if (m_GridContainer) {
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        m_GridContainer.get(), screenPoint, canvasCamera.get(), local);
  }
  return local;
}

// Gives null off the board, but may give a blank cell, which the caller must check. The bounds are
// inclusive, so a point on a shared edge goes to the cell scanned first: with columns centred at
// -150 and -50 and w = 100, x = -100 belongs to column 0.
GridHandler::CellPtr GridHandler::GetGridCellAt(Vector2 p) const {
  float hw = m_ActiveTileWidth / 2, hh = m_ActiveTileHeight / 2;
  for (const auto& row : grid) {
    for (const auto& cell : row) {
      Vector2 c = GetCellPosition(cell->row, cell->col);
      if (p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh) return cell;
    }
  }
  return nullptr;
}

// Finds a cell however far outside the board the point is, so a finger that slides off still has
// an end for its run; null only for an empty grid. Blank cells count, and at equal distance the
// lower row, then the lower column, wins.
GridHandler::CellPtr GridHandler::GetClosestGridCell(Vector2 p) const {
  CellPtr best;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& row : grid) {
    for (const auto& cell : row) {
      Vector2 c = GetCellPosition(cell->row, cell->col);
      float d = std::hypot(p.x - c.x, p.y - c.y);
      if (d < bestDistance) {
        bestDistance = d;
        best = cell;
      }
    }
  }
  return best;
}

GridHandler::CellPtr GridHandler::CellAt(int32_t row, int32_t col) const {
  // Negative indices are refused before the casts to size_t, where they would wrap to huge values.
  // The column is checked against the length of its own row.
  if (row < 0 || col < 0 || static_cast<size_t>(row) >= grid.size()) return nullptr;
  const auto& line = grid[static_cast<size_t>(row)];
  return static_cast<size_t>(col) < line.size() ? line[static_cast<size_t>(col)] : nullptr;
}

// --- selection input --------------------------------------------------------------------------

bool GridHandler::Accepts() const {
  return BoardHost::Current().ReadyToClick() && ready();
}

void GridHandler::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  // Every move of the finger extends the run, however small.
  eventData.useDragThreshold = false;
}

void GridHandler::OnPointerDown(engine::PointerEventData& e) {
  PointerDownAt(e.position);
}
void GridHandler::OnDrag(engine::PointerEventData& e) {
  DragAt(e.position);
}
void GridHandler::OnPointerUp(engine::PointerEventData& e) {
  PointerUpAt(e.position);
}

void GridHandler::PointerDownAt(Vector2 screenPoint) {
  if (!Accepts()) return;
  UpdateSelected(GetLocalPosition(screenPoint));
  // Set only by an accepted press, so the interval in the swipe report counts from the last press
  // that was taken.
  m_TouchDownTime = engine::Time::time();
}

void GridHandler::DragAt(Vector2 screenPoint) {
  // A refused drag leaves the open run as it is; only a refused release drops it. With no run
  // open, an accepted drag starts one as soon as it reaches a letter.
  if (!Accepts()) return;
  UpdateSelected(GetLocalPosition(screenPoint));
}

void GridHandler::PointerUpAt(Vector2 screenPoint) {
  if (!Accepts()) {
    // A release while tiles move ends the finger's run too: judging it later, from a press the
    // player made for another word, would judge a run never drawn.
    if (m_SelectState == SelectState::Selecting) DeselectRun();
    DropRun();
    return;
  }
  UpdateSelected(GetLocalPosition(screenPoint));
  std::string word;
  if (m_SelectState == SelectState::Selecting) {
    // Must come before DropRun, which empties the list of cells this walks through.
    DeselectRun();
    // The handler and the report get a copy: DropRun clears m_SelectedWord before the report is
    // sent, and the handler may reset the selection while it still reads the word.
    word = m_SelectedWord;
    if (OnWordSelected) {
      OnWordSelected(word, GetGridCellPositions(m_SelectedGridCells), m_HorizontalWord,
                     m_ForwardWord);
    }
  }
  DropRun();
  // A release that never touched a letter gets here too, with an empty word. The report comes
  // after the handler, so it reads the level's progress as the handler left it.
  SendSwipeReport(word);
}

// The second test sees the state the first call may just have set, so one press fixes both start
// and end and gives a run of one tile. The whole run is deselected and rebuilt at each step; tiles
// the finger has backed away from lose their mark that way.
void GridHandler::UpdateSelected(Vector2 p) {
  if (m_SelectState == SelectState::None) SetSelectStart(p);
  if (m_SelectState == SelectState::Selecting) SetSelectEnd(p);
  if (m_SelectStart) {
    DeselectRun();
    SetSelectedTiles(m_SelectStart, m_SelectEnd);
  }
}

// A press on a blank or beside the board leaves the state at None, so the next point is tried as a
// start again.
void GridHandler::SetSelectStart(Vector2 p) {
  CellPtr cell = GetGridCellAt(p);
  if (cell && !cell->isBlank) {
    m_SelectStart = cell;
    m_SelectState = SelectState::Selecting;
  }
}

void GridHandler::SetSelectEnd(Vector2 p) {
  CellPtr closest = GetClosestGridCell(p);
  if (!closest || !m_SelectStart) return;
  if (closest->row == m_SelectStart->row || closest->col == m_SelectStart->col) {
    m_SelectEnd = closest;
    return;
  }
  // The closest cell is off both lines, so the smaller distance is dropped. From a start at (2,1),
  // a closest cell (5,3) has dr 3 > dc 2 and gives (5,1); a closest cell (4,3) is a tie and gives
  // (2,3).
  int32_t dr = std::abs(closest->row - m_SelectStart->row);
  int32_t dc = std::abs(closest->col - m_SelectStart->col);
  m_SelectEnd =
      dr > dc ? CellAt(closest->row, m_SelectStart->col) : CellAt(m_SelectStart->row, closest->col);
}

// Walks from start to end, one loop for rows and one for columns. Both must share a row or a
// column, so that one of the loops makes a single pass: (3,1) to (1,1) steps r through 3, 2, 1
// with c fixed at 1, giving three letters, neither horizontal nor forward. A null end means a run
// of the start alone.
void GridHandler::SetSelectedTiles(const CellPtr& start, const CellPtr& end) {
  std::vector<CellPtr> previous = m_SelectedGridCells;
  m_SelectedGridCells.clear();
  m_SelectedWord.clear();
  const CellPtr& last = end ? end : start;
  m_ForwardWord = last->col >= start->col && last->row >= start->row;
  int32_t rowStep = last->row >= start->row ? 1 : -1;
  int32_t colStep = last->col >= start->col ? 1 : -1;
  std::u16string letters;
  // The inner break leaves only the column loop; this flag ends the row loop as well when a blank
  // or the edge is met.
  bool stopped = false;
  for (int32_t r = start->row; !stopped; r += rowStep) {
    // Rewritten for each row entered, so it stays true only while the walk has not left the
    // start's row.
    m_HorizontalWord = r == start->row;
    for (int32_t c = start->col;; c += colStep) {
      CellPtr cell = CellAt(r, c);
      if (!cell || cell->isBlank) {
        stopped = true;
        break;
      }
      // Cells of the run before this step are not new, so they are marked again without the pulse.
      bool justSelected = std::find(previous.begin(), previous.end(), cell) == previous.end();
      if (cell->letterTile) cell->letterTile->SetSelected(true, justSelected);
      letters.push_back(cell->letter);
      m_SelectedGridCells.push_back(cell);
      if (c == last->col) break;
    }
    if (r == last->row) break;
  }
  m_SelectedWord = base::ToUtf8(letters);
  // Called after every rebuild, even when the word came out the same as before.
  if (OnSelectedWordChanged) OnSelectedWordChanged(m_SelectedWord);
}

// Only takes the marks off the tiles. The cell list stays, because SetSelectedTiles compares the
// next run with it and the release still reads the positions from it.
void GridHandler::DeselectRun() {
  for (auto& cell : m_SelectedGridCells) {
    if (cell->letterTile) cell->letterTile->SetSelected(false, false);
  }
}

// Forgets the run without touching the tiles or calling OnSelectedWordChanged; marked tiles need
// DeselectRun first.
void GridHandler::DropRun() {
  m_SelectStart.reset();
  m_SelectEnd.reset();
  m_SelectState = SelectState::None;
  m_SelectedWord.clear();
  m_HorizontalWord = false;
  m_ForwardWord = false;
  m_SelectedGridCells.clear();
}

// Leaves m_ShiftMoving and m_WaitingEffect alone, while ResetState leaves m_NumTileHitting and the
// selection; it takes both to clear everything that ready() tests.
void GridHandler::ResetClickState() {
  DropRun();
  m_NumTilesMoving = 0;
  m_NumTileHitting = 0;
}

void GridHandler::ResetState() {
  m_ShiftMoving = 0;
  m_NumTilesMoving = 0;
  m_WaitingEffect = false;
}

// --- the swipe report -------------------------------------------------------------------------

void GridHandler::SendSwipeReport(const std::string& word) {
  BoardHost& host = BoardHost::Current();
  bool right = false;
  if (Model::LevelProgress* progress = host.LevelProgress()) {
    right =
        std::find(progress->words.begin(), progress->words.end(), word) != progress->words.end();
  }
  // A word of the level is never asked about as an extra word, so exactly one of the three counts
  // below is 1.
  bool bonus = !right && host.IsExtraWord(word);
  float interval = engine::Time::time() - m_TouchDownTime;
  host.ReportEvent("swipe_words", {{"interval_time", base::ToGeneralText(interval)},
                                   {"level", std::to_string(host.CurrentLevelNum())},
                                   {"error_count", int32_t{!right && !bonus ? 1 : 0}},
                                   {"right_count", int32_t{right ? 1 : 0}},
                                   {"bonus_count", int32_t{bonus ? 1 : 0}}});
}

// --- feedback and hints -----------------------------------------------------------------------

void GridHandler::StopAllGridCellAnim() {
  for (auto& row : grid) {
    for (auto& cell : row) {
      if (!cell->isBlank && cell->letterTile) cell->letterTile->StopAllAnim();
    }
  }
}

// Stops the launch of further letters. Flights already begun are separate delayed calls and still
// end in FinishHint.
void GridHandler::StopTipAnim() {
  if (m_TipsResumant.IsRunning()) StopCoroutine(m_TipsResumant);
  m_TipsResumant = {};
}

void GridHandler::PlayWordNotValidAnim(const std::vector<CellPos>& positions) {
  for (GridLetterTile* tile : GetLetterTiles(positions)) {
    if (tile) tile->Shake(0);
  }
}

void GridHandler::NotifyWordAlreadyFound(const std::vector<CellPos>& positions) {
  for (GridLetterTile* tile : GetLetterTiles(positions)) {
    if (tile) tile->Twist();
  }
}

CellPos GridHandler::GetHintTileRowCol(const Model::Board::SelectableWord& word,
                                       int32_t letterIndex) {
  // The length is counted in UTF-16 units, as each cell holds one char16_t; the UTF-8 byte count
  // would be too long for accented letters. A reversed word is read from its far end: three
  // letters from (2,1), horizontal and reversed, put letter 0 at k = 2, cell (2,3).
  auto n = static_cast<int32_t>(base::ToUtf16(word.word).size());
  int32_t k = word.isReversed ? n - 1 - letterIndex : letterIndex;
  return word.isVertical ? CellPos{word.startRow + k, word.startCol}
                         : CellPos{word.startRow, word.startCol + k};
}

void GridHandler::UpdateTileHints(bool animate) {
  Model::LevelProgress* progress = BoardHost::Current().LevelProgress();
  if (!progress || (progress->tileHints.empty() && progress->tipsWords.empty())) return;
  m_HintCells.clear();
  for (const auto& word : progress->GetSelectableWords()) {
    const auto& tips = progress->tipsWords;
    auto n = static_cast<int32_t>(base::ToUtf16(word.word).size());
    // A word in tipsWords shows all its letters, whatever tileHints holds for it. When animated,
    // its letters are shown by the flights and so stay out of m_HintCells.
    if (std::find(tips.begin(), tips.end(), word.word) != tips.end()) {
      if (animate) {
        PlayTipsWordAnim(word);
      } else {
        for (int32_t i = 0; i < n; ++i)
          m_HintCells.push_back(GetHintTileRowCol(word, i));
      }
    } else if (auto it = progress->tileHints.find(word.word); it != progress->tileHints.end()) {
      // The stored value is the index of the last hinted letter, not a count: 2 shows letters 0, 1
      // and 2. The second test keeps a value past the word's end in bounds.
      for (int32_t i = 0; i <= it->second && i < n; ++i)
        m_HintCells.push_back(GetHintTileRowCol(word, i));
    }
  }
  for (const CellPos& pos : m_HintCells) {
    CellPtr cell = CellAt(pos[0], pos[1]);
    if (cell && !cell->isBlank && cell->letterTile) cell->letterTile->ShowHint(animate);
  }
}

void GridHandler::PlayTipsWordAnim(const Model::Board::SelectableWord& word) {
  // While the grid is busy the request is dropped, not queued.
  if (!ready()) return;
  StopTipAnim();
  m_TipsResumant = StartCoroutine(TipsWordRoutine(word));
}

// Takes the word by value, since the routine goes on after the caller's reference may have gone.
engine::Routine GridHandler::TipsWordRoutine(Model::Board::SelectableWord word) {
  auto n = static_cast<int32_t>(base::ToUtf16(word.word).size());
  // Counted for the whole word up front, so the grid does not turn ready between two launches.
  // Five letters start 0.05 s apart, the last at about 0.2 s, and it lands about 0.4 s later.
  m_NumTileHitting += n;
  for (int32_t i = 0; i < n; ++i) {
    PlayHintAnim(word, i, true);
    co_await engine::WaitForSeconds(0.05f);
  }
}

// Expects the letter to be counted in m_NumTileHitting already, as TipsWordRoutine does for its
// word or a caller can through AddHintNum; here and in FinishHint it is only taken off.
void GridHandler::PlayHintAnim(const Model::Board::SelectableWord& word, int32_t letterIndex,
                               bool animate) {
  CellPos pos = GetHintTileRowCol(word, letterIndex);
  CellPtr cell = CellAt(pos[0], pos[1]);
  if (!cell || cell->isBlank || !cell->letterTile) return;
  Ref<GridLetterTile> tile = cell->letterTile;
  // Nothing flies in this case, so the letter's count comes off at once instead of in FinishHint.
  if (!animate || tile->IsHintDisplayed()) {
    tile->ShowHint(animate);
    m_NumTileHitting -= 1;
    return;
  }
  BoardHost& host = BoardHost::Current();
  engine::Vector3 target = tile->transform()->position();
  // The trail is optional: without it the delayed call below still shows the hint after the same
  // 0.4 s.
  if (engine::GameObject* trail = host.ShowUIEffect("ToolTrail", clickToolPos, 0.5f,
                                                    uiEffectRoot.get(), effectSortingOrder + 10)) {
    TesselFramework::GlideHelper::DoMoveFromTo(trail->transform(), clickToolPos, target, 0.4f);
  }
  // The flight's end is linked to the grid, not the tile: the busy count must come down even
  // when the tile goes first.
  TesselFramework::GlideHelper::Delay(
      0.4f, [this, tile, animate] { FinishHint(tile, animate); }, gameObject());
}

void GridHandler::FinishHint(Ref<GridLetterTile> tile, bool animate) {
  // Comes before the null test, so a tile destroyed during the flight still frees its count.
  m_NumTileHitting -= 1;
  if (!tile) return;
  BoardHost& host = BoardHost::Current();
  engine::Vector3 at = tile->transform()->position();
  int sorting = effectSortingOrder + 10;
  if (engine::GameObject* star =
          host.ShowUIEffect("ToolBoom", at, -1, uiEffectRoot.get(), sorting)) {
    tile->SetTipStarEffect(star);
  }
  host.ShowUIEffect("GridLetterSplash", at, 2, tile->transform(), sorting);
  tile->ShowHint(animate);
}

void GridHandler::CleanAllHints() {
  // Only tileHints is emptied; tipsWords stays with the level's progress.
  if (Model::LevelProgress* progress = BoardHost::Current().LevelProgress()) {
    progress->tileHints.clear();
  }
  UpdateTileHints(false);
  for (auto& row : grid) {
    for (auto& cell : row) {
      if (!cell->isBlank && cell->letterTile) cell->letterTile->HideHint(false);
    }
  }
  // Puts the tiles back in grid order, undoing whatever single tiles were raised before.
  UpdateCellHierarchy();
}

void GridHandler::UpdateTileTheme() {
  for (int32_t r = 0; r < m_GridRow; ++r) {
    for (int32_t c = 0; c < m_GridCol; ++c) {
      CellPtr cell = CellAt(r, c);
      if (cell && !cell->isBlank && cell->letterTile) cell->letterTile->SetColors();
    }
  }
}

// --- stacking and look-ups --------------------------------------------------------------------

void GridHandler::UpdateCellHierarchy() {
  // Each tile is moved to the end in turn, so the final sibling order is the scan order: later
  // columns draw over earlier ones, and upper rows over lower ones.
  for (auto& row : grid) {
    for (auto& cell : row) {
      if (!cell->isBlank && cell->letterTile) cell->letterTile->transform()->SetAsLastSibling();
    }
  }
}

// Holds until the next UpdateCellHierarchy, or until another tile is moved to the end.
void GridHandler::SetLetterTileOnTop(const GridCell& cell) {
  if (cell.letterTile) cell.letterTile->transform()->SetAsLastSibling();
}

void GridHandler::ResetTileScale() {
  for (auto& row : grid) {
    for (auto& cell : row) {
      if (cell->letterTile) {
        cell->letterTile->transform()->set_localScale({m_ActiveTileScale, m_ActiveTileScale, 1});
      }
    }
  }
}

void GridHandler::SetLetterTileScale(engine::RectTransform* rect) const {
  if (!rect) return;
  engine::Rect own = rect->rect();
  // An empty rectangle keeps its scale; dividing by its size would give an infinite one.
  if (own.width <= 0 || own.height <= 0) return;
  // The smaller ratio fits both sides and keeps the proportions: a 160 x 100 rectangle on an 80 x
  // 80 tile gets min(0.5, 0.8) = 0.5.
  float s = std::min(m_ActiveTileWidth / own.width, m_ActiveTileHeight / own.height);
  rect->set_localScale({s, s, 1});
}

// Returns one entry per position, null where there is no cell or tile, so the indices match the
// input and callers must test each entry.
std::vector<GridLetterTile*> GridHandler::GetLetterTiles(
    const std::vector<CellPos>& positions) const {
  std::vector<GridLetterTile*> tiles;
  for (const CellPos& pos : positions) {
    CellPtr cell = CellAt(pos[0], pos[1]);
    tiles.push_back(cell ? cell->letterTile.get() : nullptr);
  }
  return tiles;
}

const std::vector<GridHandler::CellPtr>& GridHandler::GetGridCellsAtPositions(
    const std::vector<CellPos>& positions) {
  m_GridCellsTemp.clear();
  for (const CellPos& pos : positions) {
    // Positions outside the grid are left out, so the result can be shorter than the input and its
    // indices need not match.
    if (CellPtr cell = CellAt(pos[0], pos[1])) m_GridCellsTemp.push_back(cell);
  }
  return m_GridCellsTemp;
}

std::vector<CellPos> GridHandler::GetGridCellPositions(const std::vector<CellPtr>& cells) {
  std::vector<CellPos> out;
  out.reserve(cells.size());
  for (const auto& cell : cells)
    out.push_back({cell->row, cell->col});
  return out;
}

// --- the tutorial's selection -----------------------------------------------------------------

const std::vector<GridHandler::CellPtr>& GridHandler::GetNoviceGuideCells(const std::string& word) {
  // The cells come in the word's reading order, also for a reversed word; the list is empty when
  // there is no level or the word cannot be selected. It is the same scratch list
  // GetGridCellsAtPositions fills.
  m_GuideTileTemp.clear();
  if (Model::LevelProgress* progress = BoardHost::Current().LevelProgress()) {
    if (auto placed = progress->CheckWordSelectable(word)) {
      auto n = static_cast<int32_t>(base::ToUtf16(word).size());
      for (int32_t i = 0; i < n; ++i)
        m_GuideTileTemp.push_back(GetHintTileRowCol(*placed, i));
    }
  }
  return GetGridCellsAtPositions(m_GuideTileTemp);
}

// Skips both the ready test and the snapping of a finger's run, so the caller must pass cells on
// one row or column: (0,0) to (1,1) would select all four cells of the square.
void GridHandler::UpdateNoviceGuideTiles(const CellPtr& start, const CellPtr& end) {
  if (!start || !end) return;
  DeselectRun();
  m_SelectStart = start;
  m_SelectEnd = end;
  m_SelectState = SelectState::Selecting;
  SetSelectedTiles(start, end);
}

// Ends the guided run as a release would, but without the ready test and without a swipe report.
// DropRun has to come last, because the handler receives m_SelectedWord itself.
void GridHandler::NotifyGuidePointerUp() {
  DeselectRun();
  if (OnWordSelected) {
    OnWordSelected(m_SelectedWord, GetGridCellPositions(m_SelectedGridCells), m_HorizontalWord,
                   m_ForwardWord);
  }
  DropRun();
}

// --- copies -----------------------------------------------------------------------------------

void GridHandler::OnCloned(const engine::CloneMap& map) {
  UIStagehand::OnCloned(map);
  letterTileFormlet = map.Remap(letterTileFormlet);
  uiEffectRoot = map.Remap(uiEffectRoot);
  // Initialize keeps a container that is already set, so a copy still pointing at the original's
  // would put its tiles there.
  m_GridContainer = map.Remap(m_GridContainer);
  // A copy starts without a board: its cells would share the original's tiles.
  grid.clear();
  // Otherwise RecycleAllGrid on the copy would reset tiles the original still shows.
  m_AllGrids.clear();
}

}  // namespace UI::Board

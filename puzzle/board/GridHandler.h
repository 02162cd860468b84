#pragma once
// GridHandler: the board's view and its touch input. It shows the board of the level in play
// (BoardHost::LevelProgress) as one pooled GridLetterTile per letter, scaled so the board fits
// its rectangle, centred and standing on the bottom edge; it turns one press, drag and release
// into a straight run of tiles and hands the run's word, cells and direction flags on; it plays
// the feedback the controller asks for, and removes found words with the drop and the column
// shift (GridHandler_Drop.cpp).
//
//   grid->Initialize();
//   grid->OnWordSelected = [this](auto& word, auto& cells, bool horizontal, bool forward) {...};
//   grid->Setup();                                  // once per opening of the level screen
//   engine::RoutineHandle h = grid->NotifyWordFound(cells);   // co_await h to follow it
//   grid->RecycleAllGrid();                         // when the screen closes
//
// Board geometry, in the container's local units (origin at its centre), w x h the active
// tile size, H the container height: cell (row, col) is centred at
//   x = w * col - w * (cols - 1) / 2,   y = h * row + h / 2 - H / 2.
// Rows count up from 0 at the bottom, columns right from 0.
//
// Ready: no tile moving, no hint in flight (m_NumTileHitting <= 0), no shift moving and no
// removal waiting. Pointer events are taken only when the host's readyToClick is set and the grid
// is ready; others are dropped. A release dropped that way also drops the open run (deselected,
// nothing judged): the next press starts a new run where the finger is.
//
// Selection: the press starts the run on the non-blank tile under it; the end is the closest
// cell snapped to the start's row or column (|dr| > |dc|: the column, ties: the row); the run
// stops before the first blank. forward: the end is not left of or below the start; horizontal:
// the run stays in the start's row (one tile counts as horizontal and forward). Only tiles newly
// added to the run pulse. Every accepted release sends "swipe_words".
//
// Tiles come from the pool "letterTilePool" (the template copied when the pool fails) and are
// returned once: Clear returns the tiles still shown, and RecycleAllGrid only those Clear did not
// return. Every delayed call and tween of the grid is linked to it or to the tile it moves.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "puzzle/board/UIStagehand.h"
#include "puzzle/model/SelectableWord.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace UI::Board {

class GridLetterTile;

// A board position passed between the grid and its callers: {row, col}.
using CellPos = std::array<int32_t, 2>;

class GridHandler : public engine::Cloneable<GridHandler, UIStagehand>,
                    public engine::IInitializePotentialDragHandler,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
 public:
  static constexpr std::string_view kComponentName = "GridHandler";

  struct GridCell {
    GridCell(int32_t r, int32_t c, char16_t l) : row(r), col(c), letter(l), isBlank(l == 0) {}
    int32_t row = 0;
    int32_t col = 0;
    char16_t letter = 0;
    bool isBlank = true;
    engine::Ref<GridLetterTile> letterTile;
    void SetBlank() {
      letterTile.reset();
      letter = 0;
      isBlank = true;
    }
  };
  using CellPtr = std::shared_ptr<GridCell>;
  using Grid = std::vector<std::vector<CellPtr>>;

  enum class SelectState : int {
    None = 0,
    Selecting = 1,
  };

  using WordSelected = std::function<void(
      const std::string& word, const std::vector<CellPos>& cells, bool horizontal, bool forward)>;

  // --- template fields ---
  engine::Ref<GridLetterTile> letterTileFormlet;  // sets the tile size; copied when the pool fails
  // Where the hint flights start and their effects live (the level screen's; optional).
  engine::Vector3 clickToolPos;
  engine::Ref<engine::Transform> uiEffectRoot;
  int effectSortingOrder = 0;

  // --- the controller's handlers (appended once, before Setup) ---
  std::function<void(const std::string&)> OnSelectedWordChanged;
  WordSelected OnWordSelected;
  // GameBoard.OnShuffleFinish: the last shuffle move ended.
  std::function<void()> OnShuffleFinished;

  // --- set-up ---
  void Initialize();
  void Setup();
  void Clear();
  void RecycleAllGrid();

  // --- state ---
  int32_t gridRow() const { return m_GridRow; }
  int32_t gridCol() const { return m_GridCol; }
  bool ready() const;
  Grid& GetGrid() { return grid; }
  const Grid& GetGrid() const { return grid; }
  SelectState selectState() const { return m_SelectState; }
  const std::string& selectedWord() const { return m_SelectedWord; }
  const std::vector<CellPtr>& selectedGridCells() const { return m_SelectedGridCells; }
  float activeTileWidth() const { return m_ActiveTileWidth; }
  float activeTileHeight() const { return m_ActiveTileHeight; }
  float activeTileScale() const { return m_ActiveTileScale; }
  engine::RectTransform* gridContainer() const { return m_GridContainer.get(); }
  const std::vector<engine::Ref<GridLetterTile>>& allGrids() const { return m_AllGrids; }
  int32_t numTilesMoving() const { return m_NumTilesMoving; }
  int32_t numTileHitting() const { return m_NumTileHitting; }
  int32_t shiftMoving() const { return m_ShiftMoving; }
  bool waitingEffect() const { return m_WaitingEffect; }

  void AddHintNum(int32_t delta) { m_NumTileHitting += delta; }
  void ResetClickState();
  void ResetState();
  void StopAllGridCellAnim();
  void StopTipAnim();

  // --- the controller's feedback ---
  void PlayWordNotValidAnim(const std::vector<CellPos>& positions);
  void NotifyWordAlreadyFound(const std::vector<CellPos>& positions);
  void UpdateTileHints(bool animate);
  void PlayHintAnim(const Model::Board::SelectableWord& word, int32_t letterIndex, bool animate);
  void PlayTipsWordAnim(const Model::Board::SelectableWord& word);
  void CleanAllHints();
  void UpdateTileTheme();

  // --- stacking and scale ---
  void UpdateCellHierarchy();
  void SetLetterTileOnTop(const GridCell& cell);
  void ResetTileScale();
  void SetLetterTileScale(engine::RectTransform* rect) const;

  // --- look-ups ---
  std::vector<GridLetterTile*> GetLetterTiles(const std::vector<CellPos>& positions) const;
  // In the shared scratch list, valid until the next call.
  const std::vector<CellPtr>& GetGridCellsAtPositions(const std::vector<CellPos>& positions);
  static std::vector<CellPos> GetGridCellPositions(const std::vector<CellPtr>& cells);
  static CellPos GetHintTileRowCol(const Model::Board::SelectableWord& word, int32_t letterIndex);
  engine::Vector2 GetCellPosition(int32_t row, int32_t col) const;
  engine::Vector2 GetLocalPosition(engine::Vector2 screenPoint) const;
  CellPtr GetGridCellAt(engine::Vector2 localPoint) const;
  CellPtr GetClosestGridCell(engine::Vector2 localPoint) const;
  // The cell at (row, col), or null outside the grid.
  CellPtr CellAt(int32_t row, int32_t col) const;

  // --- the tutorial's hand-driven selection ---
  const std::vector<CellPtr>& GetNoviceGuideCells(const std::string& word);
  void UpdateNoviceGuideTiles(const CellPtr& start, const CellPtr& end);
  void NotifyGuidePointerUp();

  // --- removal, drop, shift and shuffle (GridHandler_Drop.cpp) ---
  // Starts the removal of a found word on this grid; the handle ends when the drops (and the
  // shift, when one is needed) have started.
  engine::RoutineHandle NotifyWordFound(const std::vector<CellPos>& positions);
  void ShuffleGrid();
  void PlayShuffleAnim(bool force);
  // Open for tests: the shift decision and its scan.
  bool IsShiftNeeded(int32_t& firstNonBlankCol, int32_t& lastNonBlankCol) const;
  void ShiftTiles(int32_t firstNonBlankCol, int32_t lastNonBlankCol, bool setBoardData);

  // --- pointer input ---
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  // The same steps from a point in screen pixels (scripts and tests).
  void PointerDownAt(engine::Vector2 screenPoint);
  void DragAt(engine::Vector2 screenPoint);
  void PointerUpAt(engine::Vector2 screenPoint);

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool Accepts() const;
  void SetupGrid();
  void UpdateSelected(engine::Vector2 localPoint);
  void SetSelectStart(engine::Vector2 localPoint);
  void SetSelectEnd(engine::Vector2 localPoint);
  void SetSelectedTiles(const CellPtr& start, const CellPtr& end);
  void DeselectRun();
  void DropRun();
  void SendSwipeReport(const std::string& word);
  GridLetterTile* TakeTile();
  engine::Routine TipsWordRoutine(Model::Board::SelectableWord word);
  void FinishHint(engine::Ref<GridLetterTile> tile, bool animate);

  // GridHandler_Drop.cpp
  engine::Routine RemovalRoutine(std::vector<CellPos> positions);
  engine::Routine RepositionTiles(int32_t startCol, int32_t endCol, int32_t startRow,
                                  int32_t endRow);
  void CalcDropTiles(int32_t col, int32_t startRow, int32_t dropAmount);
  engine::Routine WaitForDropThenShiftTiles(int32_t firstNonBlankCol, int32_t lastNonBlankCol);
  void ShiftTilesScan(int32_t startCol, int32_t endCol, int32_t colInc, bool setBoardData);
  void ShiftColumn(int32_t col, int32_t shiftAmount, bool setBoardData);
  void MoveTile(const CellPtr& fromCell, const CellPtr& toCell,
                std::function<void(engine::GameObject*)> animFinished);
  void ShuffleBoard();
  void OnShuffleMovingFinish();

  engine::Ref<engine::RectTransform> m_GridContainer;
  engine::Ref<engine::Camera> canvasCamera;
  float m_ActiveTileWidth = 0, m_ActiveTileHeight = 0, m_ActiveTileScale = 1;
  Grid grid;
  std::vector<engine::Ref<GridLetterTile>> m_AllGrids;
  SelectState m_SelectState = SelectState::None;
  CellPtr m_SelectStart, m_SelectEnd;
  std::vector<CellPtr> m_SelectedGridCells;
  std::string m_SelectedWord;
  bool m_HorizontalWord = false, m_ForwardWord = false;
  int32_t m_NumTilesMoving = 0;
  int32_t m_NumTileHitting = 0;
  int32_t m_GridRow = 0, m_GridCol = 0;
  std::vector<CellPos> m_GuideTileTemp, m_HintCells;
  engine::RoutineHandle m_TipsResumant;
  std::vector<CellPtr> m_TempAllCells, m_GridCellsTemp;
  bool m_WaitingEffect = false;
  std::vector<std::pair<CellPtr, CellPtr>> m_DropCells;  // in the order recorded
  int32_t m_ShiftMoving = 0;
  std::map<char16_t, std::vector<engine::Ref<GridLetterTile>>> m_AllGridLetterTiles;
  float m_TouchDownTime = 0;
};

}  // namespace UI::Board

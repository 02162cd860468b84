// The tile grid: building and placing tiles, the selection rules, the swipe report, the ready
// gate with its release rule, and the pool's single return of each tile.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Text.h"
#include "framework/pooling/ScenetPoolMgr.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace puzzletest {
namespace {

using engine::Vector2;

class GridHandlerTest : public BoardFixture {};

TEST_F(GridHandlerTest, TilesStandCentredOnTheBottomEdgeAtTheFormula) {
  Load({"CAT", "DOG"});
  float w = grid->activeTileWidth(), h = grid->activeTileHeight();
  EXPECT_FLOAT_EQ(grid->activeTileScale(), 1);  // a small board keeps scale 1
  EXPECT_FLOAT_EQ(w, 152);
  struct Case {
    int32_t row, col;
    Vector2 expected;  // x = w col - w (cols - 1) / 2, y = h row + h / 2 - H / 2
  };
  const float H = 900;
  for (const Case& c : {Case{0, 0, {-w, h / 2 - H / 2}}, Case{0, 2, {w, h / 2 - H / 2}},
                        Case{1, 1, {0, h + h / 2 - H / 2}}}) {
    uitest::ExpectNear(grid->GetCellPosition(c.row, c.col), c.expected);
    GridLetterTile* tile = grid->CellAt(c.row, c.col)->letterTile.get();
    ASSERT_NE(tile, nullptr);
    uitest::ExpectNear(tile->RectT()->anchoredPosition(), c.expected);
  }
  // Each pooled copy shows its own letter with its own parts.
  for (const auto& row : grid->GetGrid()) {
    for (const auto& cell : row) {
      GridLetterTile* tile = cell->letterTile.get();
      EXPECT_EQ(tile->LetterText()->text(), std::string(1, static_cast<char>(cell->letter)));
      EXPECT_EQ(tile->LetterText()->transform()->parent()->parent(), tile->transform());
      EXPECT_EQ(tile->skeletonWord->transform()->parent(), tile->transform());
    }
  }
}

TEST_F(GridHandlerTest, ABoardTooBigForTheRectangleShrinksEveryTileByOneFactor) {
  // 9 columns of 152 in 960: scale 960 / 1368; 3 rows of 162 would fit.
  Load({"ABCDEFGHI", "JKLMNOPQR", "STUVWXYZA"});
  float s = grid->activeTileScale();
  EXPECT_NEAR(s, 960.0f / (9 * 152), 1e-5);
  for (const auto& row : grid->GetGrid()) {
    for (const auto& cell : row)
      EXPECT_FLOAT_EQ(cell->letterTile->transform()->localScale().x, s);
  }
}

TEST_F(GridHandlerTest, HitTestsFindCellsAndTheClosestCellAlways) {
  Load({"C.T", "DOG"});
  Vector2 c01 = grid->GetCellPosition(0, 1);
  EXPECT_EQ(grid->GetGridCellAt(c01)->col, 1);
  EXPECT_EQ(grid->GetGridCellAt(grid->GetCellPosition(1, 1))->isBlank, true);  // blank counts
  EXPECT_EQ(grid->GetGridCellAt({5000, 5000}), nullptr);
  auto far = grid->GetClosestGridCell({5000, -5000});
  EXPECT_EQ(far->row, 0);
  EXPECT_EQ(far->col, 2);
}

struct DragCase {
  const char* name;
  CellPos from, to;
  std::string word;
  bool horizontal, forward;
};

TEST_F(GridHandlerTest, ARunIsStraightSnapsByTheLargerDistanceAndStopsBeforeABlank) {
  // Row 2 "XYZW", row 1 "EF.H", row 0 "ABCD".
  const DragCase cases[] = {
      {"right", {0, 0}, {0, 3}, "ABCD", true, true},
      {"left", {0, 3}, {0, 1}, "DCB", true, false},
      {"up", {0, 0}, {2, 0}, "AEX", false, true},
      {"down", {2, 3}, {0, 3}, "WHD", false, false},
      {"one tile", {1, 1}, {1, 1}, "F", true, true},
      {"diagonal tie snaps to the row", {0, 0}, {2, 2}, "ABC", true, true},
      {"steeper than wide is vertical", {0, 0}, {2, 1}, "AEX", false, true},
      {"wider than steep is horizontal", {0, 0}, {1, 3}, "ABCD", true, true},
      {"stops before the blank", {1, 0}, {1, 3}, "EF", true, true},
      {"down through the blank stops", {2, 2}, {0, 2}, "Z", false, false},
  };
  Load({"XYZW", "EF.H", "ABCD"});
  Listen();
  for (const DragCase& c : cases) {
    selected.clear();
    Drag(Cell(c.from[0], c.from[1]), Cell(c.to[0], c.to[1]));
    ASSERT_EQ(selected.size(), 1u) << c.name;
    EXPECT_EQ(selected[0].word, c.word) << c.name;
    EXPECT_EQ(selected[0].horizontal, c.horizontal) << c.name;
    EXPECT_EQ(selected[0].forward, c.forward) << c.name;
    EXPECT_EQ(selected[0].cells.front(), c.from) << c.name;
    EXPECT_EQ(grid->selectState(), GridHandler::SelectState::None) << c.name;
  }
}

TEST_F(GridHandlerTest, APressOutsideTheTilesStartsTheRunWhereTheDragFirstMeetsOne) {
  Load({"C.T", "DOG"});
  Listen();
  grid->PointerDownAt(Cell(1, 1));  // blank
  EXPECT_EQ(grid->selectState(), GridHandler::SelectState::None);
  grid->DragAt(Cell(0, 1));
  grid->DragAt(Cell(0, 2));
  grid->PointerUpAt(Cell(0, 2));
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0].word, "OG");
}

TEST_F(GridHandlerTest, OnlyTilesNewToTheRunPulse) {
  Load({"ABCD"});
  grid->PointerDownAt(Cell(0, 0));
  grid->DragAt(Cell(0, 1));
  Frames(30);  // every pulse over
  grid->DragAt(Cell(0, 2));
  EXPECT_FALSE(grid->CellAt(0, 0)->letterTile->IsPulsing());
  EXPECT_FALSE(grid->CellAt(0, 1)->letterTile->IsPulsing());
  EXPECT_TRUE(grid->CellAt(0, 2)->letterTile->IsPulsing());
  EXPECT_EQ(grid->selectedWord(), "ABC");
}

// The release rule of this game: a release while the grid is busy ends the finger's run without
// a judgement, so the next press cannot extend a stale run from its old start.
TEST_F(GridHandlerTest, AReleaseWhileBusyDropsTheRunAndTheNextPressStartsAfresh) {
  Load({"ABCD"});
  Listen();
  grid->PointerDownAt(Cell(0, 0));
  grid->DragAt(Cell(0, 2));
  grid->AddHintNum(1);  // a hint flies: not ready
  grid->PointerUpAt(Cell(0, 2));
  EXPECT_TRUE(selected.empty());
  EXPECT_TRUE(host->events.empty());
  EXPECT_EQ(grid->selectState(), GridHandler::SelectState::None);
  EXPECT_EQ(grid->CellAt(0, 1)->letterTile->bkgImage->sprite(),
            grid->CellAt(0, 1)->letterTile->normalBgSprite);  // deselected
  grid->AddHintNum(-1);
  grid->PointerDownAt(Cell(0, 3));
  grid->PointerUpAt(Cell(0, 3));
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0].word, "D");
}

TEST_F(GridHandlerTest, InputWaitsForReadyToClickAndTheHintCounterAtZeroOrBelow) {
  Load({"ABCD"});
  Listen();
  host->SetReadyToClick(false);
  Drag(Cell(0, 0), Cell(0, 1));
  EXPECT_TRUE(selected.empty());
  host->SetReadyToClick(true);
  grid->AddHintNum(-2);  // flights that ended after a forced shuffle zeroed the count
  EXPECT_TRUE(grid->ready());
  Drag(Cell(0, 0), Cell(0, 1));
  EXPECT_EQ(selected.size(), 1u);
}

int32_t IntParam(const RecordingHost::Event& e, const std::string& name) {
  for (const auto& [key, value] : e.parameters)
    if (key == name) return std::get<int32_t>(value);
  ADD_FAILURE() << "no parameter " << name;
  return -1;
}

TEST_F(GridHandlerTest, EachReleaseReportsItsSwipeAsRightBonusOrError) {
  Load({"CATS"}, {"CAT"});
  host->bonusWords = {"AT"};
  struct Case {
    CellPos from, to;
    int error, right, bonus;
  };
  const Case cases[] = {{{0, 0}, {0, 2}, 0, 1, 0},   // CAT
                        {{0, 1}, {0, 2}, 0, 0, 1},   // AT
                        {{0, 3}, {0, 1}, 1, 0, 0}};  // STA
  for (const Case& c : cases) {
    host->events.clear();
    Drag(Cell(c.from[0], c.from[1]), Cell(c.to[0], c.to[1]));
    ASSERT_EQ(host->events.size(), 1u);
    const auto& e = host->events[0];
    EXPECT_EQ(e.name, "swipe_words");
    EXPECT_EQ(IntParam(e, "error_count"), c.error);
    EXPECT_EQ(IntParam(e, "right_count"), c.right);
    EXPECT_EQ(IntParam(e, "bonus_count"), c.bonus);
  }
  // A release without a run classifies the empty word: an error.
  host->events.clear();
  grid->PointerDownAt({5, 5});
  grid->PointerUpAt({5, 5});
  ASSERT_EQ(host->events.size(), 1u);
  EXPECT_EQ(IntParam(host->events[0], "error_count"), 1);
  EXPECT_EQ(IntParam(host->events[0], "right_count"), 0);
  EXPECT_EQ(IntParam(host->events[0], "bonus_count"), 0);
  EXPECT_EQ(std::get<std::string>(host->events[0].parameters[1].second), "7");  // the level
}

TEST_F(GridHandlerTest, ATileGoesBackToThePoolOnceWhateverPathReturnsIt) {
  Load({"CAT.", "DOGS"});
  auto* pools = TesselFramework::ScenetPoolMgr::S();
  ASSERT_TRUE(pools->HasPool(GridLetterTile::kPoolName));
  grid->NotifyWordFound({{0, 3}});  // S leaves
  Frames(60);
  grid->Setup();  // returns the shown tiles, takes them again
  grid->RecycleAllGrid();
  Frame();
  // Six distinct tiles from the pool now: none was cached twice.
  std::vector<engine::GameObject*> taken;
  for (int i = 0; i < 30; ++i)
    taken.push_back(pools->Allocate(GridLetterTile::kPoolName));
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end());
}

TEST_F(GridHandlerTest, HintsFollowTheLevelProgress) {
  Load({"CAT.", "DOGS"}, {"CAT", "DOGS"});
  Progress().tileHints["DOGS"] = 1;  // letters 0 and 1
  grid->UpdateTileHints(false);
  EXPECT_TRUE(grid->CellAt(0, 0)->letterTile->IsHintDisplayed());
  EXPECT_TRUE(grid->CellAt(0, 1)->letterTile->IsHintDisplayed());
  EXPECT_FALSE(grid->CellAt(0, 2)->letterTile->IsHintDisplayed());
  EXPECT_FALSE(grid->CellAt(1, 0)->letterTile->IsHintDisplayed());
  // A tip reveals the whole word letter by letter and keeps the grid busy meanwhile.
  auto cat = Progress().CheckWordSelectable("CAT");
  ASSERT_TRUE(cat.has_value());
  grid->PlayTipsWordAnim(*cat);
  EXPECT_FALSE(grid->ready());
  Frames(60);
  EXPECT_TRUE(grid->ready());
  for (int c = 0; c < 3; ++c)
    EXPECT_TRUE(grid->CellAt(1, c)->letterTile->IsHintDisplayed());
}

// The tip's flight on screen: a trail from the tool button to the tile, then a star left on the
// tile and a splash under it; the star goes when the tile is deselected.
TEST_F(GridHandlerTest, AHintFliesATrailAndLeavesAStarAndASplash) {
  Load({"CAT.", "DOGS"}, {"CAT", "DOGS"});
  engine::GameObject* effects = Make("Effects", {10, 10});
  grid->uiEffectRoot = effects->transform();
  grid->clickToolPos = {900, 200, 0};
  grid->effectSortingOrder = 50;
  auto cat = Progress().CheckWordSelectable("CAT");
  ASSERT_TRUE(cat.has_value());
  GridLetterTile* tile = grid->CellAt(1, 0)->letterTile.get();
  const engine::Vector3 at = tile->transform()->position();
  grid->AddHintNum(1);
  grid->PlayHintAnim(*cat, 0, true);
  auto named = [&](engine::Transform* parent, const std::string& name) -> engine::GameObject* {
    for (int i = 0; i < parent->childCount(); ++i) {
      engine::GameObject* child = parent->GetChild(i)->gameObject();
      if (child->name() == name && !child->IsDestroying()) return child;
    }
    return nullptr;
  };
  engine::Ref<engine::GameObject> trail = named(effects->transform(), "ToolTrail");
  ASSERT_TRUE(trail);
  for (auto* r : trail->GetComponentsInChildren<engine::SortedRenderer>(true))
    EXPECT_EQ(r->sortingOrder(), 60);
  Frames(12);  // 0.2 s: on its way
  EXPECT_LT(trail->transform()->position().x, 880);
  EXPECT_GT(trail->transform()->position().x, at.x + 20);
  EXPECT_FALSE(tile->IsHintDisplayed());
  EXPECT_FALSE(grid->ready());
  Frames(14);  // 0.43 s: arrived
  EXPECT_TRUE(tile->IsHintDisplayed());
  EXPECT_TRUE(grid->ready());
  engine::GameObject* star = tile->tipStarEffect();
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->name(), "ToolBoom");
  EXPECT_EQ(star->parent(), effects);
  EXPECT_EQ(star->transform()->position(), at);
  engine::Ref<engine::GameObject> splash = named(tile->transform(), "GridLetterSplash");
  ASSERT_TRUE(splash);
  Frames(10);
  EXPECT_FALSE(trail) << "the trail lives 0.5 s";
  Frames(120);
  EXPECT_FALSE(splash) << "the splash lives 2 s";
  engine::Ref<engine::GameObject> kept = tile->tipStarEffect();
  EXPECT_TRUE(kept) << "the star stays";
  tile->SetSelected(false, false);
  Frame();
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace puzzletest

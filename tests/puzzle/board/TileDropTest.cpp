// A found word leaves the grid: its tiles vanish, the tiles above drop, the bottom gap closes
// toward the centre, and the model and the cells agree throughout; the shuffle re-layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RectTransform.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace puzzletest {
namespace {

using TilePicture = std::vector<std::string>;

// Loads small boards, removes words or shuffles, and compares the model, the cells and the tile
// positions with letter pictures. A removal changes the model first, then waits, then moves the
// tiles, and the grid takes no input until the last move ends. The tests therefore check the model
// at once, but the tiles only after running frames. A shuffle needs the new board in the progress
// first, then ShuffleGrid, then PlayShuffleAnim.
class TileDropTest : public BoardFixture {
 protected:
  // Removes the cells and runs frames until the grid is ready again.
  void RemoveAndSettle(const std::vector<CellPos>& cells) {
    grid->NotifyWordFound(cells);
    EXPECT_FALSE(grid->ready());
    // The limit of 240 frames is 4 seconds, so a grid that never becomes ready fails the check
    // below and does not hang the test.
    for (int i = 0; i < 240 && !grid->ready(); ++i)
      Frame();
    EXPECT_TRUE(grid->ready());
    Frames(2);
  }
  // Every tile rests at its cell's place and shows the cell's letter.
  void ExpectTilesAtTheirCells() {
    // Reads the expected place from GetCellPosition on every call, so it also holds after a
    // shuffle has changed the size. A blank cell must have no tile at all, not just a hidden one.
    for (const auto& row : grid->GetGrid()) {
      for (const auto& cell : row) {
        if (cell->isBlank) {
          EXPECT_EQ(cell->letterTile.get(), nullptr);
          continue;
        }
        ASSERT_NE(cell->letterTile.get(), nullptr);
        EXPECT_EQ(cell->letterTile->letter(), cell->letter);
        uitest::ExpectNear(cell->letterTile->RectT()->anchoredPosition(),
                           grid->GetCellPosition(cell->row, cell->col));
      }
    }
  }
};

// Pictures list the top row first and use a dot for a blank, while CellPos counts rows from the
// bottom. With {".....", "AB.DE"}, removing {0, 4} takes the E; columns 0, 1 and 3 remain, the
// left margin is 0 against 1 on the right, so A and B step right to give ".ABD.".
struct DropCase {
  const char* name;
  TilePicture before;
  std::vector<CellPos> removed;
  TilePicture after;
};

TEST_F(TileDropTest, RemovalDropsTheTilesAboveAndClosesTheBottomGapTowardTheCentre) {
  const DropCase cases[] = {
      {"a horizontal word drops every column it covered by one",
       {"QRST", "MNOP", "ABCD"},
       {{1, 1}, {1, 2}},
       {"Q..T", "MRSP", "ABCD"}},
      {"a vertical word drops its column by its length",
       {"XY", "CD", "BE", "AF"},
       {{1, 1}, {2, 1}},
       {"X.", "C.", "BY", "AF"}},
      {"no shift when the word misses the bottom row, gap or not",
       {"A.CDE", "F.GHI"},
       {{1, 2}, {1, 3}},
       {"A...E", "F.GHI"}},
      {"bottom 0,1,3 of 5: the left margin is smaller, the left part moves right",
       {".....", "AB.DE"},
       {{0, 4}},
       {".....", ".ABD."}},
      {"bottom 1,3,4 of 5: the right margin is smaller, the right part moves left",
       {".BXDE"},
       {{0, 2}},
       {".BDE."}},
      {"a vertical word at the bottom empties its column, which closes up",
       {".AB.CD", ".EF.GH"},
       {{0, 1}, {1, 1}},
       {"..BCD.", "..FGH."}},
      {"equal margins: the part right of the gap moves left",
       {".ABC.", ".DEF."},
       {{0, 2}, {1, 2}},
       {".AC..", ".DF.."}},
      {"one bottom tile never shifts", {"A....", "B...C"}, {{0, 4}}, {"A....", "B...."}},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.before);
    RemoveAndSettle(c.removed);
    // Model and cells are compared with the same picture, so a drop that updates only one of them
    // fails.
    EXPECT_EQ(ModelPicture(), c.after);
    EXPECT_EQ(CellPicture(), c.after);
    ExpectTilesAtTheirCells();
  }
}

TEST_F(TileDropTest, TheDropWaitsForTheRemovalAndTheGridRefusesInputUntilTheMovesEnd) {
  Load({"CD", "AB"});
  Listen();
  grid->NotifyWordFound({{0, 0}, {0, 1}});
  EXPECT_TRUE(grid->waitingEffect());
  EXPECT_EQ(ModelPicture(), (TilePicture{"..", "CD"}));  // the model changes at once
  Frames(20);                                            // 0.33 s: still waiting
  EXPECT_TRUE(grid->waitingEffect());
  Frames(6);  // past 0.4 s: the drops run
  EXPECT_FALSE(grid->waitingEffect());
  // Only C and D are moving; the removed A and B are not counted.
  EXPECT_EQ(grid->numTilesMoving(), 2);
  // This drag and the one after the moves cover the same two cells. Only the second selects, and
  // it reads "CD" because those letters have dropped into the bottom row.
  Drag(Cell(0, 0), Cell(0, 1));
  EXPECT_TRUE(selected.empty());
  Frames(20);
  EXPECT_TRUE(grid->ready());
  Drag(Cell(0, 0), Cell(0, 1));
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0].word, "CD");
}

TEST_F(TileDropTest, ACellWithoutATileIsSkippedAndItsModelCellKept) {
  Load({"AB"});
  grid->CellAt(0, 1)->letterTile.reset();  // a cell whose tile is gone
  grid->NotifyWordFound({{0, 1}});
  // 40 frames, about 0.67 s, run past the 0.4 s removal wait, so a late change to the model would
  // show as well.
  Frames(40);
  EXPECT_EQ(ModelPicture(), (TilePicture{"AB"}));
}

TEST_F(TileDropTest, AShuffleToTheSameSizeKeepsTheCellsAndMovesTheTiles) {
  Load({"CAT", "DOG"});
  auto before = grid->CellAt(1, 1);
  // O is at row 0, column 1, and the new board has its only O at row 1, column 1. A single O
  // leaves no doubt about which tile should arrive there.
  GridLetterTile* tileO = grid->CellAt(0, 1)->letterTile.get();
  Progress().board = Board({"DOG", "CAT"});
  int finished = 0;
  grid->OnShuffleFinished = [&] { ++finished; };
  grid->ShuffleGrid();
  grid->PlayShuffleAnim(false);
  // The same cell object must survive, so a holder of a cell stays valid; only the tile it refers
  // to changes, and that happens before the animation has run.
  EXPECT_EQ(grid->CellAt(1, 1), before);
  EXPECT_EQ(grid->CellAt(1, 1)->letterTile.get(), tileO);  // the O tile moved up
  EXPECT_FALSE(grid->ready());
  Frames(30);
  EXPECT_TRUE(grid->ready());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(CellPicture(), (TilePicture{"DOG", "CAT"}));
  ExpectTilesAtTheirCells();
}

TEST_F(TileDropTest, AShuffleToANewSizeKeepsTheScaleAndRecomputesTheCells) {
  Load({"ABCDEFGHI", "JKLMNOPQR"});
  float scale = grid->activeTileScale();
  // Nine columns have to shrink the tiles. At scale 1 the test could not tell a kept scale from a
  // recomputed one.
  ASSERT_LT(scale, 1);
  // The same 18 letters in reverse, as 3 rows of 6 in place of 2 rows of 9, so every tile finds a
  // new cell.
  Progress().board = Board({"RQPONM", "LKJIHG", "FEDCBA"});
  grid->ShuffleGrid();
  grid->PlayShuffleAnim(true);
  Frames(30);
  EXPECT_EQ(grid->gridRow(), 3);
  EXPECT_EQ(grid->gridCol(), 6);
  EXPECT_FLOAT_EQ(grid->activeTileScale(), scale);
  EXPECT_FLOAT_EQ(grid->activeTileWidth(), 152 * scale);
  EXPECT_EQ(CellPicture(), (TilePicture{"RQPONM", "LKJIHG", "FEDCBA"}));
  ExpectTilesAtTheirCells();
}

}  // namespace
}  // namespace puzzletest

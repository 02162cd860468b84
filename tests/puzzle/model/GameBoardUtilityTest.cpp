/*
 * Checks the static helpers of GameBoardUtility against tables of worked values. Starter boards
 * are compared as pictures through Draw, so a wrong letter shows up in the failure text as a
 * readable board. Tile scaling and the two easing curves are plain arithmetic, with expected
 * numbers that can be recomputed by hand.
 */
#include "puzzle/model/GameBoardUtility.h"

#include <gtest/gtest.h>

#include "tests/puzzle/model/BoardTestUtil.h"

namespace {

using puzzle_test::Draw;
using Utility::GameBoardUtility;
using Language = GameBoardUtility::StarterLanguage;

TEST(GameBoardUtilityTest, StarterBoards) {
  struct Case {
    Language language;
    const char* picture;
    int rows;
    int cols;
  };
  const Case cases[] = {
      {Language::English, ".....W\n.....S\n.....W\n.....I\n.....P\n...NIE\nFINGER", 7, 6},
      {Language::Spanish, "....G\n....P\n....A\n....S\nSANAA\nDEDOR", 6, 5},
      {Language::Portuguese, "....G\n....P\n....A\n....S\n....S\nAHNAA\nDEDOR", 7, 5},
      {Language::Indonesian, ".....M\n.....G\n.....E\n.....S\n.NANEE\nGJARIR", 6, 6},
      {Language::French, ".....G\n.....P\n.....A\n.....S\n.....S\nRENGAE\nDOIGTR", 7, 6},
      // Row 1 has a hole in column 4 with nothing above it.
      {Language::Malay, ".....M\n.....S\n.....E\n.....R\nGNAN.E\nJARIET", 6, 6},
      {Language::None, "", 0, 0},
  };
  for (const Case& c : cases) {
    const auto board = GameBoardUtility::CreateBoardData(c.language);
    EXPECT_EQ(board.rows, c.rows);
    EXPECT_EQ(board.cols, c.cols);
    // Draw trusts rows and cols, so the real number of stored rows is compared separately.
    EXPECT_EQ(board.board.size(), static_cast<size_t>(c.rows));
    EXPECT_EQ(Draw(board), c.picture);
    EXPECT_TRUE(puzzle_test::HasGravity(board)) << c.picture;
  }
  // Each call builds its own rows.
  auto first = GameBoardUtility::CreateBoardData(Language::English);
  first.board[0][0] = u'X';
  EXPECT_EQ(GameBoardUtility::CreateBoardData(Language::English).board[0][0], u'F');
}

TEST(GameBoardUtilityTest, TileScaleFitsHeightFirstAndNeverGrows) {
  const engine::Rect tile{0, 0, 100, 100};
  // Fits by height: 8 rows in 600 give 0.75, and 6 columns of 75 fit into 1000.
  EXPECT_FLOAT_EQ(GameBoardUtility::GetActiveTileScale(engine::Rect{0, 0, 1000, 600}, tile, 6, 8),
                  0.75f);
  // Six columns in an area narrower than six tiles: scaled by width.
  EXPECT_FLOAT_EQ(GameBoardUtility::GetActiveTileScale(engine::Rect{0, 0, 540, 2000}, tile, 6, 4),
                  0.9f);
  // Room to spare: design size.
  EXPECT_FLOAT_EQ(GameBoardUtility::GetActiveTileScale(engine::Rect{0, 0, 2000, 2000}, tile, 3, 3),
                  1.0f);
  // Three rows fit into 500 at full size, yet 30 columns need 3000 of the 2000 available, so a
  // height that fits does not excuse the width check.
  EXPECT_FLOAT_EQ(GameBoardUtility::GetActiveTileScale(engine::Rect{0, 0, 2000, 500}, tile, 30, 3),
                  2000.0f / 3000);
}

TEST(GameBoardUtilityTest, CubicEases) {
  struct Case {
    float t, in, out;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 0.0f},     {0.25f, 0.015625f, 0.578125f},
      {0.5f, 0.125f, 0.875f}, {0.75f, 0.421875f, 0.984375f},
      {1.0f, 1.0f, 1.0f},
  };
  // The columns follow in = t^3 and out = 1 - (1 - t)^3. For t = 0.25 that is 0.015625 and 1 -
  // 0.421875 = 0.578125, so each curve is the other one turned around.
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(GameBoardUtility::EaseIn(c.t), c.in) << c.t;
    EXPECT_FLOAT_EQ(GameBoardUtility::EaseOut(c.t), c.out) << c.t;
  }
}

}  // namespace

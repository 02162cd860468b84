/*
 * Checks the random placing of gem rectangles on a square grid. Built-in levels go from the config
 * tables through PlacerLevelGems into MatrixPlacer::InitLevel, and ExpectSoundLayout then
 * recomputes each gem's cells from its position and rotation. The other tests cover a gem that
 * fills the grid, gems that cannot fit, the lists of start positions and repeatability. The
 * generators have fixed seeds, so a failing layout can be produced again.
 */
#include "modes/hiddentemple/MatrixPlacer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "base/DebugLog.h"
#include "config/HiddenTempleTables.h"
#include "config/TableMgr.h"

namespace MainGame {
namespace {

using Cell = HiddenTempleData::Cell;

// The gems of a built-in level, keyed by their index in the row, as the system hands them over.
std::map<int32_t, MatrixInfo> PlacerLevelGems(int32_t levelId, int32_t* side) {
  auto levels = TableMgr::GetDataConfig<HiddenTempleLevelDataConfig>(true);
  auto gems = TableMgr::GetDataConfig<HiddenGemDataConfig>(true);
  const auto* row = levels->Get(levelId);
  *side = row->MatrixLength;
  std::map<int32_t, MatrixInfo> out;
  for (size_t k = 0; k < row->gemIds.size(); ++k) {
    const auto* gem = gems->Get(row->gemIds[k]);
    // size holds the width first: {2, 1} becomes 1 row and 2 columns. Keying by position keeps
    // both entries if a level lists one gem id twice.
    out[static_cast<int32_t>(k)] = {.rows = gem->size[1], .cols = gem->size[0]};
  }
  return out;
}

// Every gem's cells are its rectangle in row-major order from its top-left cell, inside the grid,
// and no cell belongs to two gems; the records come in key order.
void ExpectSoundLayout(const std::vector<MatrixPlacer::GemRecord>& records,
                       const std::map<int32_t, MatrixInfo>& gems, int32_t side) {
  // A failed ASSERT leaves this helper but not the calling test, which goes on with its next seed.
  ASSERT_EQ(records.size(), gems.size());
  std::set<std::pair<int32_t, int32_t>> taken;
  int32_t expectedKey = 0;
  for (const auto& record : records) {
    EXPECT_EQ(record.gemIndex, expectedKey++);
    const MatrixInfo info = gems.at(record.gemIndex);
    // Rotation swaps the sides: a gem of 1 row and 2 columns then covers 2 rows and 1 column.
    const int32_t rows = record.isRotation ? info.cols : info.rows;
    const int32_t cols = record.isRotation ? info.rows : info.cols;
    ASSERT_EQ(record.answerPos.size(), static_cast<size_t>(rows * cols));
    size_t i = 0;
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < cols; ++c, ++i) {
        const Cell want{record.posIndex.x + r, record.posIndex.y + c};
        EXPECT_EQ(record.answerPos[i], want);
        EXPECT_LT(want.x, side);
        EXPECT_LT(want.y, side);
        // insert reports false in second when the pair is already there, which means that an
        // earlier gem or step has taken the cell.
        EXPECT_TRUE(taken.insert({want.x, want.y}).second) << "cell shared by two gems";
      }
    }
  }
}

TEST(MatrixPlacerTest, AGemAsLargeAsTheGridLiesAtTheOrigin) {
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    base::Random random(seed);
    // A 4 x 4 gem has a single possible start in a 4 x 4 grid and looks the same rotated, so the
    // seed must not matter.
    auto placed = MatrixPlacer::InitLevel(4, {{0, {4, 4}}}, random);
    ASSERT_TRUE(placed);
    ASSERT_EQ(placed->size(), 1u);
    EXPECT_EQ(placed->front().posIndex, (Cell{0, 0}));
    EXPECT_EQ(placed->front().answerPos.size(), 16u);
  }
}

TEST(MatrixPlacerTest, GemsThatCannotFitGiveNoLayoutAndSaySo) {
  base::ScopedLogCapture log;
  base::Random random(9);
  // The area alone would do, 8 cells of 9, but two 2 x 2 squares in a 3 x 3 grid both cover its
  // centre cell.
  EXPECT_FALSE(MatrixPlacer::InitLevel(3, {{0, {2, 2}}, {1, {2, 2}}}, random));
  EXPECT_NE(log.Text().find("未能成功放置所有子矩阵。"), std::string::npos);
}

TEST(MatrixPlacerTest, StartListsBeginAtRowAndColumnZeroAndStepByOneOrTwo) {
  base::Random random(11);
  for (int trial = 0; trial < 50; ++trial) {
    // An 8 x 8 grid, a block of 2 rows and 3 columns and steps of 1 to 2. The last possible start
    // is row 6, column 5. Within a row the column grows; a new row begins again at column 0.
    auto starts = MatrixPlacer::GenerateStartPositions(8, 8, 2, 3, 1, 2, random);
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.front(), (MatrixPlacer::Start{0, 0}));
    for (size_t i = 1; i < starts.size(); ++i) {
      const auto& prev = starts[i - 1];
      const auto& cur = starts[i];
      EXPECT_LE(cur.row, 8 - 2);
      EXPECT_LE(cur.col, 8 - 3);
      if (cur.row == prev.row) {
        EXPECT_TRUE(cur.col - prev.col == 1 || cur.col - prev.col == 2);
      } else {
        EXPECT_TRUE(cur.row - prev.row == 1 || cur.row - prev.row == 2);
        EXPECT_EQ(cur.col, 0);
      }
    }
  }
}

TEST(MatrixPlacerTest, ASeedFixesTheLayout) {
  int32_t side = 0;
  const auto gems = PlacerLevelGems(2, &side);
  // Two generators with one seed, since a single generator would already have moved on after the
  // first layout.
  base::Random first(42);
  base::Random second(42);
  auto a = MatrixPlacer::InitLevel(side, gems, first);
  auto b = MatrixPlacer::InitLevel(side, gems, second);
  ASSERT_TRUE(a && b);
  for (size_t i = 0; i < a->size(); ++i) {
    EXPECT_EQ((*a)[i].posIndex, (*b)[i].posIndex);
    EXPECT_EQ((*a)[i].isRotation, (*b)[i].isRotation);
  }
}

TEST(MatrixPlacerTest, EveryBuiltInLevelPlacesSoundlyOverManySeeds) {
  for (int32_t level = 0; level <= 4; ++level) {
    int32_t side = 0;
    const auto gems = PlacerLevelGems(level, &side);
    const uint64_t seeds = level == 4 ? 1000 : 100;
    for (uint64_t seed = 0; seed < seeds; ++seed) {
      base::Random random(seed);
      auto placed = MatrixPlacer::InitLevel(side, gems, random);
      // Stops at the first failure and names the level and seed needed to repeat it.
      ASSERT_TRUE(placed) << "level " << level << " seed " << seed;
      ExpectSoundLayout(*placed, gems, side);
    }
  }
}

}  // namespace
}  // namespace MainGame

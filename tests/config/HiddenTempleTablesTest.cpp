#include "config/HiddenTempleTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace MainGame {
namespace {

TEST(HiddenTempleTablesTest, LevelsAreConsistentWithTheirGems) {
  HiddenGemDataConfig gems;
  HiddenTempleLevelDataConfig levels;
  EXPECT_EQ(gems.data().size(), 11u);
  EXPECT_EQ(levels.data().Keys(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  for (const auto& [id, level] : levels.data()) {
    SCOPED_TRACE(id);
    EXPECT_EQ(level.gemIds.size(), static_cast<size_t>(level.MatrixLength));
    EXPECT_EQ(level.positions.size(), level.gemIds.size());
    EXPECT_EQ(level.scale.size(), level.gemIds.size());
    EXPECT_EQ(level.passAnime, "");
    int cells = 0;
    for (int32_t gem : level.gemIds) {
      const HiddenGemDataConfigClass* row = gems.Get(gem);
      ASSERT_NE(row, nullptr);
      cells += row->size[0] * row->size[1];
    }
    EXPECT_LT(cells, level.MatrixLength * level.MatrixLength);
  }
  // The last level is the last key; the next id has no row.
  EXPECT_EQ(levels.data().at(levels.data().size() - 1).first, 4);
  EXPECT_FALSE(levels.Check(5));
}

TEST(HiddenTempleTablesTest, TellingRows) {
  HiddenGemDataConfig gems;
  HiddenTempleLevelDataConfig levels;
  EXPECT_EQ(*gems.Get(1), (HiddenGemDataConfigClass{1, {3, 1}, "hidden_3_1"}));
  EXPECT_EQ(*gems.Get(11), (HiddenGemDataConfigClass{11, {1, 5}, "hidden_1_5"}));

  // Level 0: gems 2, 1, 2, 3 on 4 x 4 cells: blocks of 2x1, 1x3, 2x1 and 2x2 cover 11 cells.
  const HiddenTempleLevelDataConfigClass& first = *levels.Get(0);
  EXPECT_EQ(first.gemIds, (std::vector<int32_t>{2, 1, 2, 3}));
  EXPECT_EQ(first.positions,
            (std::vector<std::vector<float>>{{-197, 0}, {0, 202}, {197, 0}, {0, 0}}));
  EXPECT_EQ(first.scale, (std::vector<float>{0.4f, 0.32f, 0.4f, 0.45f}));
  EXPECT_EQ(first.rewards, (std::vector<std::vector<int32_t>>{{48, 1}, {2, 1}, {1, 100}}));
  EXPECT_EQ(levels.Get(2)->MatrixLength, 6);
  EXPECT_EQ(levels.Get(2)->positions[1], (std::vector<float>{-94.6f, -144.4f}));
  // The last level pays tile skin 33 among its rewards.
  EXPECT_EQ(levels.Get(4)->rewards,
            (std::vector<std::vector<int32_t>>{{26, 33}, {38, 100}, {2, 2}, {1, 200}}));
}

}  // namespace
}  // namespace MainGame

// The word pass's level from the player's points, over the rows of the player's group.
#include "flow/game/WordPassLevel.h"

#include <gtest/gtest.h>

#include <vector>

#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace MainGame {
namespace {

LimitTimeActivityConfigClass ActivityRow(int32_t id, int32_t level, int32_t needValue) {
  LimitTimeActivityConfigClass row;
  row.id = id;
  row.level = level;
  row.needValue = needValue;
  return row;
}

TEST(WordPassLevelRule, PointsReachTheLevelBeforeTheFirstRowThatNeedsMore) {
  const std::vector<LimitTimeActivityConfigClass> rows{
      ActivityRow(100, 1, 0), ActivityRow(101, 2, 5), ActivityRow(102, 3, 12)};
  const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 3}, {99, 3}};
  for (const auto& [points, level] : cases)
    EXPECT_EQ(WordPassLevel::LevelFor(rows, points), level) << points;
  EXPECT_EQ(WordPassLevel::LevelFor({}, 7), 0);
}

class WordPassLevelTest : public testing::PlayerDataFixture {
 protected:
  WordPassLevelTest() { StartRegistry(); }
  WordPassLevel& pass = WordPassLevel::ResetInstance();
};

// The game's own table: the first group starts at level 1 with no points, and the rows are read
// once, so a group changed later does not change them.
TEST_F(WordPassLevelTest, TheGroupsRowsAreReadOnceAndTheLevelIsStoredWhenItChanges) {
  const std::vector<LimitTimeActivityConfigClass> rows = pass.TimeActivityConfig();
  ASSERT_GE(rows.size(), 2u);
  for (const auto& row : rows)
    EXPECT_EQ(row.id / 100, 1) << row.id;
  EXPECT_EQ(rows[0].needValue, 0);
  gameData().wordPassConfigGroup = 1;
  EXPECT_EQ(pass.TimeActivityConfig(), rows);

  pass.CalcWordPassLevel();
  EXPECT_EQ(gameData().wordPassLevel, 1);
  props().AddProp(PropEnum::WordPass, rows[1].needValue, false);
  pass.CalcWordPassLevel();
  EXPECT_EQ(gameData().wordPassLevel, rows[1].level);
}

}  // namespace
}  // namespace MainGame

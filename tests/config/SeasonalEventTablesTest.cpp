/*
 * Checks the tables behind the seasonal events: ids, thresholds and reward lists, partly by
 * walking the rows as a reader would. Rewards are lists of number pairs, and the first number of a
 * pair is a prop id, which lets the Christmas map be checked against PropDataConfig. Walks over
 * data() depend on table order, so moving rows can fail a test even when their contents stay the
 * same.
 */
#include "config/SeasonalEventTables.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/PropDataConfig.h"

namespace MainGame {
namespace {

using Pairs = std::vector<std::vector<int32_t>>;

// The word pass level that `points` reach in a group: the level of the first row of the group
// that needs more, minus one; the top level when no row does.
int32_t ReachedLevel(const LimitTimeActivityConfig& table, int32_t group, int32_t points) {
  int32_t last = 0;
  for (const auto& [id, row] : table.data()) {
    // Integer division picks the group: ids 200 to 224 give 2, which is group 1 plus one.
    if (id / 100 != group + 1) continue;
    // Stopping at the first dearer row relies on needValue rising within a group. The comparison
    // is strict, so points equal to needValue reach the level: in group 2, 25 points give level 2
    // and 24 give level 1.
    if (row.needValue > points) return row.level - 1;
    last = row.level;
  }
  // No row of the group needs more points, so this is its top level, or 0 for a group without
  // rows.
  return last;
}

TEST(SeasonalEventTablesTest, WordPassGroups) {
  LimitTimeActivityConfig table;
  ASSERT_EQ(table.data().size(), 75u);
  std::vector<int32_t> expectedIds;
  for (int32_t group : {100, 200, 300}) {
    // Levels count from 1 but ids from the round hundred, so level 17 of the first group has id
    // 116.
    for (int32_t level = 1; level <= 25; ++level)
      expectedIds.push_back(group + level - 1);
  }
  EXPECT_EQ(table.data().Keys(), expectedIds);
  for (int32_t id : {125, 199, 225, 299, 325})
    EXPECT_FALSE(table.Check(id));

  struct Case {
    int32_t group, points, level;
  };
  const Case cases[] = {{0, 0, 1},     {0, 5, 2},     {1, 5, 1},     {2, 24, 1},
                        {2, 25, 2},    {0, 537, 24},  {0, 538, 25},  {1, 1440, 25},
                        {2, 1439, 24}, {2, 1440, 25}, {2, 99999, 25}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReachedLevel(table, c.group, c.points), c.level)
        << "group " << c.group << ", " << c.points << " points";
  }
  // Level 17's ad reward depends on the group; the free rewards do not.
  EXPECT_EQ(table.Get(116)->adReward, (Pairs{{27, 20}}));
  EXPECT_EQ(table.Get(216)->adReward, (Pairs{{1, 100}}));
  EXPECT_EQ(table.Get(316)->adReward, (Pairs{{1, 100}}));
  EXPECT_EQ(table.Get(316)->reward, (Pairs{{40, 1}}));
  EXPECT_EQ(*table.Get(324), (LimitTimeActivityConfigClass{324, 25, 1440, {{1, 100}}, {{26, 32}}}));
  EXPECT_EQ(*table.Get(201), (LimitTimeActivityConfigClass{201, 2, 10, {{1, 10}}, {{21, 2}}}));
}

TEST(SeasonalEventTablesTest, ChristmasMapAndGiftLadder) {
  ChristmasAvatarDataConfig map;
  PropDataConfig props;
  EXPECT_EQ(map.data().Keys(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(map.Get(1)->reward, (Pairs{{1, 50}}));
  EXPECT_EQ(map.Get(11)->reward, (Pairs{{33, 1}}));
  // The map's avatars: levels whose first reward is a Christmas avatar item, in table order.
  std::vector<int32_t> avatarProps;
  for (const auto& [id, level] : map.data()) {
    // at() throws on an empty reward list, which fails the test instead of reading past the end.
    int32_t prop = level.reward.at(0).at(0);
    const PropDataConfigClass* row = props.Get(prop);
    if (row != nullptr && row->propType == static_cast<int32_t>(PropTypeEnum::Compound)) {
      avatarProps.push_back(prop);
    }
  }
  // Props 31 to 36 appear once each, in the order of the map's levels; 33 comes last because level
  // 11 gives it.
  EXPECT_EQ(avatarProps, (std::vector<int32_t>{32, 35, 31, 34, 36, 33}));

  ChristmasDataConfig ladder;
  ASSERT_EQ(ladder.data().size(), 15u);
  // Starting from 0 makes the first step need more than nothing, and equal neighbours fail as
  // well.
  int32_t previous = 0;
  for (const auto& [id, step] : ladder.data()) {
    EXPECT_GT(step.needNum, previous) << id;
    previous = step.needNum;
  }
  EXPECT_EQ(*ladder.Get(0), (ChristmasDataConfigClass{0, 5, {{1, 40}}}));
  EXPECT_EQ(*ladder.Get(14), (ChristmasDataConfigClass{14, 400, {{1, 300}}}));
  EXPECT_EQ(ladder.Get(8)->reward, (Pairs{{3, 2}}));
}

TEST(SeasonalEventTablesTest, GardenGradesAndThanksgivingLevels) {
  GardenRewardDataConfig garden;
  EXPECT_EQ(garden.data().Keys(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(*garden.Get(1),
            (GardenRewardDataConfigClass{1, {{20, 3}, {27, 5}, {1, 20}, {4, 1}}, 3}));
  EXPECT_EQ(garden.Get(2)->count, 5);
  EXPECT_EQ(*garden.Get(3),
            (GardenRewardDataConfigClass{3, {{37, 10}, {20, 8}, {19, 20}, {1, 40}, {2, 1}}, 7}));

  ThxLevelConfig thanksgiving;
  ASSERT_EQ(thanksgiving.data().size(), 17u);
  // Row 3 has different numbers, 3 and 4, before two equal reward lists, so the two halves of a
  // row are stored separately.
  EXPECT_EQ(*thanksgiving.Get(3), (ThxLevelConfigClass{3, 3, {{50, 41}}, 4, {{50, 41}}}));
  const Pairs five{{50, 46}, {3, 2}, {2, 2}, {1, 200}, {48, 1}};
  EXPECT_EQ(*thanksgiving.Get(16), (ThxLevelConfigClass{16, 6, five, 6, five}));
  EXPECT_EQ(thanksgiving.Get(17)->reward1, (Pairs{{1, 100}}));
}

}  // namespace
}  // namespace MainGame

/*
 * Checks the staged and the combined achievement tables against fixed expected rows and against
 * each other. Staged rows pair a list of targets with a list of rewards by position, and a second
 * table must repeat them in the same order. Combined achievements are grouped: a group lists item
 * ids, an item names a counter, a target and a reward frame, and the frame must exist in the prop
 * table. The last test follows that chain from end to end.
 */
#include "config/AchievementTables.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/PropDataConfig.h"

namespace MainGame {
namespace {

using Pairs = std::vector<std::vector<int32_t>>;

TEST(AchievementTablesTest, StagedAchievements) {
  AchieveDataConfig table;
  // Keys come in table order, not sorted, so 211 stands first.
  EXPECT_EQ(table.data().Keys(),
            (std::vector<int32_t>{211, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210}));
  for (const auto& [id, row] : table.data()) {
    SCOPED_TRACE(id);
    // The sign-in achievement 211 has a single stage, the others have six. Stage i pays rewards[i]
    // on reaching target[i], so the two lists must be equally long.
    EXPECT_EQ(row.target.size(), id == 211 ? 1u : 6u);
    EXPECT_EQ(row.rewards.size(), row.target.size());
  }
  const AchieveDataConfigClass& signIn = *table.Get(211);
  // A reward is a pair of prop id and count, here 200 of prop 1.
  EXPECT_EQ(signIn.rewards, (Pairs{{1, 200}}));
  EXPECT_EQ(signIn.jumpType, static_cast<int32_t>(TaskGotoType::FB));
  EXPECT_EQ(table.Get(200)->jumpType, 0);
  // The fifth stamp stage pays rubies, not coins.
  EXPECT_EQ(table.Get(207)->rewards[4], (std::vector<int32_t>{19, 800}));
  // Two props take turns from stage to stage, so the order of the pairs matters as much as the
  // amounts.
  EXPECT_EQ(table.Get(209)->rewards,
            (Pairs{{25, 20}, {1, 100}, {25, 30}, {1, 200}, {25, 40}, {1, 300}}));
  for (int32_t id : {202, 203, 205, 206})
    EXPECT_EQ(table.Get(id)->target, (std::vector<int32_t>{10, 30, 80, 200, 400, 1000}));
  for (int32_t id : {208, 209})
    EXPECT_EQ(table.Get(id)->target, (std::vector<int32_t>{1, 3, 5, 10, 20, 30}));
  EXPECT_EQ(table.Get(210)->jumpType, static_cast<int32_t>(TaskGotoType::Garden));
}

TEST(AchievementTablesTest, TheCheckListAndTheTwinHoldTheSameRows) {
  AchieveDataConfig table;
  AchieveConfig twin;
  std::vector<AchieveDataConfig::Dictionary> list = table.GetCheckList();
  // The sizes are asserted first because the loop below reads both tables by position.
  ASSERT_EQ(list.size(), 1u);
  ASSERT_EQ(list[0].size(), table.data().size());
  ASSERT_EQ(twin.data().size(), table.data().size());
  for (size_t i = 0; i < table.data().size(); ++i) {
    // Comparing by position covers key and row together, so rows that are equal but in another
    // order fail too.
    EXPECT_EQ(list[0].at(i), table.data().at(i));
    EXPECT_EQ(twin.data().at(i), table.data().at(i));
  }
}

TEST(AchievementTablesTest, CombinedAchievementsRewardFramesWithProps) {
  NewAchieveConfig groups;
  NewAchieveItemDataConfig items;
  PropDataConfig props;
  EXPECT_EQ(groups.data().Keys(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(groups.Get(3)->achieves, (std::vector<int32_t>{13, 14, 15, 16, 17, 18}));
  EXPECT_EQ(groups.Get(3)->desciption, "achievement_progress_des");
  EXPECT_EQ(groups.Get(4), nullptr);
  // Item ids end at 18, the last item of group 3; a missing id answers null.
  EXPECT_EQ(items.Get(19), nullptr);

  // One expected item in flat form. The real row wraps these values in lists of one, so case 17
  // becomes target {10000} and rewards {{2305, 2}}.
  struct Case {
    int32_t id;
    AchieveEnum counter;
    int32_t target;
    int32_t frame, count;
  };
  const Case cases[] = {
      {1, AchieveEnum::Login, 3, 2101, 1},          {6, AchieveEnum::Login, 365, 2106, 1},
      {7, AchieveEnum::PassLevel, 50, 2201, 1},     {12, AchieveEnum::PassLevel, 2000, 2206, 1},
      {13, AchieveEnum::EarnCoins, 500, 2301, 1},   {17, AchieveEnum::EarnCoins, 10000, 2305, 2},
      {18, AchieveEnum::EarnCoins, 20000, 2306, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(*items.Get(c.id),
              (NewAchieveItemDataConfigClass{
                  c.id, {static_cast<int32_t>(c.counter)}, {c.target}, {{c.frame, c.count}}}));
  }
  // Every group's items exist, and every frame they reward has a prop row with its picture.
  for (const auto& [groupId, group] : groups.data()) {
    for (int32_t itemId : group.achieves) {
      SCOPED_TRACE(itemId);
      const NewAchieveItemDataConfigClass* item = items.Get(itemId);
      // The item is read on the next line, so a missing one has to end the test here.
      ASSERT_NE(item, nullptr);
      const PropDataConfigClass* frame = props.Get(item->rewards.at(0).at(0));
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->propType, 0);
      EXPECT_FALSE(frame->iconName.empty());
      EXPECT_FALSE(frame->propName.empty());
    }
  }
}

}  // namespace
}  // namespace MainGame

/*
 * Checks the seven sign-in days and the fourteen flash event stages, both keyed from 0, by
 * sampling rewards and walking the stages in table order.
 */
#include "config/SignInAndFlashEventTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace MainGame {
namespace {

using Pairs = std::vector<std::vector<int32_t>>;

TEST(SignInAndFlashEventTablesTest, SignInDays) {
  DailySignInDataConfig days;
  EXPECT_EQ(days.data().Keys(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(days.Get(0)->dayReward1, (Pairs{{1, 30}}));
  EXPECT_EQ(days.Get(4)->dayReward1, (Pairs{{4, 1}, {3, 1}}));
  EXPECT_EQ(days.Get(6)->dayReward1, (Pairs{{1, 10}, {4, 1}, {3, 1}}));
  // Days do not wrap around: 7 is one past the last key and finds no row.
  EXPECT_EQ(days.Get(7), nullptr);
}

TEST(SignInAndFlashEventTablesTest, FlashStagesRise) {
  FlashEventDataConfig stages;
  ASSERT_EQ(stages.data().size(), 14u);
  int32_t expectedId = 0, lastTarget = 0;
  for (const auto& [id, stage] : stages.data()) {
    EXPECT_EQ(id, expectedId++);
    // Targets must rise strictly from above 0, so two stages with the same target fail.
    EXPECT_GT(stage.targetCount, lastTarget);
    lastTarget = stage.targetCount;
    EXPECT_EQ(stage.reward.size(), 1u);
  }
  EXPECT_EQ(stages.Get(0)->reward, (Pairs{{1, 50}}));
  EXPECT_EQ(stages.Get(6)->reward, (Pairs{{44, 1}}));
  EXPECT_EQ(stages.Get(13)->targetCount, 1040);
  EXPECT_EQ(stages.Get(13)->reward, (Pairs{{45, 1}}));
}

}  // namespace
}  // namespace MainGame

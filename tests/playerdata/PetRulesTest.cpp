// The pet's feeding cycle from the table row: the state from the start time, the
// falling finish price, the level from the copies and the rewards of one eating.
#include "playerdata/records/PetRules.h"

#include <gtest/gtest.h>

namespace MainGame {
namespace {

PetDataConfigClass PetRulesRow() {
  PetDataConfigClass row;
  row.petId = PetTypeEnum::Hamster;
  for (int32_t count : {1, 3, 6, 11, 21})
    row.levelConfig.push_back({{{1, 20}, {21, 2}}, {{1, 100}}, 2.0f, count});
  return row;
}

TEST(PetRules, StateFollowsTheStartTimeAndTheEatingTime) {
  const int64_t now = 1'800'000'000'000;
  const int32_t eat = 7200;
  EXPECT_EQ(PetRules::State(PetTypeEnum::None, now, now, eat), PetState::None);
  EXPECT_EQ(PetRules::State(PetTypeEnum::Hamster, 0, now, eat), PetState::NeedFeed);
  EXPECT_EQ(PetRules::State(PetTypeEnum::Hamster, now - 1000, now, eat), PetState::Feeding);
  EXPECT_EQ(PetRules::LeftSecs(now - 1000, now, eat), 7199);
  // Exactly eaten, and the finish-now mark (start 1): the rewards are ready.
  EXPECT_EQ(PetRules::State(PetTypeEnum::Hamster, now - 7'200'000, now, eat), PetState::FeedEnd);
  EXPECT_EQ(PetRules::State(PetTypeEnum::Hamster, 1, now, eat), PetState::FeedEnd);
}

TEST(PetRules, TheFinishPriceFallsWithTheTimeLeftAndNeverReachesNothing) {
  const PetDataConfigClass row = PetRulesRow();
  EXPECT_EQ(PetRules::EatSeconds(1, row), 7200);
  EXPECT_EQ(PetRules::CompleteCost(1, row, 7200), 100);
  EXPECT_EQ(PetRules::CompleteCost(1, row, 3600), 50);
  EXPECT_EQ(PetRules::CompleteCost(1, row, 10), 1);
  EXPECT_EQ(PetRules::CompleteCost(1, row, 0), 1);
}

TEST(PetRules, LevelFromCopiesAndRewardsOfThatLevel) {
  const PetDataConfigClass row = PetRulesRow();
  EXPECT_EQ(PetRules::Level(0, row), 0);
  EXPECT_EQ(PetRules::Level(1, row), 1);
  EXPECT_EQ(PetRules::Level(5, row), 2);
  EXPECT_EQ(PetRules::Level(21, row), 5);
  EXPECT_EQ(PetRules::EatSeconds(0, row), 999999);
  const std::vector<PropItem> rewards = PetRules::Rewards(1, row);
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[1].propEnum, PropEnum::Bee);
  EXPECT_EQ(rewards[1].count, 2);
  EXPECT_TRUE(PetRules::Rewards(0, row).empty());
}

}  // namespace
}  // namespace MainGame

/*
 * Checks the coin amounts RewardCoins returns by steering its inputs through the fixture: the
 * level and the remote table come from the flow host, the coin group from the game data. The tests
 * set those inputs and then call the static getters. The gift interval takes its level as an
 * argument, so its test runs without the fixture.
 */
#include "flow/shared/RewardCoins.h"

#include <gtest/gtest.h>

#include "tests/flow/shared/FlowFixture.h"

namespace MainGame {
namespace {

class RewardCoinsTest : public testing::FlowFixture {};

TEST_F(RewardCoinsTest, TheOldGroupEarnsByTheDefaultTable) {
  struct Case {
    int32_t level, coins;
  };
  // Levels stand on both sides of an edge: 14 still earns 25 and 15 earns 20, so a band stops just
  // before its end.
  for (const Case& c : {Case{1, 25}, Case{14, 25}, Case{15, 20}, Case{39, 20}, Case{40, 15},
                        Case{199, 10}, Case{499, 5}, Case{500, 5}, Case{9000, 5}}) {
    flow_->level = c.level;
    EXPECT_EQ(RewardCoins::GetCleanLevelCoins(), c.coins) << c.level;
  }
}

TEST_F(RewardCoinsTest, ARemoteTableThatFailsGivesTheMinimum) {
  flow_->level = 14;
  for (const char* table : {"", "[]", "not json", R"({"end":15})", R"([{"end":10,"coins":7}])"}) {
    flow_->remote["level_clean_coins_config"] = table;
    EXPECT_EQ(RewardCoins::GetCleanLevelCoins(), RewardCoins::m_MinReward) << table;
  }
  // Unsorted rows: the smallest end above the level; the first of equal ends.
  flow_->remote["level_clean_coins_config"] =
      R"([{"end":100,"coins":3},{"end":20,"coins":8},{"end":20,"coins":9},{"end":15,"coins":1}])";
  // At level 14 the row ending at 15 is the nearest above. At 15 it no longer counts, and the
  // first row ending at 20 gives 8.
  EXPECT_EQ(RewardCoins::GetCleanLevelCoins(), 1);
  flow_->level = 15;
  EXPECT_EQ(RewardCoins::GetCleanLevelCoins(), 8);
}

TEST_F(RewardCoinsTest, AmountsByCoinGroup) {
  struct Case {
    int32_t group, clean, ad;
  };
  flow_->level = 3;
  // The level stays at 3, so the differences come from the group alone.
  for (const Case& c :
       {Case{-1, 25, 100}, Case{0, 25, 100}, Case{1, 0, 25}, Case{2, 10, 50}, Case{3, 5, 100}}) {
    gameData().coinValueTestGroup = c.group;
    EXPECT_EQ(RewardCoins::GetCleanLevelCoins(), c.clean) << c.group;
    EXPECT_EQ(RewardCoins::GetAdRewardCoins(), c.ad) << c.group;
  }
  EXPECT_EQ(RewardCoins::GetBonusWordRewardCoins(), 50);
  EXPECT_EQ(RewardCoins::GetSurpriseCoins(), 200);
  EXPECT_EQ(RewardCoins::GetFirstShareRewardCoin(), 200);
  EXPECT_EQ(RewardCoins::GetLevelPassGiftCoins(), 25);
}

TEST(RewardCoinsGiftTest, GiftIntervals) {
  struct Case {
    int32_t level, interval;
  };
  for (const Case& c : {Case{1, 5}, Case{30, 5}, Case{31, 10}, Case{200, 10}, Case{201, 15},
                        Case{400, 15}, Case{401, 20}, Case{5000, 20}}) {
    EXPECT_EQ(RewardCoins::GetLevelPassGiftNeedLevel(c.level), c.interval) << c.level;
  }
}

}  // namespace
}  // namespace MainGame

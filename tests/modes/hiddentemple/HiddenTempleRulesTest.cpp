/*
 * Checks the temple's rules on the system and the record without opening a page: level progress,
 * pickaxe grants, the red dot and box rewards. Grant tests choose a test group, unlock the feature
 * with Activate and then ask for a reward, since a locked feature pays nothing. TESTLevel sets the
 * level count that picks the band, and Draws scripts the random value, which makes the amounts
 * exact. Results are read back from the inventory, the record and the captured analytics reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Random.h"
#include "flow/features/FunctionMgr.h"
#include "framework/architecture/PlayerArchitecture.h"
#include "modes/hiddentemple/HiddenTempleSystem.h"
#include "platform/Clock.h"
#include "playerdata/records/ForAnalyseData.h"
#include "playerdata/records/FunctionData.h"
#include "services/EventReportMgr.h"
#include "tests/modes/hiddentemple/TempleFixture.h"

namespace MainGame::testing {
namespace {

class RulesTest : public TempleFixture {};

TEST_F(RulesTest, ANewPlayerGetsLevelZeroWithFourGemsInAFourByFourGrid) {
  HiddenTempleSystem& temple = System();
  const auto* info = temple.levelInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->curLevel, 0);
  ASSERT_EQ(info->gemPos.size(), 4u);
  for (const auto& gem : info->gemPos)
    for (const auto& cell : gem.answerPos) {
      EXPECT_LT(cell.x, 4);
      EXPECT_LT(cell.y, 4);
    }
  // -1 asks about the player's current level: false here, true once five levels are passed.
  EXPECT_FALSE(temple.IsAllPass(-1));
}

TEST_F(RulesTest, LevelFiveIsFinalAndEmpty) {
  HiddenTempleSystem& temple = System();
  // Levels 0 to 4 are playable, so 5 is the first index that counts as finished.
  EXPECT_FALSE(temple.IsAllPass(4));
  EXPECT_TRUE(temple.IsAllPass(5));
  for (int i = 0; i < 5; ++i)
    temple.NextLevel();
  const auto* info = temple.levelInfo();
  EXPECT_EQ(info->curLevel, 5);
  EXPECT_TRUE(info->gemPos.empty());
  EXPECT_TRUE(info->unlockPos.empty());
  EXPECT_TRUE(temple.IsAllPass(-1));
  EXPECT_EQ(Count("knockblock_reward_unlock"), 5);
}

TEST_F(RulesTest, BandsFollowTheLevelsOfTheSevenDaysBeforeToday) {
  using B = HiddenTempleSystem::Band;
  // Cumulative days before today, and levels of today that never count.
  ForAnalyseData& days = registry_->GetAnalyseData();
  const base::DateTime today = base::DateTime::Today();
  int32_t realDays = 0;
  // The sums step over both band limits: 84 is A, 84 + 1 = 85 is B, 85 + 90 = 175 is still B and
  // 176 is C. Counting today's 30 would make the first sum 114 and give B. Leaving out the seventh
  // day back would make the last sum 86 and give B instead of C.
  days.AddUserDayPassLevel(84, today.AddDays(-1));
  days.AddUserDayPassLevel(30, today);
  EXPECT_EQ(HiddenTempleSystem::BandOf(days.Get7DaysPassLevelCount(realDays)), B::A);
  days.AddUserDayPassLevel(1, today.AddDays(-2));
  EXPECT_EQ(HiddenTempleSystem::BandOf(days.Get7DaysPassLevelCount(realDays)), B::B);
  days.AddUserDayPassLevel(90, today.AddDays(-7));
  EXPECT_EQ(HiddenTempleSystem::BandOf(days.Get7DaysPassLevelCount(realDays)), B::B);
  days.AddUserDayPassLevel(1, today.AddDays(-3));
  EXPECT_EQ(HiddenTempleSystem::BandOf(days.Get7DaysPassLevelCount(realDays)), B::C);
  // The band draws with "<=" at both thresholds.
  EXPECT_EQ(HiddenTempleSystem::ClearGrant(B::A, 0.3f), 1);
  EXPECT_EQ(HiddenTempleSystem::ClearGrant(B::A, 0.31f), 2);
  EXPECT_EQ(HiddenTempleSystem::ClearGrant(B::A, 0.7f), 2);
  EXPECT_EQ(HiddenTempleSystem::ClearGrant(B::A, 0.71f), 3);
  // Band B has one threshold, at 0.5, and band C grants 1 even for a draw as high as 0.99.
  EXPECT_EQ(HiddenTempleSystem::ClearGrant(B::B, 0.5f), 1);
  EXPECT_EQ(HiddenTempleSystem::ClearGrant(B::B, 0.51f), 2);
  EXPECT_EQ(HiddenTempleSystem::ClearGrant(B::C, 0.99f), 1);
}

TEST_F(RulesTest, GroupThreeGrantsByBandPerClearAndPerAd) {
  gameData().ou_hiddentempleTestGroup = 3;
  Activate();
  HiddenTempleSystem& temple = System();
  struct Case {
    int32_t levels;
    float r;
    int32_t clear;
    int32_t ad;
  };
  // The level count picks the band and the draw of 0.8 the grant. 84 is band A, where 0.8 > 0.7
  // gives 3; 85 is band B, where 0.8 > 0.5 gives 2; 176 is band C, which gives 1. The ad amount
  // depends on the band alone.
  for (const Case& c : {Case{84, 0.8f, 3, 6}, Case{85, 0.8f, 2, 4}, Case{176, 0.8f, 1, 3}}) {
    temple.TESTLevel = c.levels;
    Draws({c.r});
    // Read anew in each round because the grants add up: 0, then 3, then 5.
    const int32_t before = props().GetPropCount(PropEnum::Pickaxes);
    temple.TryGetPassLevelReward();
    EXPECT_EQ(temple.rewardCount, c.clear) << c.levels;
    EXPECT_EQ(props().GetPropCount(PropEnum::Pickaxes), before + c.clear);
    EXPECT_EQ(temple.GetAdRewardCount(), c.ad) << c.levels;
  }
  // One report per clear, not per pickaxe: three reports for six pickaxes.
  EXPECT_EQ(Count("knockblock_collect_pickaxes"), 3);
}

TEST_F(RulesTest, GroupTwoGivesOnePerClearAndThreePerAd) {
  gameData().ou_hiddentempleTestGroup = 2;
  Activate();
  HiddenTempleSystem& temple = System();
  temple.TESTLevel = 300;
  temple.TryGetPassLevelReward();
  temple.TryGetPassLevelReward();
  // rewardCount keeps the last clear only; both grants are in the inventory.
  EXPECT_EQ(temple.rewardCount, 1);
  EXPECT_EQ(props().GetPropCount(PropEnum::Pickaxes), 2);
  EXPECT_EQ(temple.GetAdRewardCount(), 3);
  // GetAdRewardCount just tells the amount, while GetAdReward also pays it. The final 2 + 3 = 5
  // shows that the first call added nothing.
  EXPECT_EQ(temple.GetAdReward(), 3);
  EXPECT_EQ(props().GetPropCount(PropEnum::Pickaxes), 5);
}

TEST_F(RulesTest, OnlyTheSecondGroupGrantsByBandButNoAds) {
  gameData().ou_hiddentempleTestGroup = -1;
  gameData().ou_hiddentempleTestGroup1 = 3;
  Activate();
  HiddenTempleSystem& temple = System();
  // The band comes from the second group here: B with a draw of 0.9 gives 2 per clear. Ads stay at
  // 0 without the first group, so the inventory ends at 2.
  temple.TESTLevel = 100;  // band B
  Draws({0.9f});
  temple.TryGetPassLevelReward();
  EXPECT_EQ(temple.rewardCount, 2);
  EXPECT_EQ(temple.GetAdRewardCount(), 0);
  EXPECT_EQ(temple.GetAdReward(), 0);
  EXPECT_EQ(props().GetPropCount(PropEnum::Pickaxes), 2);
}

TEST_F(RulesTest, NothingIsGrantedWhileTheFeatureIsOffOrFinished) {
  gameData().ou_hiddentempleTestGroup = 2;
  HiddenTempleSystem& temple = System();
  temple.TryGetPassLevelReward();  // not unlocked
  EXPECT_EQ(props().GetPropCount(PropEnum::Pickaxes), 0);
  // Unlocked before the second attempt, so that the refusal there comes from the finished levels
  // and not from the lock.
  Activate();
  for (int i = 0; i < 5; ++i)
    temple.NextLevel();
  temple.TryGetPassLevelReward();  // every level passed
  EXPECT_EQ(props().GetPropCount(PropEnum::Pickaxes), 0);
  EXPECT_EQ(Count("knockblock_collect_pickaxes"), 0);
}

TEST_F(RulesTest, TheRedDotFollowsWaitingBoxesThenPickaxesAndTheFreeClaim) {
  HiddenTempleSystem& temple = System();
  HiddenTempleData& record = Record();
  // Levels 0 and 1 passed, no box opened: on whatever the pickaxes.
  temple.NextLevel();
  temple.NextLevel();
  // Rules out the free claim as a reason for the dot. With no pickaxes either, the waiting boxes
  // alone must light it.
  record.adCount = 3;
  EXPECT_TRUE(temple.IsRedPoint());
  record.ClaimBox(0);
  EXPECT_TRUE(temple.IsRedPoint());
  record.ClaimBox(1);
  // Every box claimed, no pickaxe, the free claim taken: off.
  record.adCount = 1;
  EXPECT_FALSE(temple.IsRedPoint());
  // The next day gives the free claim back.
  record.RefreshDataByDay();
  EXPECT_TRUE(temple.IsRedPoint());
  // Takes the free claim again, so that the single pickaxe is the one remaining reason for the
  // dot.
  record.adCount = 1;
  props().AddProp(PropEnum::Pickaxes, 1, false);
  EXPECT_TRUE(temple.IsRedPoint());
}

TEST_F(RulesTest, ClaimingABoxTwiceChangesNothing) {
  HiddenTempleData& record = Record();
  record.ClaimBox(0);
  // Clears the mark left by the first claim; otherwise isDirty could not show whether the second
  // claim changed something.
  record.ResetDataDirty();
  record.ClaimBox(0);
  EXPECT_FALSE(record.isDirty());
  EXPECT_EQ(record.claimBoxId, std::vector<int32_t>{0});
}

TEST_F(RulesTest, TheLastBoxGrantsTheEventSkinOnce) {
  HiddenTempleSystem& temple = System();
  const auto items = temple.ClaimReward(4);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].propEnum, PropEnum::BlockSkin);
  // For a block skin, count carries the skin's id and not an amount. The same 33 must turn up in
  // the list of skins the player got.
  EXPECT_EQ(items[0].count, 33);
  EXPECT_EQ(props().GetPropCount(PropEnum::Coin), 200);
  EXPECT_EQ(props().GetPropCount(PropEnum::Tip), 2);
  const auto& skins = gameData().gotActivityBlockSkins;
  EXPECT_NE(std::find(skins.begin(), skins.end(), 33), skins.end());
  EXPECT_EQ(Count("knockblock_block_theme_claim"), 1);
  EXPECT_EQ(Count("knockblock_reward_collect"), 1);
}

}  // namespace
}  // namespace MainGame::testing

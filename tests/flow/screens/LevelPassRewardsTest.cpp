#include "flow/screens/LevelPassRewards.h"

#include <gtest/gtest.h>

namespace MainGame {
namespace {

std::vector<PropItem> Rewards(std::optional<LevelPassRewards::Dialog> dialog) {
  return dialog ? dialog->rewards : std::vector<PropItem>{};
}

TEST(LevelPassRewardsTest, TheGiftBarOfTheWonLevel) {
  struct Case {
    int32_t level;
    const char* fraction;
    bool full, gift;
  };
  for (const Case& c : {Case{1, "(1/5)", false, false}, Case{30, "(5/5)", true, true},
                        Case{31, "(1/10)", false, false}, Case{200, "(10/10)", true, true},
                        Case{400, "(10/15)", false, false}, Case{401, "(1/20)", false, false},
                        Case{420, "(20/20)", true, true}}) {
    const LevelPassRewards rewards(c.level, c.level + 1);  // the newest level
    EXPECT_EQ(rewards.giftBar().Fraction(), c.fraction) << c.level;
    EXPECT_EQ(rewards.giftBar().complete(), c.full) << c.level;
    EXPECT_EQ(rewards.IsGiftDue(), c.gift) << c.level;
  }
  EXPECT_FLOAT_EQ(LevelPassRewards(400, 401).giftBar().amount, 10.0f / 15.0f);
}

TEST(LevelPassRewardsTest, AGiftLevelPaysTwentyFiveCoins) {
  LevelPassRewards rewards(30, 31);
  rewards.Decide(false, 0, false);
  EXPECT_EQ(Rewards(rewards.NextRewardDialog()), (std::vector<PropItem>{{PropEnum::Coin, 25}}));
  EXPECT_EQ(rewards.NextRewardDialog(), std::nullopt);
}

TEST(LevelPassRewardsTest, AReplayedGiftLevelPaysNothingAndShowsNoThemeBar) {
  LevelPassRewards rewards(30, 50);
  EXPECT_FALSE(rewards.IsGiftDue());
  EXPECT_EQ(rewards.giftBar().Fraction(), "(5/5)");  // the bar still shows full
  EXPECT_FALSE(LevelPassRewards::ThemeBarApplies(30, 50, 400));
  EXPECT_TRUE(LevelPassRewards::ThemeBarApplies(49, 50, 400));    // the level before the newest
  EXPECT_FALSE(LevelPassRewards::ThemeBarApplies(60, 400, 400));  // every theme reached
  rewards.Decide(false, 0, false);
  EXPECT_EQ(rewards.NextRewardDialog(), std::nullopt);
}

TEST(LevelPassRewardsTest, TheThemeBar) {
  // The next theme unlocks at 40, ten levels after the one before it.
  const LevelPassRewards::Bar bar = LevelPassRewards::ThemeBar(35, 40, 10);
  EXPECT_EQ(bar.Fraction(), "(6/10)");
  EXPECT_TRUE(LevelPassRewards::ThemeBar(39, 40, 10).complete());
  EXPECT_TRUE(LevelPassRewards::IsThemeReached(39, 40));
  EXPECT_FALSE(LevelPassRewards::IsThemeReached(38, 40));
  EXPECT_TRUE(LevelPassRewards::ThemeBar(39, 40, 0).complete());  // no division by zero
}

TEST(LevelPassRewardsTest, TheDialogOrder) {
  // A gift level with a full bee meter: one dialog, coins then the bee, no wait.
  LevelPassRewards gift(30, 31);
  gift.Decide(true, 5, true);
  auto first = gift.NextRewardDialog();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->rewards, (std::vector<PropItem>{{PropEnum::Coin, 25}, {PropEnum::Bee, 1}}));
  EXPECT_EQ(first->delay, 0);
  // Then the five bees; the theme has no dialog of its own.
  EXPECT_TRUE(gift.m_ThemeReward);
  auto second = gift.NextRewardDialog();
  EXPECT_EQ(Rewards(second), (std::vector<PropItem>{{PropEnum::Bee, 5}}));
  EXPECT_FLOAT_EQ(gift.returnHomeDelay(), 0.6f);
  EXPECT_FALSE(gift.m_ThemeReward);
  EXPECT_EQ(gift.NextRewardDialog(), std::nullopt);
  EXPECT_EQ(gift.returnHomeDelay(), 0);

  // A level that only reaches a theme: no dialog at all.
  LevelPassRewards theme(39, 40);
  theme.Decide(true, 2, false);
  EXPECT_EQ(theme.NextRewardDialog(), std::nullopt);
  EXPECT_FALSE(theme.m_ThemeReward);

  // The bee alone waits 0.6 s.
  LevelPassRewards bee(12, 13);
  bee.Decide(false, 5, false);
  auto dialog = bee.NextRewardDialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->rewards, (std::vector<PropItem>{{PropEnum::Bee, 1}}));
  EXPECT_FLOAT_EQ(dialog->delay, 0.6f);
}

}  // namespace
}  // namespace MainGame

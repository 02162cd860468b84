/*
 * Works out the numbers behind the gift and theme bars and hands out the earned rewards one dialog
 * at a time. The constructor derives the gift bar from the finished level, Decide sets the reward
 * flags, and each NextRewardDialog call then clears the flags it has used until it returns
 * nothing. Decide must come first, as the flags drive that sequence.
 */
#include "flow/screens/LevelPassRewards.h"

#include <algorithm>

#include "flow/shared/RewardCoins.h"

namespace MainGame {
namespace {

LevelPassRewards::Bar MakeBar(int32_t done, int32_t need) {
  LevelPassRewards::Bar bar;
  bar.done = done;
  bar.need = need;
  // An interval of 0 or less would divide by zero; such a bar is simply full.
  bar.amount =
      need > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f;
  return bar;
}

}  // namespace

std::string LevelPassRewards::Bar::Fraction() const {
  return "(" + std::to_string(done) + "/" + std::to_string(need) + ")";
}

LevelPassRewards::LevelPassRewards(int32_t finishLevel, int32_t unlockLevel)
    : m_FinishLevelNum(finishLevel),
      m_UnlockLevel(unlockLevel),
      m_GiftNeedLevel(RewardCoins::GetLevelPassGiftNeedLevel(finishLevel)) {
  // An interval of 0 counts the level itself, -1 counts nothing.
  if (m_GiftNeedLevel == 0) {
    m_GiftRemainder = finishLevel;
  } else if (m_GiftNeedLevel == -1) {
    m_GiftRemainder = 0;
  } else {
    // With an interval of 5, level 12 leaves 2 and shows 2/5; level 10 leaves 0, which the line
    // below turns into a full 5/5.
    m_GiftRemainder = finishLevel % m_GiftNeedLevel;
  }
  m_GiftBar = MakeBar(m_GiftRemainder == 0 ? m_GiftNeedLevel : m_GiftRemainder, m_GiftNeedLevel);
}

bool LevelPassRewards::IsGiftDue() const {
  // The second test keeps replays from paying again: with unlock level 11, winning level 10
  // counts, but winning level 5 does not.
  return m_GiftRemainder == 0 && m_FinishLevelNum >= m_UnlockLevel - 1;
}

bool LevelPassRewards::ThemeBarApplies(int32_t finishLevel, int32_t unlockLevel,
                                       int32_t lastThemeUnlockLevel) {
  return unlockLevel < lastThemeUnlockLevel && finishLevel >= unlockLevel - 1;
}

LevelPassRewards::Bar LevelPassRewards::ThemeBar(int32_t finishLevel, int32_t themeUnlock,
                                                 int32_t need) {
  // For a theme unlocking at 20 with need 5, level 17 gives 3/5 and level 19 gives 5/5.
  return MakeBar(finishLevel + need - themeUnlock + 1, need);
}

void LevelPassRewards::Decide(bool themeReward, int32_t beeProgress, bool newBeeReward) {
  m_CoinReward = IsGiftDue();
  m_ThemeReward = themeReward;
  m_BeeReward = beeProgress > 4;
  m_NewBeeReward = newBeeReward;
}

// With coin, bee and new-bee flags set, the first call returns coins plus one bee, the second five
// bees, the third nothing.
std::optional<LevelPassRewards::Dialog> LevelPassRewards::NextRewardDialog() {
  Dialog dialog;
  if (m_CoinReward) {
    m_CoinReward = false;
    dialog.rewards.emplace_back(PropEnum::Coin, RewardCoins::GetLevelPassGiftCoins());
    if (m_BeeReward) {
      m_BeeReward = false;
      dialog.rewards.emplace_back(PropEnum::Bee, 1);
    }
    dialog.delay = 0;
  } else if (m_BeeReward) {
    m_BeeReward = false;
    dialog.rewards.emplace_back(PropEnum::Bee, 1);
    dialog.delay = 0.6f;
  } else {
    m_ThemeReward = false;
    if (!m_NewBeeReward) {
      m_ReturnHomePageDelayTime = 0;
      return std::nullopt;
    }
    m_NewBeeReward = false;
    dialog.rewards.emplace_back(PropEnum::Bee, 5);
    dialog.delay = 0.6f;
  }
  m_ReturnHomePageDelayTime = dialog.delay;
  return dialog;
}

}  // namespace MainGame

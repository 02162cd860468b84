#pragma once
// What the level-complete screen hands out after a main level, without the screen: the two
// progress bars (the level gift every few levels, the next theme) and the order of the reward
// dialogs. The screen fills its bars from these numbers, opens the common reward dialog with
// each list that NextRewardDialog gives, and calls it again when that dialog closes.
//
//   LevelPassRewards rewards(finishLevel, levelRecord.unlockLevel);
//   label.text = Localise("level_reward_text") + rewards.giftBar().Fraction();   // "(5/5)"
//   rewards.Decide(themeReached, gameData.propsBeeProgress, GameUtility::CheckShowBeeReward());
//   while (auto dialog = rewards.NextRewardDialog()) ...   // one per dialog close
//
// A gift comes every RewardCoins::GetLevelPassGiftNeedLevel(level) levels, on the levels that
// are multiples of it, and only for the newest level (not a replayed earlier one). Main thread
// only; no state beyond one opening.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "playerdata/PropItem.h"

namespace MainGame {

class LevelPassRewards {
 public:
  // One bar: `done` of `need` steps, `amount` the fill from 0 to 1.
  struct Bar {
    int32_t done = 0;
    int32_t need = 0;
    float amount = 0;
    // "(done/need)", the end of the bar's label.
    std::string Fraction() const;
    bool complete() const { return amount >= 1.0f; }
  };
  // One reward dialog: the rewards, and the wait before a later return home (seconds).
  struct Dialog {
    std::vector<PropItem> rewards;
    float delay = 0;
  };

  // `unlockLevel` is the furthest level reached (the level record's).
  LevelPassRewards(int32_t finishLevel, int32_t unlockLevel);

  int32_t finishLevel() const { return m_FinishLevelNum; }
  // RewardCoins::GetLevelPassGiftNeedLevel of the won level.
  int32_t giftNeedLevel() const { return m_GiftNeedLevel; }
  // The gift bar: full on a gift level, else the levels since the last gift.
  const Bar& giftBar() const { return m_GiftBar; }
  // The gift is due: a gift level that is the newest level, not a replay.
  bool IsGiftDue() const;

  // The theme bar applies while a theme is still to unlock (the furthest level is below the
  // last theme's unlock level) and the won level is the newest or the one before it.
  static bool ThemeBarApplies(int32_t finishLevel, int32_t unlockLevel,
                              int32_t lastThemeUnlockLevel);
  // The bar toward the next theme (unlock level `themeUnlock`, `need` levels after the theme
  // before it): k = finishLevel + need - themeUnlock + 1 of need.
  static Bar ThemeBar(int32_t finishLevel, int32_t themeUnlock, int32_t need);
  // The won level reaches the next theme.
  static bool IsThemeReached(int32_t finishLevel, int32_t themeUnlock) {
    return themeUnlock == finishLevel + 1;
  }

  // The rewards of this opening: the gift (IsGiftDue), the theme, one bee when the bee bonus
  // meter is full (above 4), the one-time five bees.
  void Decide(bool themeReward, int32_t beeProgress, bool newBeeReward);
  // The next reward dialog, clearing the rewards it hands out (the theme has no dialog of its
  // own): the gift with the bee when both are due (no wait); the bee (0.6 s); the five bees
  // (0.6 s); none once nothing is left.
  std::optional<Dialog> NextRewardDialog();
  // The wait before the automatic return home: that of the last dialog, 0 once none opened.
  float returnHomeDelay() const { return m_ReturnHomePageDelayTime; }

  bool m_CoinReward = false;
  bool m_ThemeReward = false;
  bool m_BeeReward = false;
  bool m_NewBeeReward = false;

 private:
  int32_t m_FinishLevelNum;
  int32_t m_UnlockLevel;
  int32_t m_GiftNeedLevel;
  int32_t m_GiftRemainder;  // the won level modulo the interval, before a 0 becomes full
  Bar m_GiftBar;
  float m_ReturnHomePageDelayTime = 0;
};

}  // namespace MainGame

#pragma once
// The special topics' card rules without a screen: where a card starts, what its progress says
// and what a tap does, for both topic lists and the pass popup.
//
//   TopicRules::Card card = TopicRules::NewCard(config, record);
//   card.level      the level a tap starts: the record's next level, 1 without one, at most
//                   levelNums + 1 on the new list (levelNums on the older one, OldCardLevel)
//   card.progress   "{0}/{1}" with level - 1 and levelNums
//   switch (TopicRules::Tap(config, record, coins)) { ... }
//
// A record of null (a language without topics) reads as nothing unlocked, finished or started.
#include <cstdint>
#include <string>

#include "flow/levels/FixBoardNetData.h"

namespace MainGame {

class ThemeSaveData;

class TopicRules {
 public:
  // What a tap on a card does.
  enum class TapAction : int32_t {
    Nothing = 0,      // a finished topic
    Play = 1,         // unlocked: TryStartThemeLevel(id, level)
    UnlockFree = 2,   // locked and needCoin <= 0
    UnlockPaid = 3,   // locked, enough coins: spend needCoin, unlock
    TooFewCoins = 4,  // locked, short of coins: "insufficient_coin", stays locked
  };

  struct Card {
    bool unlocked = false;
    bool finished = false;
    int32_t level = 1;
    std::string progress;  // "{0}/{1}"
  };

  // The record's next level of the topic, 1 when it has none.
  static int32_t StoredLevel(const ThemeSaveData* record, int32_t topicId);
  static Card NewCard(const LevelThemeConfig& config, const ThemeSaveData* record);
  // The older list's card level (at most levelNums) and its "({0}/{1})" text.
  static int32_t OldCardLevel(const LevelThemeConfig& config, const ThemeSaveData* record);
  static std::string OldCardProgress(const LevelThemeConfig& config, const ThemeSaveData* record);
  static TapAction Tap(const LevelThemeConfig& config, const ThemeSaveData* record, int32_t coins);
  // The new list's bar: finished topics F of N rows, fill F / N (0 without rows), "F/N".
  static float BarFill(int32_t finished, int32_t rows);
  static std::string BarText(int32_t finished, int32_t rows);
  // The pass popup: `won` of `total` levels done; the bar grows from (won - 1) / S (not below 0)
  // to won / S; 0 for both without levels.
  static float PassFrom(int32_t won, int32_t total);
  static float PassTo(int32_t won, int32_t total);
};

}  // namespace MainGame

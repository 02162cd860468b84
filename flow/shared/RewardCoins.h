#pragma once
// How many coins each coin reward is worth, by the player's coin-value test group
// (GameData.coinValueTestGroup: at or below 0 the old amounts, 1 and 2 the test variants).
// Callers ask at the moment they pay; nothing is kept.
//
//   int coins = RewardCoins::GetCleanLevelCoins();   // 0 for group 1: nothing to show
//
// The old group's level-clear amounts come from the remote configuration key
// "level_clean_coins_config" (FlowHost::RemoteConfigValue; its built-in default when there is no
// remote configuration): a JSON list of rows {"end", "coins"}, where levels below `end` earn
// `coins`. Every failure of that table (no value, empty text, text that does not read, no row
// for the level) gives the minimum of 5 coins and shows the player nothing. Main thread only.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace MainGame {

class RewardCoins {
 public:
  // The level-clear amount when no other rule gives one.
  static constexpr int32_t m_MinReward = 5;

  // One row of the level-clear coin table.
  struct LevelCoinsConfig {
    int32_t end = 0;    // levels below this one ...
    int32_t coins = 0;  // ... earn this many coins

    static void DescribeJson(base::JsonFields<LevelCoinsConfig>& f) {
      f.Field("end", &LevelCoinsConfig::end);
      f.Field("coins", &LevelCoinsConfig::coins);
    }
  };

  // Clearing the current level: the old group by the coin table, group 1 nothing, group 2 10,
  // any other group the minimum.
  static int32_t GetCleanLevelCoins();
  // The coins of the table row with the smallest `end` above `level` (the first of equal ends);
  // the minimum without such a row or when the text does not read. Rows need not be sorted.
  static int32_t CoinsFromTable(std::string_view json, int32_t level);
  // One level gift every this many levels: 5 up to level 30, 10 up to 200, 15 up to 400, 20
  // above.
  static int32_t GetLevelPassGiftNeedLevel(int32_t level);
  static constexpr int32_t GetLevelPassGiftCoins() { return 25; }
  // One rewarded ad: 100 in the old group, 25 in group 1, 50 in group 2, 100 otherwise.
  static int32_t GetAdRewardCoins();
  static constexpr int32_t GetBonusWordRewardCoins() { return 50; }
  static constexpr int32_t GetSurpriseCoins() { return 200; }
  static constexpr int32_t GetFirstShareRewardCoin() { return 200; }
};

}  // namespace MainGame

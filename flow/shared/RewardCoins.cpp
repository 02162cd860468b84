/*
 * Picks coin amounts by asking the test-group predicates on each call, so a changed group counts
 * at the next payment. Only the old group's level-clear amount needs more: the remote table's text
 * and the current level go to CoinsFromTable.
 */
#include "flow/shared/RewardCoins.h"

#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/OutsideServices.h"
#include "framework/storage/JsonHelper.h"

namespace MainGame {

int32_t RewardCoins::GetCleanLevelCoins() {
  if (GameUtility::IsOldCoinGroup()) {
    const std::string table =
        RemoteConfigHost::Current().RemoteConfigValue("level_clean_coins_config");
    if (table.empty()) return m_MinReward;
    return CoinsFromTable(table, FlowHost::Current().CurrentLevelNum());
  }
  if (GameUtility::IsCoinTestGroup1()) return 0;
  if (GameUtility::IsCoinTestGroup2()) return 10;
  return m_MinReward;
}

int32_t RewardCoins::CoinsFromTable(std::string_view json, int32_t level) {
  std::optional<std::vector<LevelCoinsConfig>> rows =
      TesselFramework::JsonHelper::ToObject<std::vector<LevelCoinsConfig>>(json);
  if (!rows) return m_MinReward;
  const LevelCoinsConfig* best = nullptr;
  for (const LevelCoinsConfig& row : *rows) {
    // The comparison is strict, so a row does not cover its own `end`. With ends 15, 40 and 100,
    // level 14 takes row 15, level 15 takes row 40, and level 100 finds no row.
    if (row.end > level && (!best || row.end < best->end)) best = &row;
  }
  return best ? best->coins : m_MinReward;
}

int32_t RewardCoins::GetLevelPassGiftNeedLevel(int32_t level) {
  if (level <= 30) return 5;
  if (level <= 200) return 10;
  if (level <= 400) return 15;
  return 20;
}

int32_t RewardCoins::GetAdRewardCoins() {
  if (GameUtility::IsOldCoinGroup()) return 100;
  if (GameUtility::IsCoinTestGroup1()) return 25;
  if (GameUtility::IsCoinTestGroup2()) return 50;
  return 100;
}

}  // namespace MainGame

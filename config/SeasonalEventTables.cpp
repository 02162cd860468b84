/*
 * Builds five event tables from row lists included at compile time, each keyed by the first field
 * of its row. Four hand their rows straight to MakeDictionary. The word pass is held more
 * compactly, one entry per level covering all groups, and is expanded here into one row per group
 * and level before it is keyed.
 */
#include "config/SeasonalEventTables.h"

#include "config/PropEnum.h"

namespace MainGame {
namespace {

// One word pass level as the row file gives it, for all three groups at once.
struct WordPassLevel {
  int32_t level = 0;
  // Needs at least kWordPassGroups entries, since at(group) throws std::out_of_range on a shorter
  // list.
  std::vector<int32_t> needValues;  // by group
  std::vector<std::vector<int32_t>> reward;
  std::vector<std::vector<int32_t>> adReward;
  std::vector<std::vector<int32_t>> group0AdReward;  // empty: group 0 takes adReward too
};

constexpr int32_t kWordPassGroups = 3;

}  // namespace

ChristmasAvatarDataConfig::Dictionary ChristmasAvatarDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/ChristmasAvatarDataConfig.inc"
      },
      &ChristmasAvatarDataConfigClass::id);
}

ChristmasDataConfig::Dictionary ChristmasDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/ChristmasDataConfig.inc"
      },
      &ChristmasDataConfigClass::id);
}

LimitTimeActivityConfig::Dictionary LimitTimeActivityConfig::GetData() {
  const std::vector<WordPassLevel> levels{
#include "config/generated/WordPassLevels.inc"
  };
  std::vector<LimitTimeActivityConfigClass> rows;
  for (int32_t group = 0; group < kWordPassGroups; ++group) {
    for (const WordPassLevel& level : levels) {
      bool ownAdReward = group == 0 && !level.group0AdReward.empty();
      // The values fill LimitTimeActivityConfigClass in field order, so reordering its fields
      // changes what lands where. Group 1, level 25 gives 100 * 2 + 25 - 1 = 224; a level above
      // 100 would run into the next group's ids.
      rows.push_back({100 * (group + 1) + level.level - 1, level.level, level.needValues.at(group),
                      level.reward, ownAdReward ? level.group0AdReward : level.adReward});
    }
  }
  return MakeDictionary(std::move(rows), &LimitTimeActivityConfigClass::id);
}

GardenRewardDataConfig::Dictionary GardenRewardDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/GardenRewardDataConfig.inc"
      },
      &GardenRewardDataConfigClass::level);
}

ThxLevelConfig::Dictionary ThxLevelConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/ThxLevelConfig.inc"
      },
      &ThxLevelConfigClass::level);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::ChristmasAvatarDataConfigClass);
BASE_JSON_INSTANTIATE(MainGame::ChristmasDataConfigClass);
BASE_JSON_INSTANTIATE(MainGame::LimitTimeActivityConfigClass);
BASE_JSON_INSTANTIATE(MainGame::GardenRewardDataConfigClass);
BASE_JSON_INSTANTIATE(MainGame::ThxLevelConfigClass);

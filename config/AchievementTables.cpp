/*
 * Builds the four achievement dictionaries, keyed by row id, from row lists included at compile
 * time.
 */
#include "config/AchievementTables.h"

#include "config/PropEnum.h"

namespace MainGame {
namespace {

// Shared by AchieveDataConfig and AchieveConfig, so the two tables cannot drift apart.
std::vector<AchieveDataConfigClass> StagedAchievements() {
  return {
#include "config/generated/AchieveDataConfig.inc"
  };
}

}  // namespace

AchieveDataConfig::Dictionary AchieveDataConfig::GetData() {
  return MakeDictionary(StagedAchievements(), &AchieveDataConfigClass::id);
}

AchieveConfig::Dictionary AchieveConfig::GetData() {
  return MakeDictionary(StagedAchievements(), &AchieveConfigClass::id);
}

NewAchieveConfig::Dictionary NewAchieveConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/NewAchieveConfig.inc"
      },
      &NewAchieveConfigClass::id);
}

NewAchieveItemDataConfig::Dictionary NewAchieveItemDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/NewAchieveItemDataConfig.inc"
      },
      &NewAchieveItemDataConfigClass::id);
}

}  // namespace MainGame

// This line serves AchieveConfig too, because AchieveConfigClass is an alias of this type; a line
// of its own would instantiate the same type twice.
BASE_JSON_INSTANTIATE(MainGame::AchieveDataConfigClass);
BASE_JSON_INSTANTIATE(MainGame::NewAchieveConfigClass);
BASE_JSON_INSTANTIATE(MainGame::NewAchieveItemDataConfigClass);

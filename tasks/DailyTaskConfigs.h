#pragma once
// The configurations the daily task manager loads: the star task rows of the built-in resource
// "GameConfig/daily_task_star_config_pet" (a JSON array of objects with these field names), the
// classic task rows (nothing in the game supplies them: the star tasks are the variant in use),
// and the game events and jump targets the tasks name.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "config/AchievementTables.h"
#include "playerdata/PropItem.h"

namespace MainGame {

// The game events tasks count.
enum class CompleteTaskType : int32_t {
  None = 0,
  PassLv = 1,
  PassLevelWithError = 2,  // never sent
  GetGrade = 3,            // `continues` is the combo count
  UseBooster = 4,
  Login = 5,
  PassDailyChallenge = 6,
  WatchRewardVideos = 7,
  UnlockDailyTask = 8,  // never sent
  GetBlockTheme = 9,
  HatchPet = 10,
  PetCompleteEat = 11,
};

// The classic task types (the card groups draw from them).
enum class DailyTaskType : int32_t {
  None = 0,
  ClearLevel = 1,
  PassLevelWithError = 2,
  GetCombos = 3,
  UseBooster = 4,
  LoginTimesToday = 5,
  PassDailyChallenge = 6,
  WatchRewardedVideos = 7,
  UnlockTaskSystem = 8,
  GetBlockTheme = 9,
  HatchPet = 10,
  PetCompleteEat = 11,
};

// One star task row.
struct DailyTaskStarConfig {
  int32_t Id = 0;
  int32_t Type = 0;      // not read by the game
  std::string Describe;  // text key of the row
  int32_t AwardStarNum = 0;
  int32_t JumpType = 0;      // TaskGotoType of the row's go button
  int32_t CompleteNum = -1;  // completions allowed a day; -1 unlimited
  int32_t Ordering = 0;      // sort key of running rows
  std::string SpriteName;

  static void DescribeJson(base::JsonFields<DailyTaskStarConfig>& f) {
    f.Field("Id", &DailyTaskStarConfig::Id);
    f.Field("Type", &DailyTaskStarConfig::Type);
    f.Field("Describe", &DailyTaskStarConfig::Describe);
    f.Field("AwardStarNum", &DailyTaskStarConfig::AwardStarNum);
    f.Field("JumpType", &DailyTaskStarConfig::JumpType);
    f.Field("CompleteNum", &DailyTaskStarConfig::CompleteNum);
    f.Field("Ordering", &DailyTaskStarConfig::Ordering);
    f.Field("SpriteName", &DailyTaskStarConfig::SpriteName);
  }
};

// One classic task row.
struct DailyTaskConfig {
  int32_t Id = 0;    // below 200
  int32_t Type = 0;  // DailyTaskType
  std::string Describe;
  int32_t Target = 0;
  int32_t AwardCoinNum = 0;
  int32_t JumpType = 0;

  static void DescribeJson(base::JsonFields<DailyTaskConfig>& f) {
    f.Field("Id", &DailyTaskConfig::Id);
    f.Field("Type", &DailyTaskConfig::Type);
    f.Field("Describe", &DailyTaskConfig::Describe);
    f.Field("Target", &DailyTaskConfig::Target);
    f.Field("AwardCoinNum", &DailyTaskConfig::AwardCoinNum);
    f.Field("JumpType", &DailyTaskConfig::JumpType);
  }

  // The card text: the key with its target for the counted types, without for the others.
  std::string GetDescribe() const;
};

// One staged achievement as the manager holds it, built from the achievement table's row.
struct DailyAchieveConfig {
  int32_t Id = 0;
  int32_t Type = 0;  // not filled from the table
  std::string Describe;
  std::vector<int32_t> Target;
  std::vector<PropItem> RewardItems;
  int32_t JumpType = 0;
};

}  // namespace MainGame

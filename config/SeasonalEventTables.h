#pragma once
// Rewards and thresholds of the seasonal and limited-time events. Keys are the rows' first
// field, in the order listed. Rewards are (prop id, count) rows; for BlockSkin the count is a
// tile skin id and for Head an avatar id.
//
//  - ChristmasAvatarDataConfig: the twelve Christmas map levels 0 to 11; a level gives the first
//    row of its `reward` (even levels but 10 give a Christmas avatar item, 31 to 36).
//  - ChristmasDataConfig: the fifteen gift ladder steps 0 to 14, `needNum` Christmas items each.
//  - LimitTimeActivityConfig: the word pass, 25 levels in each of three groups: ids 100 to 124,
//    200 to 224 and 300 to 324 (id = 100 x (group + 1) + level - 1); level 1 needs 0 points
//    in every group. Readers take the rows whose id / 100 is the player's group + 1.
//  - GardenRewardDataConfig: the garden race grades 1 to 3; all reward rows are granted.
//  - ThxLevelConfig: seventeen Thanksgiving levels; nothing reads them.
#include <cstdint>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/DataConfig.h"

namespace MainGame {

struct ChristmasAvatarDataConfigClass {
  int32_t id = 0;                            // map level, from 0
  std::vector<std::vector<int32_t>> reward;  // (prop id, count) rows

  bool operator==(const ChristmasAvatarDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<ChristmasAvatarDataConfigClass>& f) {
    f.Field("id", &ChristmasAvatarDataConfigClass::id);
    f.Field("reward", &ChristmasAvatarDataConfigClass::reward);
  }
};

class ChristmasAvatarDataConfig final
    : public DataConfig<ChristmasAvatarDataConfig, int32_t, ChristmasAvatarDataConfigClass> {
 public:
  static constexpr const char* kName = "ChristmasAvatarDataConfig";
  static Dictionary GetData();
};

struct ChristmasDataConfigClass {
  int32_t id = 0;                            // ladder step, from 0
  int32_t needNum = 0;                       // Christmas items needed
  std::vector<std::vector<int32_t>> reward;  // (prop id, count) rows

  bool operator==(const ChristmasDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<ChristmasDataConfigClass>& f) {
    f.Field("id", &ChristmasDataConfigClass::id);
    f.Field("needNum", &ChristmasDataConfigClass::needNum);
    f.Field("reward", &ChristmasDataConfigClass::reward);
  }
};

class ChristmasDataConfig final
    : public DataConfig<ChristmasDataConfig, int32_t, ChristmasDataConfigClass> {
 public:
  static constexpr const char* kName = "ChristmasDataConfig";
  static Dictionary GetData();
};

struct LimitTimeActivityConfigClass {
  int32_t id = 0;                              // 100 x (group + 1) + level - 1
  int32_t level = 0;                           // word pass level, 1 to 25
  int32_t needValue = 0;                       // word pass points needed
  std::vector<std::vector<int32_t>> reward;    // free reward, one (prop id, count)
  std::vector<std::vector<int32_t>> adReward;  // reward after a rewarded ad

  bool operator==(const LimitTimeActivityConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<LimitTimeActivityConfigClass>& f) {
    f.Field("id", &LimitTimeActivityConfigClass::id);
    f.Field("level", &LimitTimeActivityConfigClass::level);
    f.Field("needValue", &LimitTimeActivityConfigClass::needValue);
    f.Field("reward", &LimitTimeActivityConfigClass::reward);
    f.Field("adReward", &LimitTimeActivityConfigClass::adReward);
  }
};

class LimitTimeActivityConfig final
    : public DataConfig<LimitTimeActivityConfig, int32_t, LimitTimeActivityConfigClass> {
 public:
  static constexpr const char* kName = "LimitTimeActivityConfig";
  static Dictionary GetData();
};

struct GardenRewardDataConfigClass {
  int32_t level = 0;                         // race grade, 1 to 3
  std::vector<std::vector<int32_t>> reward;  // (prop id, count) rows, all granted
  int32_t count = 0;                         // levels to pass to win

  bool operator==(const GardenRewardDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<GardenRewardDataConfigClass>& f) {
    f.Field("level", &GardenRewardDataConfigClass::level);
    f.Field("reward", &GardenRewardDataConfigClass::reward);
    f.Field("count", &GardenRewardDataConfigClass::count);
  }
};

class GardenRewardDataConfig final
    : public DataConfig<GardenRewardDataConfig, int32_t, GardenRewardDataConfigClass> {
 public:
  static constexpr const char* kName = "GardenRewardDataConfig";
  static Dictionary GetData();
};

struct ThxLevelConfigClass {
  int32_t level = 0;
  int32_t count1 = 0;
  std::vector<std::vector<int32_t>> reward1;
  int32_t count2 = 0;
  std::vector<std::vector<int32_t>> reward2;

  bool operator==(const ThxLevelConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<ThxLevelConfigClass>& f) {
    f.Field("level", &ThxLevelConfigClass::level);
    f.Field("count1", &ThxLevelConfigClass::count1);
    f.Field("reward1", &ThxLevelConfigClass::reward1);
    f.Field("count2", &ThxLevelConfigClass::count2);
    f.Field("reward2", &ThxLevelConfigClass::reward2);
  }
};

class ThxLevelConfig final : public DataConfig<ThxLevelConfig, int32_t, ThxLevelConfigClass> {
 public:
  static constexpr const char* kName = "ThxLevelConfig";
  static Dictionary GetData();
};

}  // namespace MainGame

// The rows' JSON conversions are compiled once, in SeasonalEventTables.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::ChristmasAvatarDataConfigClass);
BASE_JSON_EXTERN(MainGame::ChristmasDataConfigClass);
BASE_JSON_EXTERN(MainGame::LimitTimeActivityConfigClass);
BASE_JSON_EXTERN(MainGame::GardenRewardDataConfigClass);
BASE_JSON_EXTERN(MainGame::ThxLevelConfigClass);

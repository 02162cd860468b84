#pragma once
// Two reward ladders that nothing reads: a seven-day sign-in cycle (keyed by day 0 to 6) and the
// fourteen stages of a flash event (keyed by stage 0 to 13, targets rising). Rewards are
// (prop id, count) rows, prop ids of PropEnum.
#include <cstdint>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/DataConfig.h"

namespace MainGame {

struct DailySignInDataConfigClass {
  int32_t dayId = 0;                             // day of the cycle, 0 to 6
  std::vector<std::vector<int32_t>> dayReward1;  // (prop id, count) rows of the day

  bool operator==(const DailySignInDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<DailySignInDataConfigClass>& f) {
    f.Field("dayId", &DailySignInDataConfigClass::dayId);
    f.Field("dayReward1", &DailySignInDataConfigClass::dayReward1);
  }
};

class DailySignInDataConfig final
    : public DataConfig<DailySignInDataConfig, int32_t, DailySignInDataConfigClass> {
 public:
  static constexpr const char* kName = "DailySignInDataConfig";
  static Dictionary GetData();
};

struct FlashEventDataConfigClass {
  int32_t id = 0;                            // stage, 0 to 13
  int32_t targetCount = 0;                   // the count that earns the stage's reward
  std::vector<std::vector<int32_t>> reward;  // one (prop id, count) row

  bool operator==(const FlashEventDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<FlashEventDataConfigClass>& f) {
    f.Field("id", &FlashEventDataConfigClass::id);
    f.Field("targetCount", &FlashEventDataConfigClass::targetCount);
    f.Field("reward", &FlashEventDataConfigClass::reward);
  }
};

class FlashEventDataConfig final
    : public DataConfig<FlashEventDataConfig, int32_t, FlashEventDataConfigClass> {
 public:
  static constexpr const char* kName = "FlashEventDataConfig";
  static Dictionary GetData();
};

}  // namespace MainGame

// The rows' JSON conversions are compiled once, in SignInAndFlashEventTables.cpp
// (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::DailySignInDataConfigClass);
BASE_JSON_EXTERN(MainGame::FlashEventDataConfigClass);

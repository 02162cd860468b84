#pragma once
// The feature unlock rules read by the feature unlock manager (FunctionMgr): for each optional
// feature with a row, the conditions that unlock it, how long it stays open, a fixed end date
// and whether it plays levels of its own. Twelve rows keyed by feature id, in the order the
// unlock checks walk them (rows with the same level, 14, 15 and 18 at 66, are tried in table
// order). A feature without a row is never unlocked by the checks.
//
// What the reader takes from a row:
//  - `unlock[i]` with `unlockArgs[i]`: every condition must hold. Dictionary's WordFind holds
//    above level 69 whatever its argument (-1) says.
//  - `keepTime` is copied into the unlock record at the moment of unlock; -1 keeps the feature
//    open for good.
//  - `endTime`, when not empty, wins over keepTime: the feature closes at 00:00 local time of
//    that date.
//  - `levelMode`: only ChristmasMap (6) plays its own levels.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/DataConfig.h"

namespace MainGame {

// The kinds of unlock condition in `unlock` (FunctionMgr evaluates them).
enum class FunctionUnlockType : int32_t {
  Level = 1,       // the level number equals the argument
  LevelLater = 2,  // the level number is at least the argument
  LimitTime = 3,   // a fixed window, chosen by the argument (1, 2 or 3)
  WordFind = 4,    // the level number is above 69; the argument is not read
  PlayTime = 5,    // more than the argument's hours since the first install
};

struct FunctionUnlockDataConfigClass {
  int32_t functionEnum = 0;         // the feature (a FunctionMgr feature id); the key
  std::vector<int32_t> unlock;      // FunctionUnlockType values; all must hold
  std::vector<int32_t> unlockArgs;  // one argument per condition
  int32_t keepTime = 0;             // hours open after the unlock; -1 = no limit
  std::string endTime;              // "yyyy-MM-dd", or "" for no fixed end
  bool levelMode = false;           // plays its own levels through a level handler

  bool operator==(const FunctionUnlockDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<FunctionUnlockDataConfigClass>& f) {
    f.Field("functionEnum", &FunctionUnlockDataConfigClass::functionEnum);
    f.Field("unlock", &FunctionUnlockDataConfigClass::unlock);
    f.Field("unlockArgs", &FunctionUnlockDataConfigClass::unlockArgs);
    f.Field("keepTime", &FunctionUnlockDataConfigClass::keepTime);
    f.Field("endTime", &FunctionUnlockDataConfigClass::endTime);
    f.Field("levelMode", &FunctionUnlockDataConfigClass::levelMode);
  }
};

class FunctionUnlockDataConfig final
    : public DataConfig<FunctionUnlockDataConfig, int32_t, FunctionUnlockDataConfigClass> {
 public:
  static constexpr const char* kName = "FunctionUnlockDataConfig";
  static Dictionary GetData();
};

}  // namespace MainGame

// The rows' JSON conversions are compiled once, in FunctionUnlockDataConfig.cpp
// (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::FunctionUnlockDataConfigClass);

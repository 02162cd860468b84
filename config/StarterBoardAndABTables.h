#pragma once
// Two one-row tables that nothing reads: a list of board numbers and the paths of the A/B-test
// code. They belong to the registry's set of tables and answer lookups like every table.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/DataConfig.h"

namespace MainGame {

struct AccountDataConfigClass {
  int32_t id = 0;
  std::vector<int32_t> boards;

  bool operator==(const AccountDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<AccountDataConfigClass>& f) {
    f.Field("id", &AccountDataConfigClass::id);
    f.Field("boards", &AccountDataConfigClass::boards);
  }
};

class AccountDataConfig final
    : public DataConfig<AccountDataConfig, int32_t, AccountDataConfigClass> {
 public:
  static constexpr const char* kName = "AccountDataConfig";
  static Dictionary GetData();
};

// Source files of the A/B-test code, relative to the project folder.
struct ABDefineConfigClass {
  int32_t id = 0;
  std::string gameDataTargetPath;          // the player record
  std::string gameVersionMgrTargetPath;    // the user-group manager
  std::string gameReportEventsTargetPath;  // the game's analytics reporter
  std::string reportEventsTargetPath;      // the event reporter

  bool operator==(const ABDefineConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<ABDefineConfigClass>& f) {
    f.Field("id", &ABDefineConfigClass::id);
    f.Field("gameDataTargetPath", &ABDefineConfigClass::gameDataTargetPath);
    f.Field("gameVersionMgrTargetPath", &ABDefineConfigClass::gameVersionMgrTargetPath);
    f.Field("gameReportEventsTargetPath", &ABDefineConfigClass::gameReportEventsTargetPath);
    f.Field("reportEventsTargetPath", &ABDefineConfigClass::reportEventsTargetPath);
  }
};

class ABDefineConfig final : public DataConfig<ABDefineConfig, int32_t, ABDefineConfigClass> {
 public:
  static constexpr const char* kName = "ABDefineConfig";
  static Dictionary GetData();
};

}  // namespace MainGame

// The rows' JSON conversions are compiled once, in StarterBoardAndABTables.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::AccountDataConfigClass);
BASE_JSON_EXTERN(MainGame::ABDefineConfigClass);

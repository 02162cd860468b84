#pragma once
// The achievements: the staged achievements of the task screen (AchieveDataConfig, and its
// unread twin AchieveConfig with the same rows) and the combined achievements of the newer
// design (NewAchieveConfig groups, NewAchieveItemDataConfig items). Keys are the rows' ids.
//
// What readers rely on:
//  - AchieveDataConfig lists 211, 200, 201 ... 210 in that order (the task screen's order);
//    `target` and `rewards` have one entry per stage (one stage for 211, six for the others).
//    The daily-task manager builds its own entries from GetCheckList, in the same order.
//  - A combined group chains its `achieves` in order; each item rewards one profile frame, a
//    prop of 2101 to 2306 (the prop table has rows for them).
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/DataConfig.h"

namespace MainGame {

// The staged achievements (AchieveDataConfigClass::id).
enum class CompleteAchieveType : int32_t {
  None = 0,
  PlayTheGameForXDays = 200,
  ClearXLevels = 201,
  GetXSuperCombos = 202,      // combos of grade 3
  GetXMarvelousCombos = 203,  // grade 4
  GetXFabulousCombos = 204,   // grade 5
  UseXBoosters = 205,
  CollectXBonusWords = 206,
  CollStamp = 207,
  CollectBlockTheme = 208,
  CollectCrown = 209,
  CollectGarden = 210,  // first places in the garden race
  SignFb = 211,         // signed in through the social network
};

// Where an achievement's button leads (the daily-task manager's GoTo).
enum class TaskGotoType : int32_t {
  None = 0,
  GamePlay = 1,
  DC = 2,
  AwardAds = 3,
  Stamp = 4,
  Store = 5,
  OnlineTime = 6,
  HomeTask = 7,
  StampEvent = 8,
  Theme = 9,
  FB = 10,
  Tournament = 11,
  Garden = 12,
  Pet = 13,
  Home = 14,
};

// The counters a combined achievement item watches.
enum class AchieveEnum : int32_t {
  None = 0,
  Login = 1,      // login days
  PassLevel = 2,  // main levels passed
  EarnCoins = 3,  // coins earned, counted by the achievement record
};

struct AchieveDataConfigClass {
  int32_t id = 0;                             // a CompleteAchieveType value; the key
  std::string desciption;                     // text key, formatted with the stage's target
  std::vector<int32_t> target;                // the count of each stage, in stage order
  std::vector<std::vector<int32_t>> rewards;  // one (prop id, count) per stage
  int32_t jumpType = 0;                       // a TaskGotoType value; 0 = nowhere

  bool operator==(const AchieveDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<AchieveDataConfigClass>& f) {
    f.Field("id", &AchieveDataConfigClass::id);
    f.Field("desciption", &AchieveDataConfigClass::desciption);
    f.Field("target", &AchieveDataConfigClass::target);
    f.Field("rewards", &AchieveDataConfigClass::rewards);
    f.Field("jumpType", &AchieveDataConfigClass::jumpType);
  }
};

class AchieveDataConfig final
    : public DataConfig<AchieveDataConfig, int32_t, AchieveDataConfigClass> {
 public:
  static constexpr const char* kName = "AchieveDataConfig";
  static Dictionary GetData();
};

// The unread twin of AchieveDataConfig: the same fields and rows.
using AchieveConfigClass = AchieveDataConfigClass;

class AchieveConfig final : public DataConfig<AchieveConfig, int32_t, AchieveConfigClass> {
 public:
  static constexpr const char* kName = "AchieveConfig";
  static Dictionary GetData();
};

struct NewAchieveConfigClass {
  int32_t id = 0;                 // group id; the key
  std::string name;               // localisation key of the group title
  std::string desciption;         // text key, formatted with the current item's progress text
  std::vector<int32_t> achieves;  // item ids, in chain order
  int32_t openType = 0;           // -1 everywhere; unread
  int32_t openArg = 0;            // -1 everywhere; unread

  bool operator==(const NewAchieveConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<NewAchieveConfigClass>& f) {
    f.Field("id", &NewAchieveConfigClass::id);
    f.Field("name", &NewAchieveConfigClass::name);
    f.Field("desciption", &NewAchieveConfigClass::desciption);
    f.Field("achieves", &NewAchieveConfigClass::achieves);
    f.Field("openType", &NewAchieveConfigClass::openType);
    f.Field("openArg", &NewAchieveConfigClass::openArg);
  }
};

class NewAchieveConfig final : public DataConfig<NewAchieveConfig, int32_t, NewAchieveConfigClass> {
 public:
  static constexpr const char* kName = "NewAchieveConfig";
  static Dictionary GetData();
};

struct NewAchieveItemDataConfigClass {
  int32_t id = 0;                             // item id; the key
  std::vector<int32_t> type;                  // AchieveEnum counters watched
  std::vector<int32_t> target;                // the value each counter must reach
  std::vector<std::vector<int32_t>> rewards;  // (prop id, count) rows; the first is the frame

  bool operator==(const NewAchieveItemDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<NewAchieveItemDataConfigClass>& f) {
    f.Field("id", &NewAchieveItemDataConfigClass::id);
    f.Field("type", &NewAchieveItemDataConfigClass::type);
    f.Field("target", &NewAchieveItemDataConfigClass::target);
    f.Field("rewards", &NewAchieveItemDataConfigClass::rewards);
  }
};

class NewAchieveItemDataConfig final
    : public DataConfig<NewAchieveItemDataConfig, int32_t, NewAchieveItemDataConfigClass> {
 public:
  static constexpr const char* kName = "NewAchieveItemDataConfig";
  static Dictionary GetData();
};

}  // namespace MainGame

// The rows' JSON conversions are compiled once, in AchievementTables.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::AchieveDataConfigClass);
BASE_JSON_EXTERN(MainGame::NewAchieveConfigClass);
BASE_JSON_EXTERN(MainGame::NewAchieveItemDataConfigClass);

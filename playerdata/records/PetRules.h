#pragma once
// The pet rules that need only a row of the pet table: the level a pet reaches from its copies,
// the copies between two levels, the eating time of a level, the seconds of eating left, the
// coins that finish an eating now (the share of the full price that matches the share of time
// left, at least 1) and the rewards of one finished eating. The pet record (PetData) and the pet
// manager (PetMgr) both work through them, so the home screen, the pet pages and the record
// agree on every number.
//
//   const int32_t level = PetRules::Level(copies, row);
//   const int32_t price = PetRules::CompleteCost(level, row, leftSecs);
//
// Plain values; the clock is handed in.
#include <cstdint>
#include <string>
#include <vector>

#include "config/PetTables.h"
#include "playerdata/PropItem.h"

namespace MainGame {

enum class PetState : int32_t {
  None = 0,      // no pet chosen
  NeedFeed = 1,  // waits for the start button
  Feeding = 2,   // eating; the time left counts down
  FeedEnd = 3,   // the rewards are ready
};

class PetRules {
 public:
  // Eating seconds of a pet without a level (no copies, or not in the table): about 11.6 days.
  static constexpr int32_t kNoLevelEatSeconds = 999999;

  // The level the copies reach: the leading level steps whose copy count they reach (0 to 5).
  static int32_t Level(int32_t copies, const PetDataConfigClass& row);
  // Copies from the level's threshold to the next one; the last step's for the top level, 0
  // below level 1.
  static int32_t NeedNum(int32_t level, const PetDataConfigClass& row);
  // The largest threshold below the last step that the copies reach; 0 when none.
  static int32_t LevelMinCount(int32_t copies, const PetDataConfigClass& row);
  // The copies a level needs (level 1 upward); 0 above the last level.
  static int32_t LevelChipCount(int32_t level, const PetDataConfigClass& row);
  // The level's hours as seconds (single precision, truncated); 999999 without a level.
  static int32_t EatSeconds(int32_t level, const PetDataConfigClass& row);
  // The level's full finish-now price in coins; 0 without a level.
  static int32_t FullCost(int32_t level, const PetDataConfigClass& row);
  // Whole seconds of eating left at nowMs, at most the eating time (a clock set back gives no
  // more than a whole feeding).
  static int32_t LeftSecs(int64_t startEatTime, int64_t nowMs, int32_t eatSeconds);
  static PetState State(PetTypeEnum pet, int64_t startEatTime, int64_t nowMs, int32_t eatSeconds);
  // left / total x full in single precision, truncated, at least 1.
  static int32_t CompleteCost(int32_t level, const PetDataConfigClass& row, int32_t leftSecs);
  static std::vector<PropItem> Rewards(int32_t level, const PetDataConfigClass& row);
  static const char* StateName(PetState state);
};

}  // namespace MainGame

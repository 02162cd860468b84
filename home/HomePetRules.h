#pragma once
// The pet's feeding cycle as the home screen reads it, from the pet record and the pet table:
// the state (no pet, needs feeding, eating, rewards ready), the seconds of eating left, the
// level of a pet from its copies, its eating time, the coins that finish an eating now (the
// share of the full price that matches the share of time left, at least 1) and the rewards of
// one finished eating.
//
//   const PetState state = HomePetRules::State(pet, startEatTime, nowMs, eatSeconds);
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

class HomePetRules {
 public:
  // The level the copies reach (0 when not owned).
  static int32_t Level(int32_t copies, const PetDataConfigClass& row);
  // The level's hours as seconds; 999999 without a level.
  static int32_t EatSeconds(int32_t level, const PetDataConfigClass& row);
  // Whole seconds of eating left at nowMs.
  static int32_t LeftSecs(int64_t startEatTime, int64_t nowMs, int32_t eatSeconds);
  static PetState State(PetTypeEnum pet, int64_t startEatTime, int64_t nowMs, int32_t eatSeconds);
  static int32_t CompleteCost(int32_t level, const PetDataConfigClass& row, int32_t leftSecs);
  static std::vector<PropItem> Rewards(int32_t level, const PetDataConfigClass& row);
  static const char* StateName(PetState state);
};

}  // namespace MainGame

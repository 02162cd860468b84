/*
 * Works out the feeding cycle from a table row, a start time and a clock reading, all passed in.
 * Level gives a 1-based level, which EatSeconds, CompleteCost and Rewards range-check and use as
 * index level - 1. LeftSecs takes the length from EatSeconds; its result separates Feeding from
 * FeedEnd in State and scales the price in CompleteCost.
 */
#include "home/HomePetRules.h"

#include <algorithm>

namespace MainGame {

int32_t HomePetRules::Level(int32_t copies, const PetDataConfigClass& row) {
  int32_t level = 0;
  // Counts each threshold reached without stopping at a miss: thresholds 1, 5, 10 with 6 copies
  // give 2.
  for (const PetLevelStruct& step : row.levelConfig)
    if (copies >= step.levelCount) ++level;
  return level;
}

int32_t HomePetRules::EatSeconds(int32_t level, const PetDataConfigClass& row) {
  if (level <= 0 || level > static_cast<int32_t>(row.levelConfig.size())) return 999999;
  return static_cast<int32_t>(row.levelConfig[level - 1].time * 3600);
}

int32_t HomePetRules::LeftSecs(int64_t startEatTime, int64_t nowMs, int32_t eatSeconds) {
  if (startEatTime <= 0) return eatSeconds;
  // Division drops part seconds: 1999 ms eaten out of 60 s leaves 59.
  const int64_t eaten = (nowMs - startEatTime) / 1000;
  return static_cast<int32_t>(std::max<int64_t>(0, eatSeconds - eaten));
}

PetState HomePetRules::State(PetTypeEnum pet, int64_t startEatTime, int64_t nowMs,
                             int32_t eatSeconds) {
  if (pet == PetTypeEnum::None) return PetState::None;
  // Must come before LeftSecs, which returns the full time for an unset start and would read as
  // Feeding.
  if (startEatTime <= 0) return PetState::NeedFeed;
  if (LeftSecs(startEatTime, nowMs, eatSeconds) <= 0) return PetState::FeedEnd;
  return PetState::Feeding;
}

int32_t HomePetRules::CompleteCost(int32_t level, const PetDataConfigClass& row, int32_t leftSecs) {
  if (level <= 0 || level > static_cast<int32_t>(row.levelConfig.size())) return 1;
  const PetLevelStruct& step = row.levelConfig[level - 1];
  const int32_t full = !step.coast.empty() && step.coast[0].size() > 1 ? step.coast[0][1] : 0;
  const int32_t total = EatSeconds(level, row);
  if (total <= 0) return 1;
  // Multiplied in 64 bits, then rounded down: 30 * 1800 / 7200 gives 7.
  const int64_t cost = static_cast<int64_t>(full) * leftSecs / total;
  return static_cast<int32_t>(std::max<int64_t>(1, cost));
}

std::vector<PropItem> HomePetRules::Rewards(int32_t level, const PetDataConfigClass& row) {
  std::vector<PropItem> rewards;
  if (level <= 0 || level > static_cast<int32_t>(row.levelConfig.size())) return rewards;
  for (const std::vector<int32_t>& r : row.levelConfig[level - 1].reward)
    if (r.size() > 1) rewards.emplace_back(static_cast<PropEnum>(r[0]), r[1]);
  return rewards;
}

const char* HomePetRules::StateName(PetState state) {
  switch (state) {
    case PetState::NeedFeed:
      return "NeedFeed";
    case PetState::Feeding:
      return "Feeding";
    case PetState::FeedEnd:
      return "FeedEnd";
    default:
      return "None";
  }
}

}  // namespace MainGame

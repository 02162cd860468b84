/*
 * Turns one row of the pet table into levels, eating times, prices and rewards. The time, price
 * and reward lookups share one bounds-checked helper, so a level outside the table gives a
 * fallback value. The feeding state follows from the seconds left, and the finish-now price scales
 * the full price by them. Nothing is stored between calls.
 */
#include "playerdata/records/PetRules.h"

#include <algorithm>

namespace MainGame {

namespace {

// Levels count from 1 and the vector from 0, so level 1 reads levelConfig[0]. The pointer leads
// into the row and lives no longer than it.
const PetLevelStruct* Step(int32_t level, const PetDataConfigClass& row) {
  if (level <= 0 || level > static_cast<int32_t>(row.levelConfig.size())) return nullptr;
  return &row.levelConfig[level - 1];
}

}  // namespace

int32_t PetRules::Level(int32_t copies, const PetDataConfigClass& row) {
  int32_t level = 0;
  for (const PetLevelStruct& step : row.levelConfig) {
    // Stopping at the first unreached step relies on ascending thresholds: with 1, 3, 6 and 4
    // copies the level is 2.
    if (step.levelCount > copies) break;
    ++level;
  }
  return level;
}

int32_t PetRules::NeedNum(int32_t level, const PetDataConfigClass& row) {
  const auto rows = static_cast<int32_t>(row.levelConfig.size());
  if (level < 1 || rows < 2) return 0;
  // The clamp keeps l inside the table: with thresholds 1, 3, 6, level 1 gives 2, and levels 2 and
  // 3 both give 3.
  const int32_t l = std::min(level, rows - 1);
  return row.levelConfig[l].levelCount - row.levelConfig[l - 1].levelCount;
}

int32_t PetRules::LevelMinCount(int32_t copies, const PetDataConfigClass& row) {
  int32_t best = 0;
  for (size_t i = 0; i + 1 < row.levelConfig.size(); ++i) {
    if (row.levelConfig[i].levelCount > copies) break;
    best = row.levelConfig[i].levelCount;
  }
  return best;
}

int32_t PetRules::LevelChipCount(int32_t level, const PetDataConfigClass& row) {
  const PetLevelStruct* step = Step(level, row);
  return step ? step->levelCount : 0;
}

int32_t PetRules::EatSeconds(int32_t level, const PetDataConfigClass& row) {
  const PetLevelStruct* step = Step(level, row);
  if (!step) return kNoLevelEatSeconds;
  return static_cast<int32_t>(step->time * 3600.0f);
}

int32_t PetRules::FullCost(int32_t level, const PetDataConfigClass& row) {
  const PetLevelStruct* step = Step(level, row);
  if (!step || step->coast.empty() || step->coast[0].size() < 2) return 0;
  return step->coast[0][1];
}

int32_t PetRules::LeftSecs(int64_t startEatTime, int64_t nowMs, int32_t eatSeconds) {
  if (startEatTime <= 0) return -1;
  const int64_t eaten = (nowMs - startEatTime) / 1000;
  // A clock before the start makes eaten negative, hence the cap. A finished feeding goes to 0 or
  // below.
  return static_cast<int32_t>(std::min<int64_t>(eatSeconds, eatSeconds - eaten));
}

PetState PetRules::State(PetTypeEnum pet, int64_t startEatTime, int64_t nowMs, int32_t eatSeconds) {
  if (pet == PetTypeEnum::None) return PetState::None;
  // Must come before LeftSecs, whose -1 for "not started" would read as FeedEnd.
  if (startEatTime <= 0) return PetState::NeedFeed;
  if (LeftSecs(startEatTime, nowMs, eatSeconds) <= 0) return PetState::FeedEnd;
  return PetState::Feeding;
}

int32_t PetRules::CompleteCost(int32_t level, const PetDataConfigClass& row, int32_t leftSecs) {
  const float full = static_cast<float>(FullCost(level, row));
  const float total = static_cast<float>(EatSeconds(level, row));
  // Float division keeps the fraction: 1800 of 3600 seconds at full price 25 is 12.5, charged as
  // 12.
  const float price = static_cast<float>(leftSecs) / total * full;
  return std::max(1, static_cast<int32_t>(price));
}

std::vector<PropItem> PetRules::Rewards(int32_t level, const PetDataConfigClass& row) {
  std::vector<PropItem> rewards;
  const PetLevelStruct* step = Step(level, row);
  if (!step) return rewards;
  for (const std::vector<int32_t>& r : step->reward)
    if (r.size() > 1) rewards.emplace_back(static_cast<PropEnum>(r[0]), r[1]);
  return rewards;
}

const char* PetRules::StateName(PetState state) {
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

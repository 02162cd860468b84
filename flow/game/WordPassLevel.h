#pragma once
// The word pass's level: the rows of the player's word-pass group (LimitTimeActivityConfig rows
// whose id / 100 is wordPassConfigGroup + 1, in table order), read once a run and kept whatever
// the group becomes later, and the level the player's word-pass points (the WordPass prop)
// reach. The word-pass target animation asks for it:
//
//   WordPassLevel::S().CalcWordPassLevel();   // stores a new level and reports it
//
// Main thread only.
#include <cstdint>
#include <optional>
#include <vector>

#include "config/SeasonalEventTables.h"
#include "framework/app/TSingleton.h"

namespace MainGame {

class WordPassLevel : public TesselFramework::TSingleton<WordPassLevel> {
 public:
  const std::vector<LimitTimeActivityConfigClass>& TimeActivityConfig();
  // The level before the first row that needs more than `points`; the last row's level when
  // every row is reached; 0 without rows.
  static int32_t LevelFor(const std::vector<LimitTimeActivityConfigClass>& rows, int32_t points);
  // Stores the level the points reach when it is new, reporting "wordpass_reward_unlock" with
  // "level".
  void CalcWordPassLevel();

 private:
  std::optional<std::vector<LimitTimeActivityConfigClass>> m_Rows;
};

}  // namespace MainGame

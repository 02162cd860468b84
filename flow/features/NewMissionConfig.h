#pragma once
// The word missions' fixed stage table and the badge rewards of each mission loop.
#include <cstdint>
#include <vector>

#include "playerdata/PropItem.h"

namespace MainGame {

struct NewMissionConfig {
  int32_t stage = 0;  // 1 .. 3
  int32_t need = 0;   // words to find
  std::vector<PropItem> rewards;

  // Stages 1, 2 and 3: 15, 20 and 30 words.
  static const std::vector<NewMissionConfig>& missionLoopConfigs();
  // Loop 1 .. 14: the loop's badge prop with count 1, 2 and 3 (stages 1, 2, 3); loop 1 Pumpkin
  // (5) up to loop 14 SailboatPro (18).
  static const std::vector<std::vector<PropItem>>& rewardBadges();
};

}  // namespace MainGame

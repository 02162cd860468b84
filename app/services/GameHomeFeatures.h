#pragma once
// The home screen's timed icons and its level-reward fly-in, answered by the features that are
// built (the pets, the hidden temple); the other features keep their placeholders' answers (the
// base classes).
#include <cstdint>

#include "app/services/placeholders/HomePlaceholders.h"

namespace app {

// The reindeer's level is the pet manager's; the temple's dot and finished state its system's.
class GameHomeFeatureStatus final : public placeholders::HomeFeatureStatusPlaceholder {
 public:
  int32_t ReindeerLevel() const override;
  bool HiddenTempleRedPoint() const override;
  bool HiddenTempleAllPass() const override;
};

// Read once, then cleared: the pet's SunLight from the pet manager, the pickaxes from the
// temple's system.
class GameHomeLevelRewards final : public placeholders::HomeLevelRewardsPlaceholder {
 public:
  int32_t TakeLevelReward(MainGame::PropEnum prop) override;
};

}  // namespace app

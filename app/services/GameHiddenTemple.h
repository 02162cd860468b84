#pragma once
// The hidden temple's answers to the layers below it, all from its system on the game's
// architecture object: the game flow's level-clear pickaxes, the home icon's dot and finished
// state, and the pickaxes the home screen's fly-in shows (read once, then cleared). The other
// features of those slots keep their placeholders' answers (the base classes).
#include <cstdint>

#include "app/services/placeholders/HomePlaceholders.h"
#include "flow/shared/HiddenTempleHost.h"

namespace app {

class GameHiddenTempleHost final : public MainGame::HiddenTempleHost {
 public:
  void TryGetPassLevelReward() override;
};

class GameHomeFeatureStatus final : public placeholders::HomeFeatureStatusPlaceholder {
 public:
  bool HiddenTempleRedPoint() const override;
  bool HiddenTempleAllPass() const override;
};

class GameHomeLevelRewards final : public placeholders::HomeLevelRewardsPlaceholder {
 public:
  int32_t TakeLevelReward(MainGame::PropEnum prop) override;
};

}  // namespace app

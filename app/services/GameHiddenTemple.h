#pragma once
// The hidden temple's answer to the game flow, from its system on the game's architecture object:
// the level-clear pickaxes. Its home icon and fly-in answers are in GameHomeFeatures.h.
#include "flow/shared/HiddenTempleHost.h"

namespace app {

class GameHiddenTempleHost final : public MainGame::HiddenTempleHost {
 public:
  void TryGetPassLevelReward() override;
};

}  // namespace app

#pragma once
// The pets as the home screen and the level flow reach them, over the pet manager: the pet page
// behind the home pet button, the feeding's notification, the reindeer's level for the home
// icons, the SunLight of a cleared level and its share of the home screen's level-reward fly-in.
#include <cstdint>

#include "app/services/placeholders/HomePlaceholders.h"
#include "home/HomePets.h"
#include "playerdata/FeatureServices.h"

namespace app {

class GameHomePets final : public MainGame::HomePets, public MainGame::PetLevelRewards {
 public:
  bool OpenPetMainPanel(bool fromUnlockGuide) override;
  void SetPush(MainGame::PetTypeEnum pet) override;
  void Cancel() override;
  void TryAddSunLightOfCleanLevel() override;
};

// The timed icons' managers: the reindeer's level is the pet manager's; the rest are still
// placeholders.
class GameHomeFeatureStatus final : public placeholders::HomeFeatureStatusPlaceholder {
 public:
  int32_t ReindeerLevel() const override;
};

// The level rewards the home screen flies in: the pet's SunLight from the pet manager (read and
// cleared); the other features' counters are still placeholders.
class GameHomeLevelRewards final : public placeholders::HomeLevelRewardsPlaceholder {
 public:
  int32_t TakeLevelReward(MainGame::PropEnum prop) override;
};

}  // namespace app

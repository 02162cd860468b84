#pragma once
// The pets as the home screen and the level flow reach them, over the pet manager: the pet page
// behind the home pet button, the feeding's notification, the reindeer's level for the home
// icons (GameHomeFeatures.h) and the SunLight of a cleared level.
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

}  // namespace app

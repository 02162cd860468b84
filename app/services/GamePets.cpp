#include "app/services/GamePets.h"

#include <utility>

#include "collections/pets/PetMgr.h"
#include "collections/pets/screens/PetMainPanel.h"
#include "presentation/panels/UIMgr.h"

namespace app {

bool GameHomePets::OpenPetMainPanel(bool fromUnlockGuide) {
  auto* ui = TesselFramework::UIMgr::S();
  return ui && ui->OpenPanel<MainGame::PetMainPanel>(
                   MainGame::PetMainArgs{.fromUnlockGuide = fromUnlockGuide});
}

void GameHomePets::SetPush(MainGame::PetTypeEnum pet) {
  MainGame::PetMgr::S().SetPush(pet);
}

void GameHomePets::Cancel() {
  MainGame::PetMgr::S().Cancel();
}

void GameHomePets::TryAddSunLightOfCleanLevel() {
  MainGame::PetMgr::S().TryAddSunLightOfCleanLevel();
}

int32_t GameHomeFeatureStatus::ReindeerLevel() const {
  return MainGame::PetMgr::S().GetPetLevel(MainGame::PetTypeEnum::Reindeer);
}

int32_t GameHomeLevelRewards::TakeLevelReward(MainGame::PropEnum prop) {
  if (prop != MainGame::PropEnum::SunLight)
    return HomeLevelRewardsPlaceholder::TakeLevelReward(prop);
  return std::exchange(MainGame::PetMgr::S().addSunLight, 0);
}

}  // namespace app

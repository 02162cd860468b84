/*
 * Serves two interfaces with one stateless class: the home screen's pet calls and the level flow's
 * SunLight reward both end in the same pet manager.
 */
#include "app/services/GamePets.h"

#include "collections/pets/PetMgr.h"
#include "collections/pets/screens/PetMainPanel.h"
#include "presentation/panels/UIMgr.h"

namespace app {

bool GameHomePets::OpenPetMainPanel(bool fromUnlockGuide) {
  auto* ui = TesselFramework::UIMgr::S();
  // The flag travels to the page in its arguments; without a UI manager the answer is false.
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

}  // namespace app

/*
 * Answers for the reindeer and the temple by asking the pet manager and the temple system afresh
 * on each call, so nothing is cached here. Level rewards are collected by swapping the owner's
 * counter for zero.
 */
#include "app/services/GameHomeFeatures.h"

#include <utility>

#include "collections/pets/PetMgr.h"
#include "framework/architecture/PlayerArchitecture.h"
#include "modes/hiddentemple/HiddenTempleSystem.h"

namespace app {
namespace {

MainGame::HiddenTempleSystem& Temple() {
  return MainGame::PlayerArchitecture::Interface().GetSystem<MainGame::HiddenTempleSystem>();
}

}  // namespace

int32_t GameHomeFeatureStatus::ReindeerLevel() const {
  return MainGame::PetMgr::S().GetPetLevel(MainGame::PetTypeEnum::Reindeer);
}

bool GameHomeFeatureStatus::HiddenTempleRedPoint() const {
  return Temple().IsRedPoint();
}

bool GameHomeFeatureStatus::HiddenTempleAllPass() const {
  return Temple().IsAllPass(-1);
}

int32_t GameHomeLevelRewards::TakeLevelReward(MainGame::PropEnum prop) {
  switch (prop) {
    case MainGame::PropEnum::SunLight:
      return std::exchange(MainGame::PetMgr::S().addSunLight, 0);
    case MainGame::PropEnum::Pickaxes:
      // The swap returns the old count and leaves 0: with 3 pickaxes waiting, this call gives 3
      // and a second one gives 0 until more are earned.
      return std::exchange(Temple().rewardCount, 0);
    default:
      return HomeLevelRewardsPlaceholder::TakeLevelReward(prop);
  }
}

}  // namespace app

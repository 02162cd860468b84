#include "app/services/GameHiddenTemple.h"

#include "framework/architecture/PlayerArchitecture.h"
#include "modes/hiddentemple/HiddenTempleSystem.h"

namespace app {
namespace {

MainGame::HiddenTempleSystem& Temple() {
  return MainGame::PlayerArchitecture::Interface().GetSystem<MainGame::HiddenTempleSystem>();
}

}  // namespace

void GameHiddenTempleHost::TryGetPassLevelReward() {
  Temple().TryGetPassLevelReward();
}

bool GameHomeFeatureStatus::HiddenTempleRedPoint() const {
  return Temple().IsRedPoint();
}

bool GameHomeFeatureStatus::HiddenTempleAllPass() const {
  return Temple().IsAllPass(-1);
}

int32_t GameHomeLevelRewards::TakeLevelReward(MainGame::PropEnum prop) {
  if (prop != MainGame::PropEnum::Pickaxes)
    return HomeLevelRewardsPlaceholder::TakeLevelReward(prop);
  MainGame::HiddenTempleSystem& temple = Temple();
  const int32_t count = temple.rewardCount;
  temple.rewardCount = 0;
  return count;
}

}  // namespace app

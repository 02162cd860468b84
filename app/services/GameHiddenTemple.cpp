/*
 * Passes the pass-level reward request on to HiddenTempleSystem, which it looks up through the
 * player architecture on each call.
 */
#include "app/services/GameHiddenTemple.h"

#include "framework/architecture/PlayerArchitecture.h"
#include "modes/hiddentemple/HiddenTempleSystem.h"

namespace app {

void GameHiddenTempleHost::TryGetPassLevelReward() {
  MainGame::PlayerArchitecture::Interface()
      .GetSystem<MainGame::HiddenTempleSystem>()
      .TryGetPassLevelReward();
}

}  // namespace app

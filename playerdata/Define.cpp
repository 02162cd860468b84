/*
 * Picks the unlock levels from the player's current state at each call, so a changed flag counts
 * from the next call on.
 */
#include "playerdata/Define.h"

#include "playerdata/PlayerDataHost.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {

int32_t Define::topicUnlockLevel() {
  return PlayerDataHost::Current().IsTestNewThemeTopic() ? 35 : 50;
}

int32_t Define::stampUnlockLevel() {
  return SaveDataMgr::S().GetGameData().activityNewUnlock ? 15 : 25;
}

int32_t Define::starTaskUnlockLevel() {
  return SaveDataMgr::S().GetGameData().activityNewUnlock ? 25 : 15;
}

}  // namespace MainGame

/*
 * Takes the time and the rewarded videos from the game manager, on each call.
 */
#include "app/services/GameMgrPlayerDataHost.h"

#include <string>
#include <utility>

#include "flow/game/GameMgr.h"

namespace app {

using MainGame::GameMgr;

base::DateTime GameMgrPlayerDataHost::ServerTime() const {
  return GameMgr::S().serverTime();
}

bool GameMgrPlayerDataHost::IsServerTimeValid() const {
  return GameMgr::S().IsServerTimeValid();
}

bool GameMgrPlayerDataHost::ShowRewardVideo(std::function<void(bool earned)> callback) {
  // The manager reports a text and a flag; only the flag is passed on, and an empty callback is
  // allowed.
  return GameMgr::S().ShowReward([callback = std::move(callback)](const std::string&, bool earned) {
    if (callback) callback(earned);
  });
}

}  // namespace app

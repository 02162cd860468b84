/*
 * Stateless adapter: both calls go straight to the GameMgr singleton and return its result.
 */
#include "flow/game/GameMgrStartHost.h"

#include "flow/game/GameMgr.h"

namespace MainGame {

engine::Routine GameMgrStartHost::PreLoad() {
  return GameMgr::S().PreLoad();
}

void GameMgrStartHost::StartGame() {
  GameMgr::S().StartGame();
}

}  // namespace MainGame

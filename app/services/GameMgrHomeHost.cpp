/*
 * Passes each call on to the game manager and keeps nothing itself. The open flag and the word
 * pass delta therefore live in the manager, and a value set here is the one its other readers see.
 */
#include "app/services/GameMgrHomeHost.h"

#include <utility>

#include "flow/game/GameMgr.h"

namespace app {

using MainGame::GameMgr;

bool GameMgrHomeHost::isHomePanelShow() const {
  return GameMgr::S().isHomePanelShow;
}
void GameMgrHomeHost::set_isHomePanelShow(bool value) {
  GameMgr::S().isHomePanelShow = value;
}
void GameMgrHomeHost::StartGameLevel() {
  GameMgr::S().StartGameLevel();
}
void GameMgrHomeHost::PlayBgm() {
  GameMgr::S().PlayBgm();
}
void GameMgrHomeHost::ShowBanner() {
  GameMgr::S().ShowBanner();
}
int32_t GameMgrHomeHost::WordPassDelta() const {
  return GameMgr::S().wordPassDelta;
}
void GameMgrHomeHost::SetWordPassDelta(int32_t value) {
  GameMgr::S().wordPassDelta = value;
}
// The callback goes on unwrapped, and the result is the manager's own answer.
bool GameMgrHomeHost::ShowReward(std::function<void(const std::string&, bool)> callback) {
  return GameMgr::S().ShowReward(std::move(callback));
}

}  // namespace app

#include "flow/game/GameFlowHost.h"

#include <memory>

#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"

namespace MainGame {

base::DateTime GameFlowHost::ServerTime() const {
  return GameMgr::S().serverTime();
}

int32_t GameFlowHost::CurrentLevelNum() const {
  const int32_t level = GameProgressMgr::S().CurrentLevelNum();
  return level > 0 ? level : FlowHost::CurrentLevelNum();
}

bool GameFlowHost::IsInChallenge() const {
  return GameMgr::S().isInChallenge;
}

bool GameFlowHost::IsInThemeLevel() const {
  return GameMgr::S().isInThemeLevel;
}

bool GameFlowHost::IsOldLevelMode() const {
  return GameMgr::S().isOldLevelMode;
}

bool GameFlowHost::IsFunctionLevelMode() const {
  return GameMgr::S().isFunctionLevelMode;
}

int32_t GameFlowHost::FunctionLevelMode() const {
  return static_cast<int32_t>(GameMgr::S().functionLevelMode);
}

Define::PropType GameFlowHost::CurGuidePropType() const {
  return GameMgr::S().curGuidePropType;
}

bool GameFlowHost::IsOnline() const {
  return GameMgr::S().onLineState;
}

bool GameFlowHost::CheckOnline() const {
  return GameMgr::S().CheckOnline();
}

void GameFlowHost::SetPauseByShare() {
  GameMgr::S().pauseByShare = true;
}

void InstallGameFlowHost() {
  FlowHost::Install(std::make_shared<GameFlowHost>());
}

}  // namespace MainGame

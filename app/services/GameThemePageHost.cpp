#include "app/services/GameThemePageHost.h"

#include "tasks/DailyTaskMgr.h"

namespace app {

bool GameThemePageHost::DailyTaskFirstUnlock() const {
  return MainGame::DailyTaskMgr::S().firstUnlock;
}

void GameThemePageHost::ClearDailyTaskFirstUnlock() {
  MainGame::DailyTaskMgr::S().firstUnlock = false;
}

}  // namespace app

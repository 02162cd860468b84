/*
 * Reads and clears the first-unlock mark directly on the daily task manager, so reading it does
 * not use it up: the page must clear it itself.
 */
#include "app/services/GameThemePageHost.h"

#include "modes/hiddentemple/HiddenTempleGuidePanels.h"
#include "presentation/panels/UIMgr.h"
#include "tasks/DailyTaskMgr.h"

namespace app {

bool GameThemePageHost::DailyTaskFirstUnlock() const {
  return MainGame::DailyTaskMgr::S().firstUnlock;
}

void GameThemePageHost::ClearDailyTaskFirstUnlock() {
  MainGame::DailyTaskMgr::S().firstUnlock = false;
}

void GameThemePageHost::OpenHiddenBlockGuide() {
  if (auto* ui = TesselFramework::UIMgr::S()) ui->OpenTopPanel<MainGame::HiddenBlockGuidePanel>();
}

}  // namespace app

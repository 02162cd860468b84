#include "app/services/GameHomeFeatureEntries.h"

#include "home/themes/GameThemePanel.h"
#include "modes/dailychallenge/DcEntry.h"
#include "presentation/panels/UIMgr.h"
#include "services/NotificationMgr.h"

namespace app {

bool GameHomeFeatureEntries::OpenDailyChallenge() {
  return MainGame::DcEntry::Enter();
}

bool GameHomeFeatureEntries::OpenThemes() {
  auto* ui = TesselFramework::UIMgr::S();
  return ui && ui->OpenPanel<MainGame::GameThemePanel>(MainGame::ThemePageArgs{.from = 1});
}

bool GameHomeFeatureEntries::TryShowPrePermission() {
  return SdkAdapter::NotificationMgr::S().TryShowPrePermission();
}

}  // namespace app

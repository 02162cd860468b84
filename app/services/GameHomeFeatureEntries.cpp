#include "app/services/GameHomeFeatureEntries.h"

#include "flow/shared/GameUtility.h"
#include "home/themes/GameThemePanel.h"
#include "presentation/panels/UIMgr.h"
#include "services/NotificationMgr.h"

namespace app {

bool GameHomeFeatureEntries::OpenThemes() {
  auto* ui = TesselFramework::UIMgr::S();
  return ui && ui->OpenPanel<MainGame::GameThemePanel>(MainGame::ThemePageArgs{.from = 1});
}

bool GameHomeFeatureEntries::OpenTopics() {
  MainGame::GameUtility::OpenLeveThemePanel({});
  return true;
}

bool GameHomeFeatureEntries::TryShowPrePermission() {
  return SdkAdapter::NotificationMgr::S().TryShowPrePermission();
}

}  // namespace app

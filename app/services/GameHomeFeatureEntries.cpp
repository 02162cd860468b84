#include "app/services/GameHomeFeatureEntries.h"

#include "collections/stamps/StampActivityMgr.h"
#include "home/themes/GameThemePanel.h"
#include "presentation/panels/UIMgr.h"
#include "services/NotificationMgr.h"

namespace app {

bool GameHomeFeatureEntries::OpenThemes() {
  auto* ui = TesselFramework::UIMgr::S();
  return ui && ui->OpenPanel<MainGame::GameThemePanel>(MainGame::ThemePageArgs{.from = 1});
}

bool GameHomeFeatureEntries::TryShowPrePermission() {
  return SdkAdapter::NotificationMgr::S().TryShowPrePermission();
}

bool GameHomeFeatureEntries::TryShowStampPeriodTip() {
  // The period is recorded as announced; its dialog comes with the stamp screens, so nothing is
  // shown and the home screen's sequence goes on.
  MainGame::StampActivityMgr::S().TryShowStampPeriodTip();
  return false;
}

}  // namespace app

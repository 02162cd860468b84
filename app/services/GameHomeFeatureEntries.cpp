#include "app/services/GameHomeFeatureEntries.h"

#include "base/ServicePlaceholders.h"
#include "collections/stamps/StampActivityMgr.h"
#include "flow/shared/GameUtility.h"
#include "home/themes/GameThemePanel.h"
#include "modes/dailychallenge/DcEntry.h"
#include "modes/hiddentemple/HiddenTemplePanel.h"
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

bool GameHomeFeatureEntries::OpenHiddenTemple() {
  auto* ui = TesselFramework::UIMgr::S();
  return ui && ui->OpenPanel<MainGame::HiddenTemplePanel>();
}

bool GameHomeFeatureEntries::OpenTopics() {
  MainGame::GameUtility::OpenLeveThemePanel({});
  return true;
}

bool GameHomeFeatureEntries::TryShowPrePermission() {
  return SdkAdapter::NotificationMgr::S().TryShowPrePermission();
}

bool GameHomeFeatureEntries::TryShowStampPeriodTip() {
  // The period's start dialog comes with the stamp screens. Announcing the period clears the
  // tickets and duplicates left over, so it waits for the dialog that tells the player: until
  // then a due announcement counts as not shown and changes nothing.
  if (!MainGame::StampActivityMgr::S().IsStampPeriodTipDue()) return false;
  base::ServicePlaceholders::Used("StampPanel");
  return false;
}

}  // namespace app

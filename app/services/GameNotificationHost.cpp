/*
 * Lets the notification service read and change game state without knowing where it is kept. Most
 * answers come from the player record, the others from the stamp and statistics records, the
 * function manager, the version manager and the game utilities. Nothing is cached, so an answer
 * reflects the state at the moment of the call. The small bridge at the end works the other way
 * round and carries a game change to the notification manager.
 */
#include "app/services/GameNotificationHost.h"

#include "flow/features/FunctionMgr.h"
#include "flow/features/GameVersionMgr.h"
#include "flow/game/GameMgr.h"
#include "flow/shared/GameUtility.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/ForAnalyseData.h"
#include "playerdata/records/StampSaveData.h"
#include "presentation/panels/UIMgr.h"
#include "services/NotiPrePermissionPanel.h"
#include "services/NotificationMgr.h"

namespace app {
namespace {

using MainGame::FunctionMgr;
using MainGame::SaveDataMgr;

// Fetched again for each use, so no reference to the record is held between calls.
MainGame::GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

}  // namespace

bool GameNotificationHost::IsNotiOpen() const {
  return Data().isNotiOpen;
}
void GameNotificationHost::SetNotiOpen(bool open) {
  // Goes through the record's setter, while the getter above reads the field directly.
  Data().SetNotiOpen(open);
}
bool GameNotificationHost::DcUnlockTiped() const {
  return Data().dcUnlockTiped;
}
bool GameNotificationHost::TopicUnlocked() const {
  return Data().topicUnlocked;
}
base::DateTime GameNotificationHost::LastOpenTime() const {
  return Data().GetLastOpenTime();
}
bool GameNotificationHost::IsDailyTaskUnlocked() const {
  return MainGame::GameUtility::IsDailyTaskUnlock();
}
bool GameNotificationHost::IsTournamentUnlocked() const {
  return Data().tournamentUnlocked;
}
bool GameNotificationHost::IsStampUnlocked() const {
  // The stamps keep their unlock flag in their own record, unlike the topic and tournament flags.
  return SaveDataMgr::S().GetStampSaveData().unlocked;
}
bool GameNotificationHost::IsThanksgivingUnlocked() const {
  // This unlock and the garden mission's are asked of the function manager; they are not read from
  // a save record here.
  return FunctionMgr::S().IsUnlock(FunctionMgr::FunctionEnum::Thanksgiving);
}
bool GameNotificationHost::IsGardenMissionUnlocked() const {
  return FunctionMgr::S().IsUnlock(FunctionMgr::FunctionEnum::GardenMission);
}
bool GameNotificationHost::IsNewDay() const {
  return MainGame::GameVersionMgr::S().isNewDay;
}
int32_t GameNotificationHost::OpenDays() const {
  return SaveDataMgr::S().GetAnalyseData().openDays;
}
void GameNotificationHost::HideBanner() {
  MainGame::GameMgr::S().HideBanner();
}
void GameNotificationHost::ShowBanner() {
  MainGame::GameMgr::S().ShowBanner();
}
bool GameNotificationHost::OpenPrePermissionPanel() {
  TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S();
  // True only if the panel really opened; a missing UI manager counts as not opened, so the caller
  // can tell that no prompt was shown.
  return ui && ui->OpenPanel<SdkAdapter::NotiPrePermissionPanel>() != nullptr;
}

void GameNotificationBridge::SetDcOpenState(bool open) {
  SdkAdapter::NotificationMgr::S().AndroidSetDCOpenState(open);
}

}  // namespace app

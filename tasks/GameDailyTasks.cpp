/*
 * Lets code that knows only the GameDailyTasks interface reach the daily tasks, by passing each
 * call on to DailyTaskMgr, the saved record, GameUtility or a host service. It keeps no progress
 * of its own in these methods. Configuration rows are handed out as small copied values, with
 * nullopt for an unknown id, so callers never hold pointers into the manager's maps.
 */
#include "tasks/GameDailyTasks.h"

#include "flow/game/GameMgr.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/OutsideServices.h"
#include "flow/shared/SideModeHosts.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/panels/UIMgr.h"
#include "puzzle/screen/MainGamePanel.h"
#include "services/NotificationMgr.h"
#include "tasks/DailyTaskMgr.h"

namespace MainGame {
namespace {

DailyTaskMgr& Mgr() {
  return DailyTaskMgr::S();
}

}  // namespace

int32_t GameDailyTasks::GetBoxNeedStar(int32_t index) const {
  return DailyTaskMgr::GetBoxNeedStar(index);
}
// Returns a copy, unlike the manager's method of the same name: changing it does not change the
// saved states.
std::vector<int32_t> GameDailyTasks::GetTaskBoxState() const {
  return Mgr().GetTaskBoxState();
}
std::vector<PropItem> GameDailyTasks::GetBoxRewards(int32_t index) const {
  return DailyTaskMgr::GetBoxReward(index);
}
bool GameDailyTasks::IsCanClaimBox(int32_t index) const {
  return Mgr().IsCanClaimBox(index);
}
int32_t GameDailyTasks::GetStarNums() const {
  return Mgr().GetStarNums;
}
// Overwrites the count, whereas OnStarTaskPaid adds to it.
void GameDailyTasks::SetStarNums(int32_t value) {
  Mgr().GetStarNums = value;
}
void GameDailyTasks::CollectStarTaskBox(int32_t index) {
  Mgr().CollectStarTaskBox(index);
}
void GameDailyTasks::CheckAchieve(int32_t achieveType) {
  // Goes straight to the record, without the IsDailyTask test that DailyTaskMgr::CompleteTask
  // makes.
  SaveDataMgr::S().GetDailyTaskData().CheckAchieve(
      static_cast<DailyTaskData::AchieveType>(achieveType));
}
void GameDailyTasks::CompleteTask(int32_t taskType, int32_t errorTimes, int32_t continues) {
  // The cast checks nothing, so the number has to be a CompleteTaskType value.
  Mgr().CompleteTask(static_cast<CompleteTaskType>(taskType), errorTimes, continues);
}
void GameDailyTasks::Init() {
  Mgr().Init();
}
void GameDailyTasks::UnlockDailyTask() {
  Mgr().UnlockDailyTask();
}
void GameDailyTasks::ShowTaskGuide() {
  TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S();
  // Without a UI manager or a level panel there is nothing to guide and the call does nothing.
  if (MainGamePanel* level = ui ? ui->FindPanel<MainGamePanel>() : nullptr)
    level->ShowOrHideTaskGuide(true);
}

bool GameDailyTasks::IsTestStampPeriod() const {
  return GameUtility::IsTestStampPeriod();
}
bool GameDailyTasks::IsActiveStamp() const {
  return CollectionsHost::Current().IsActiveStamp();
}
bool GameDailyTasks::IsOldLevelMode() const {
  return GameMgr::S().isOldLevelMode;
}
bool GameDailyTasks::IsTestAchieveTogether() const {
  return GameUtility::IsTestAchieveTogether();
}
bool GameDailyTasks::IsTestNewAchieveTogether() const {
  return GameUtility::IsTestNewAchieveTogether();
}
std::optional<StarTaskRule> GameDailyTasks::GetStarTaskRule(int32_t id) const {
  const DailyTaskStarConfig* row = Mgr().GetDailyTaskStarConfig(id);
  // Also the answer for rows InitDailyTask left out, such as 312 outside a stamp period.
  if (!row) return std::nullopt;
  return StarTaskRule{.AwardStarNum = row->AwardStarNum,
                      .CompleteNum = row->CompleteNum,
                      .Ordering = row->Ordering};
}
void GameDailyTasks::OnStarTaskPaid(int32_t stars) {
  // The same two steps as DailyTaskMgr::AddStar: the stars are added before collecting, so the
  // count already holds them if collecting pays out more.
  Mgr().GetStarNums += stars;
  Mgr().CollectTaskStarAll();
}
void GameDailyTasks::AddShowHintId(int32_t id) {
  Mgr().AddShowHintId(id);
}
void GameDailyTasks::OnFirstUnlock() {
  NativeHost& native = NativeHost::Current();
  native.SaveNativeProperty("daily_task_unlock", "1");
  SdkAdapter::NotificationMgr::S().TrySetBlockSkinUnlock();
}
void GameDailyTasks::OnMostTasksCollected() {
  SdkAdapter::NotificationMgr::S().SetSkipActivityAlarm21();
}
int32_t GameDailyTasks::GetAllCrownCount() const {
  // The tournament's crowns come with the tournament.
  return 0;
}
std::optional<ClassicTaskRule> GameDailyTasks::GetDailyTaskConfig(int32_t id) const {
  const DailyTaskConfig* row = Mgr().GetDailyTaskConfig(id);
  // The classic rows come only from SetDailyTaskConfigs, so until that has been called every id
  // ends here.
  if (!row) return std::nullopt;
  return ClassicTaskRule{.Type = row->Type, .Target = row->Target};
}
std::optional<int32_t> GameDailyTasks::GetTaskConfigIdByType(int32_t type, int32_t index) const {
  // With index -1 the row is drawn at random and two calls may differ, so a caller has to keep the
  // id it received.
  const DailyTaskConfig* row = Mgr().GetTaskConfigByType(static_cast<DailyTaskType>(type), index);
  if (!row) return std::nullopt;
  return row->Id;
}
bool GameDailyTasks::IsDcReady() const {
  return GameUtility::IsDcReady();
}

}  // namespace MainGame

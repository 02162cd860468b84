#pragma once
// The daily task manager behind the interfaces the layers below reach it through: the player
// data's and the home screen's star boxes and task events (DailyTasks), the game flow's start-up,
// unlock and level-screen guide (DailyTaskHost), and the record's rules (DailyTaskRecordHost).
// The composition root wires one object into all three slots:
//
//   auto tasks = std::make_shared<GameDailyTasks>();
//   base::Service<DailyTasks>::Wire(tasks);
//   base::Service<DailyTaskHost>::Wire(tasks);
//   base::Service<DailyTaskRecordHost>::Wire(tasks);
//
// Main thread only.
#include "flow/shared/SideModeHosts.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/records/DailyTaskRecordHost.h"

namespace MainGame {

class GameDailyTasks : public DailyTasks, public DailyTaskHost, public DailyTaskRecordHost {
 public:
  // DailyTasks
  int32_t GetBoxNeedStar(int32_t index) const override;
  std::vector<int32_t> GetTaskBoxState() const override;
  std::vector<PropItem> GetBoxRewards(int32_t index) const override;
  bool IsCanClaimBox(int32_t index) const override;
  int32_t GetStarNums() const override;
  void SetStarNums(int32_t value) override;
  void CollectStarTaskBox(int32_t index) override;
  void CheckAchieve(int32_t achieveType) override;
  void CompleteTask(int32_t taskType, int32_t errorTimes, int32_t continues) override;

  // DailyTaskHost
  void Init() override;
  void UnlockDailyTask() override;
  // The task button's guide on the open level screen.
  void ShowTaskGuide() override;

  // DailyTaskRecordHost
  bool IsTestStampPeriod() const override;
  bool IsActiveStamp() const override;
  bool IsOldLevelMode() const override;
  bool IsTestAchieveTogether() const override;
  bool IsTestNewAchieveTogether() const override;
  std::optional<StarTaskRule> GetStarTaskRule(int32_t id) const override;
  void OnStarTaskPaid(int32_t stars) override;
  void AddShowHintId(int32_t id) override;
  void OnFirstUnlock() override;
  void OnMostTasksCollected() override;
  int32_t GetAllCrownCount() const override;
  std::optional<ClassicTaskRule> GetDailyTaskConfig(int32_t id) const override;
  std::optional<int32_t> GetTaskConfigIdByType(int32_t type, int32_t index) const override;
  bool IsDcReady() const override;
};

}  // namespace MainGame

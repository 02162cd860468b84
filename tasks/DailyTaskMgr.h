#pragma once
// DailyTaskMgr: the daily tasks' entry for the rest of the game. It loads the star task and
// achievement configurations, renews the day at local midnight, routes game events to the star
// tasks and the staged achievements (the rules live in the record, DailyTaskData), shows their
// completion hints, counts the day's play time, unlocks the feature and holds the seven boxes'
// tables. Progress lives in the record; the manager keeps only what one run needs.
//
//   DailyTaskMgr::S().Init();                                  // start-up, once
//   DailyTaskMgr::S().CompleteTask(CompleteTaskType::PassLv, errors, -1);
//   if (DailyTaskMgr::S().IsCanClaimBox(3)) ...;
//
// Timers (real time, from Init to the end of the run): the renewal check every 30 s
// (checkRefresh, also at start-up; it renews when the day clock reaches NextRefreshTime, or
// when the device date went back before the last renewal's day) and a one-second tick
// (checkShowHintIds: the oldest waiting hint on the tick after it was queued and then 6 s
// apart; the play time, with star task 309 every 600 s and a write to the record every 11
// ticks). A renewal also restarts this run's play-time count, so yesterday's seconds never come
// back into today's.
//
// Log: "---------------------------Check Refresh tick {0}----------------------" (Game) at every
// check. Main thread only.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "framework/app/TSingleton.h"
#include "framework/eventing/OnEvent.h"
#include "playerdata/records/DailyTaskData.h"
#include "tasks/DailyTaskConfigs.h"

namespace MainGame {

class DailyTaskMgr : public TesselFramework::TSingleton<DailyTaskMgr> {
 public:
  // The stars each box needs, by box index.
  static const std::vector<int32_t> BoxNeedStar;
  // The boxes' rewards with the pet feature locked and unlocked, by box index.
  static const std::map<int32_t, std::vector<PropItem>> BoxRewardDic_Pet;
  static const std::map<int32_t, std::vector<PropItem>> BoxRewardDic_PetUnlock;
  static constexpr const char* kStarConfigResource = "GameConfig/daily_task_star_config_pet";

  DailyTaskMgr();
  ~DailyTaskMgr() override;

  // Start-up (the start-up chain, once): configurations, the renewal check, the login, the
  // play-days achievement on a new day, the timers, what an earlier run left to collect.
  void Init();
  // (Re)loads the star task and achievement configurations; the stamp manager calls it again
  // whenever the stamp event starts or ends.
  void InitDailyTask();
  static std::vector<DailyTaskStarConfig> LoadTaskStarConfig();
  void checkRefresh(int32_t tick);
  // A game event to the star tasks and the achievements.
  void CompleteTask(CompleteTaskType taskType, int32_t errorTimes, int32_t continues);
  void CompleteStarTaskById(int32_t id);
  void StampCompleteStarTaskById(int32_t id) { CompleteStarTaskById(id); }
  // Stars to show flying in grow; then everything to collect is collected.
  void AddStar(int32_t delta);
  bool CollectTaskStarAll();
  void TryAutoCollectTask() { CollectTaskStarAll(); }
  void CollectedStarTask(int32_t id);
  void CollectStarTaskBox(int32_t index);
  std::vector<int32_t>& GetTaskBoxState();
  bool IsCollectedAllBox();
  bool IsCanClaimBox(int32_t index);
  static int32_t GetBoxNeedStar(int32_t boxId);
  // The pet feature's table once pets are unlocked, else the other.
  static const std::map<int32_t, std::vector<PropItem>>& BoxRewardDic();
  static std::vector<PropItem> GetBoxReward(int32_t boxId);
  static const std::vector<PropItem>* GetBoxRewards(int32_t boxId);
  void ClearBoxState();
  void UnlockDailyTask();

  int32_t CanCollectNum();
  int32_t DailyTaskCanCollectNum();
  int32_t AchieveCanCollectNum();
  std::vector<TaskStarState>* GetTaskStarStates();
  const DailyTaskStarConfig* GetDailyTaskStarConfig(int32_t id) const;
  int32_t GetDailyTaskStarOrdering(int32_t id) const;
  void CompleteAchieve(int32_t achieveId);
  void CollectAchieve(int32_t achieveId);
  std::vector<AchieveState>& GetAchieveState();
  const DailyAchieveConfig* GetAchieveTaskConfig(int32_t id) const;
  // The classic variant's configurations (none are supplied).
  std::vector<TaskState>* GetTaskStates();
  void CollectedTask(int32_t id);
  const DailyTaskConfig* GetDailyTaskConfig(int32_t id) const;
  const DailyTaskConfig* GetTaskConfigByType(DailyTaskType type, int32_t index) const;

  // A classic task or an achievement became claimable: its hint waits and is reported.
  void AddShowHintId(int32_t id);
  void checkShowHintIds(int32_t tick);
  void showHintDialog(int32_t taskId);
  // The go button of an achievement row.
  void GoTo(TaskGotoType taskGotoType);
  // The daily challenge's jump: the calendar dialog of `dialogDay`, or (0) the challenge of the
  // latest unfinished day started.
  struct DcJump {
    int32_t dialogDay = 0;
  };
  static DcJump DcJumpFor(int32_t unfinishedDay, bool todayFinished, int32_t today,
                          bool playOldDay);
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);

  int32_t LoginTotalSeconds() const { return _loginTotalSeconds; }
  TaskGotoType DailyCloseGotoType = TaskGotoType::None;
  int32_t GetStarNums = 0;   // stars earned since they were last shown flying in
  bool firstUnlock = false;  // unlocked in this run (the theme red dots); not saved

  // The hints still waiting, oldest first (the state dump).
  const std::deque<int32_t>& PendingHints() const { return _needShowHintIds; }
  // The loaded star task rows, by id.
  const std::map<int32_t, DailyTaskStarConfig>& StarConfigs() const {
    return _dailyTaskStarConfigs;
  }
  // Installs classic task rows (they are not part of the game's content).
  void SetDailyTaskConfigs(std::vector<DailyTaskConfig> configs);

 private:
  static DailyTaskData& Record();
  void CancelTimers();

  std::map<int32_t, DailyTaskConfig> _dailyTaskConfigs;
  std::map<int32_t, DailyAchieveConfig> _achieveConfigs;
  std::map<int32_t, DailyTaskStarConfig> _dailyTaskStarConfigs;
  std::map<int32_t, std::vector<DailyTaskConfig>> _typeTaskConfigs;
  std::deque<int32_t> _needShowHintIds;
  int32_t _loginTotalSeconds = 0;
  int32_t _loginTaskSeconds = 0;  // towards the next 309, 0 .. 599
  float _showHintTimeCount = 0;
  float _showHintTime = 0.5f;
  float _saveTotalSecondCount = 0;
  bool _isStarTask = false;
  int32_t m_RefreshTimerId = -1;
  int32_t m_TickTimerId = -1;
};

}  // namespace MainGame

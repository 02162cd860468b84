#pragma once
// The daily tasks: today's star tasks with their progress, the seven star boxes and their
// milestone flags, the next daily renewal and today's play time; for all time, the staged
// achievements and the classic daily tasks. Cloud key "m_DailyTaskData_Handler".
//
// Stars themselves are the inventory prop Star; older versions kept them here (StarNums), and a
// load moves them into the inventory.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

// A classic daily task.
struct TaskState {
  int32_t Id = 0;
  int32_t CompletedNum = 0;
  int32_t State = 0;

  static void DescribeJson(base::JsonFields<TaskState>& f) {
    f.Field("Id", &TaskState::Id);
    f.Field("CompletedNum", &TaskState::CompletedNum);
    f.Field("State", &TaskState::State);
  }
};

// A staged achievement.
struct AchieveState {
  int32_t Id = 0;
  int32_t Stage = 0;
  int32_t CompleteNum = 0;
  int32_t State = 0;  // 0 running, 1 claimable, 2 collected

  static void DescribeJson(base::JsonFields<AchieveState>& f) {
    f.Field("Id", &AchieveState::Id);
    f.Field("Stage", &AchieveState::Stage);
    f.Field("CompleteNum", &AchieveState::CompleteNum);
    f.Field("State", &AchieveState::State);
  }
};

// A star task of the day.
struct TaskStarState {
  int32_t id = 0;           // 300 .. 315
  int32_t CompleteNum = 0;  // completions today
  int32_t CollectNum = 0;   // completions whose stars were collected
  int32_t State = 0;        // 0 running, 1 stars to collect, 2 done as often as allowed

  static void DescribeJson(base::JsonFields<TaskStarState>& f) {
    f.Field("id", &TaskStarState::id);
    f.Field("CompleteNum", &TaskStarState::CompleteNum);
    f.Field("CollectNum", &TaskStarState::CollectNum);
    f.Field("State", &TaskStarState::State);
  }
};

class DailyTaskData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.DailyTaskData";
  static constexpr size_t kBoxCount = 7;
  // The star tasks of the pet feature, in the order they join the list.
  static constexpr int32_t kPetTasks[] = {315, 314, 313};

  bool Unlocked = false;       // until then no task counts
  bool HasShowGuide = false;   // the star task panel's first guide was shown
  double NextRefreshTime = 0;  // the next renewal: seconds from 1970 on the local wall clock
  std::vector<TaskState> TaskStates;
  std::vector<AchieveState> AchieveStates;
  std::vector<TaskStarState> TaskStarStates;                            // in display order
  std::vector<int32_t> TaskStarBoxStates = std::vector<int32_t>(5, 0);  // per box: 1 opened
  int32_t StarNums = 0;           // older versions' stars; moved into the inventory at load
  std::string LastLoginDate;      // the date text of the last day seen by the play-days count
  int32_t LoginTotalSeconds = 0;  // seconds played today
  std::vector<bool> unlockBox;    // per box: today's star milestone event was sent
  bool unlockBox1 = false;        // older versions' milestone flags
  bool unlockBox2 = false;
  bool unlockBox3 = false;
  bool unlockBox4 = false;
  bool unlockBox5 = false;
  int32_t adBoxId = -1;  // opening this box sets it back to -1

  // The achievement counts read from other records (CheckAchieve).
  enum class AchieveType : int32_t { Stamp = 1, Themes = 2, Crown = 3, Garden = 4, SignFB = 5 };

  // A new record: one achievement state per row of the achievement table, in table order.
  void InitWithDefaultData() override;
  // Completes a loaded or new record: older stars into the inventory, missing achievements,
  // older milestone flags, seven boxes, and the pet tasks once unlocked.
  void OnDataLoadFinish() override;
  std::string ToString() const override { return DescribeFields(*this); }

  // ----- The star tasks of the day (DailyTaskData_Stars.cpp) -----
  // The rules reach the manager's configuration through DailyTaskRecordHost. Event 13 is
  // OnDailyTaskAndAchieveComplete; analytics go to the main service, every time.

  // Older stars into the inventory (without the prop's change events).
  void MigrateStarNum();
  // Pads both box lists to seven entries.
  void CheckBoxStateForPet();
  // The three pet tasks join the list from its tenth row on.
  void TryAddNetPetTask();
  void TryAddNewTask() {
    if (Unlocked) TryAddNetPetTask();
  }
  // A new day: the list 300 .. 310 (306/307/312 by the stamp-period rules), the pet tasks, boxes
  // closed, milestones cleared, no stars, no play time. isFirst unlocks the feature first.
  void RefreshDailyStarTask(bool isFirst);
  // The stamp event's tasks 312 and 307 join or leave when the event starts or ends.
  void UpdateStampTask();
  void ResetBoxState();
  // A game event (CompleteTaskType) to its star task; event 13 in every case.
  void CompleteTaskStar(int32_t taskType, int32_t errorTimes, int32_t continues);
  // One completion: counted, reported, paid at once through the manager's collect-all.
  void CompleteDailyStarTaskById(int32_t starTaskId);
  // The state rule: 2 at the cap, 1 with stars to collect, else 0.
  static void RefreshTaskStarState(TaskStarState& state, int32_t maxCompleteNum);
  // Collects one task's stars and moves its row (state 1 first, then 0 by Ordering, then 2).
  void CollectedDailyStarTask(int32_t starTaskId);
  // Collects every task in state 1, rows unmoved; true when anything was collected.
  bool CollectedStarAll();
  // The highest star milestone reached today, once: "collect_20_stars" .. "collect_140_stars".
  void ReportBoxUnlock();
  // Marks box boxId opened ("collect_1_chest" ..); an index outside the list is logged.
  void CollectTaskStarBox(int32_t boxId);
  // TaskStarStates, or null when empty; the first entry with the id, or null.
  std::vector<TaskStarState>* GetStarTaskStates();
  TaskStarState* GetStarTaskState(int32_t id);
  int32_t DailyStarTaskCanCollectNum() const;
  // The red dot of the task and achievement buttons.
  int32_t CanCollectNum() const;
  // Today's date text differs from the last one seen: stored, true.
  bool SetLoginDate();
  void SetLoginTotalSeconds(int32_t seconds);
  void ShowGuide();

  // ----- The staged achievements (DailyTaskData_Achieve.cpp) -----
  // The guard: nothing counts while locked outside the achieve-together group, nor ever in the
  // new-achievement group.
  void CompleteAchieve(int32_t achieveId);
  void RefreshAchieveState(int32_t achieveId);
  void CheckAchieve(AchieveType type);
  void CheckOldAchieve(int32_t taskType, int32_t errorTimes, int32_t continues);
  void CollectedAchieve(int32_t achieveId);
  void ChangeToNextStage(int32_t achieveId);
  std::vector<AchieveState>& GetAchieveStates() { return AchieveStates; }
  AchieveState* GetAchieveState(int32_t id);
  int32_t AchieveCanCollectNum() const;
  int32_t AchieveCanCollectId() const;
  void TEST_CompleteAchieve(int32_t achieveId);
  void TEST_ResetAchieve();

  // ----- The classic daily tasks (DailyTaskData_Classic.cpp; the star tasks are in use) -----
  void RefreshDailyTask(bool isFirst);
  void RefreshDailyTask(std::vector<TaskState> todayTasks);
  TaskState getNewTaskState(int32_t card, int32_t lastTaskType);
  bool CheckTodayTaskContainType(int32_t type) const;
  void CompleteTask(int32_t taskType, int32_t errorTimes, int32_t continues);
  void completetTaskByType(int32_t type);
  void completetTaskById(int32_t id);
  void CollectedTask(int32_t id);
  std::vector<TaskState>* GetTaskStates();
  TaskState* GetTaskState(int32_t id);
  int32_t DailyTaskCanCollectNum() const;

  static void DescribeJson(base::JsonFields<DailyTaskData>& f);

 private:
  void AddMissingAchievements();
};

}  // namespace MainGame

// The JSON conversions are compiled once, in DailyTaskData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::DailyTaskData);

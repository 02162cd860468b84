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

  // A new record: one achievement state per row of the achievement table, in table order.
  void InitWithDefaultData() override;
  // Completes a loaded or new record: older stars into the inventory, missing achievements,
  // older milestone flags, seven boxes, and the pet tasks once unlocked.
  void OnDataLoadFinish() override;
  std::string ToString() const override { return DescribeFields(*this); }

  // Older stars into the inventory (without the prop's change events).
  void MigrateStarNum();
  // Pads both box lists to seven entries.
  void CheckBoxStateForPet();
  // The three pet tasks join the list from its tenth row on.
  void TryAddNetPetTask();

  static void DescribeJson(base::JsonFields<DailyTaskData>& f);

 private:
  void AddMissingAchievements();
};

}  // namespace MainGame

// The JSON conversions are compiled once, in DailyTaskData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::DailyTaskData);

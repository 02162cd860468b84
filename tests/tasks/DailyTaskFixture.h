#pragma once
// The flow fixture (manual clock at 2026-03-10 12:00 UTC, fresh data folder, records and
// preferences, analytics collected) with a fresh daily task manager wired into its three slots,
// as the game wires it. `activeStamp` stands for the stamp event, which comes with its own
// subsystem.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/features/FunctionMgr.h"
#include "platform/Clock.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/PropMgr.h"
#include "playerdata/records/DailyTaskRecordHost.h"
#include "tasks/DailyTaskMgr.h"
#include "tasks/GameDailyTasks.h"
#include "tests/fixtures/flow/NotificationStandIn.h"
#include "tests/flow/shared/FlowFixture.h"

namespace MainGame::testing {

class TestDailyTasks : public GameDailyTasks {
 public:
  bool activeStamp = false;
  int mostCollected = 0;  // evening reminders skipped
  bool IsActiveStamp() const override { return activeStamp; }
  void OnMostTasksCollected() override {
    ++mostCollected;
    GameDailyTasks::OnMostTasksCollected();
  }
};

class DailyTaskFixture : public FlowFixture {
 protected:
  DailyTaskFixture()
      : tasks_(std::make_shared<TestDailyTasks>()),
        wiredTasks_(tasks_),
        wiredHost_(tasks_),
        wiredRecord_(tasks_),
        wiredNotifications_(notifications_) {
    FunctionMgr::ResetInstance();
    mgr_ = &DailyTaskMgr::ResetInstance();
    mgr_->InitDailyTask();
  }

  DailyTaskData& record() { return registry_->GetDailyTaskData(); }
  int32_t stars() { return props().GetPropCount(PropEnum::Star); }
  // Unlocks the feature as the level screen does at its level.
  void Unlock() { mgr_->UnlockDailyTask(); }
  std::vector<int32_t> DayIds() {
    std::vector<int32_t> ids;
    for (const TaskStarState& s : record().TaskStarStates)
      ids.push_back(s.id);
    return ids;
  }
  TaskStarState* Task(int32_t id) { return record().GetStarTaskState(id); }
  int Count(const std::string& report) const {
    return static_cast<int>(std::count(reports.begin(), reports.end(), report));
  }
  // Runs the engine (and with it the wall clock) a second a frame. A timer fires once its due
  // time is strictly before the frame's, so each frame is a hair over a second: the one-second
  // tick runs once a frame, as it runs once a second at sixty frames a second.
  void Seconds(int n) { Frames(n, 1.001); }

  std::shared_ptr<TestDailyTasks> tasks_;
  base::ScopedService<DailyTasks> wiredTasks_;
  base::ScopedService<DailyTaskHost> wiredHost_;
  base::ScopedService<DailyTaskRecordHost> wiredRecord_;
  std::shared_ptr<RecordNotificationHost> notifications_ =
      std::make_shared<RecordNotificationHost>();
  base::ScopedService<SdkAdapter::NotificationHost> wiredNotifications_;
  DailyTaskMgr* mgr_ = nullptr;
};

}  // namespace MainGame::testing

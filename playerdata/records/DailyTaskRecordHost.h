#pragma once
// What the daily task record's rules (DailyTaskData) need of the daily task manager and the
// subsystems above the player data: the star task and classic task configurations the manager
// loaded, the user groups and the stamp event, the past-level replay, the completion hints, the
// tournament's crowns and the native side of the first unlock. The manager wires it (tasks/);
// a record whose host is not wired is a fault of the set-up (base::ServiceNotWired).
//
//   DailyTaskRecordHost::Current().GetStarTaskRule(300);
//
// Main thread only.
#include <cstdint>
#include <optional>

#include "base/Service.h"

namespace MainGame {

// The parts of a star task's configuration row the record's rules read.
struct StarTaskRule {
  int32_t AwardStarNum = 0;  // stars per completion
  int32_t CompleteNum = -1;  // completions allowed a day; -1 unlimited
  int32_t Ordering = 0;      // sort key of running rows
};

// The parts of a classic task's configuration the record's rules read.
struct ClassicTaskRule {
  int32_t Type = 0;    // DailyTaskType
  int32_t Target = 0;  // completions needed
};

class DailyTaskRecordHost {
 public:
  virtual ~DailyTaskRecordHost() = default;
  static DailyTaskRecordHost& Current() { return base::Service<DailyTaskRecordHost>::Get(); }

  // GameUtility.IsTestStampPeriod, StampActivityMgr.isActiveStamp, GameMgr.isOldLevelMode,
  // GameUtility.IsTestAchieveTogether and IsTestNewAchieveTogether.
  virtual bool IsTestStampPeriod() const = 0;
  virtual bool IsActiveStamp() const = 0;
  virtual bool IsOldLevelMode() const = 0;
  virtual bool IsTestAchieveTogether() const = 0;
  virtual bool IsTestNewAchieveTogether() const = 0;

  // The manager's loaded star task row; none when it did not load one for the id.
  virtual std::optional<StarTaskRule> GetStarTaskRule(int32_t id) const = 0;
  // A completion paid its stars: the manager's stars to show grow by `stars`, then it collects
  // every task that has stars to collect.
  virtual void OnStarTaskPaid(int32_t stars) = 0;
  // DailyTaskMgr.AddShowHintId: a classic task or an achievement became claimable.
  virtual void AddShowHintId(int32_t id) = 0;

  // The first unlock: the native preference "daily_task_unlock" and the block-skin notice.
  virtual void OnFirstUnlock() = 0;
  // More than two of the day's classic tasks are collected: the day's evening reminder is skipped.
  virtual void OnMostTasksCollected() = 0;
  // TournamentMgr.GetAllCrownCount.
  virtual int32_t GetAllCrownCount() const = 0;

  // The classic tasks: a configuration by id, one of a type (a random one for index -1), and
  // whether the daily challenge may be offered (GameUtility.IsDcReady).
  virtual std::optional<ClassicTaskRule> GetDailyTaskConfig(int32_t id) const = 0;
  virtual std::optional<int32_t> GetTaskConfigIdByType(int32_t type, int32_t index) const = 0;
  virtual bool IsDcReady() const = 0;
};

}  // namespace MainGame

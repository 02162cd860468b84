/*
 * Collects the daily tasks' current state into one JSON object, drawing on the saved record, the
 * star count in the inventory and the task manager. Everything is copied at the moment of the
 * call, so the result does not follow later changes.
 */
#include "tasks/TasksStateDump.h"

#include "flow/shared/GameUtility.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "tasks/DailyTaskMgr.h"

namespace MainGame {

nlohmann::json TasksStateJson() {
  const DailyTaskData* record = &SaveDataMgr::S().GetDailyTaskData();
  DailyTaskMgr& mgr = DailyTaskMgr::S();
  nlohmann::json out;
  out["unlocked"] = record->Unlocked;
  // Both forms come from the same stored number, so they cannot disagree.
  out["nextRefresh"] = {
      {"seconds", record->NextRefreshTime},
      {"time", GameUtility::GetDateTimeFromUnixTotalSeconds(record->NextRefreshTime)
                   .ToString("yyyy-MM-ddTHH:mm:ss")}};
  out["stars"] = PropMgr::S().GetPropCount(PropEnum::Star);
  out["starsToShow"] = mgr.GetStarNums;
  // Starts as an explicit array so that a record without tasks gives [] and not null.
  nlohmann::json day = nlohmann::json::array();
  for (const TaskStarState& s : record->TaskStarStates) {
    day.push_back({{"id", s.id},
                   {"completed", s.CompleteNum},
                   {"collected", s.CollectNum},
                   {"state", s.State}});
  }
  out["day"] = std::move(day);
  out["boxes"] = record->TaskStarBoxStates;
  out["milestones"] = record->unlockBox;
  out["playSeconds"] = mgr.LoginTotalSeconds();
  // Copying through a vector gives a plain array of numbers whatever container holds the hints.
  out["hints"] =
      nlohmann::json(std::vector<int32_t>(mgr.PendingHints().begin(), mgr.PendingHints().end()));
  nlohmann::json achievements = nlohmann::json::array();
  for (const AchieveState& s : record->AchieveStates) {
    achievements.push_back(
        {{"id", s.Id}, {"stage", s.Stage}, {"count", s.CompleteNum}, {"state", s.State}});
  }
  out["achievements"] = std::move(achievements);
  return out;
}

}  // namespace MainGame

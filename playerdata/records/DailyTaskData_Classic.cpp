// The classic daily tasks: three cards a day, each drawn from its own group of task types. The
// star tasks are the variant in use (GameUtility.IsTestDailyTaskStar), so nothing in the game
// reaches these rules; they stand behind the other answer of that switch.
#include <algorithm>
#include <array>
#include <vector>

#include "base/DateTime.h"
#include "base/Random.h"
#include "base/TimeSpan.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/records/DailyTaskRecordHost.h"

namespace MainGame {
namespace {

DailyTaskRecordHost& Host() {
  return DailyTaskRecordHost::Current();
}

// DailyTaskType.
constexpr int32_t kNone = 0;
constexpr int32_t kClearLevel = 1;
constexpr int32_t kPassLevelWithError = 2;
constexpr int32_t kGetCombos = 3;
constexpr int32_t kUseBooster = 4;
constexpr int32_t kLoginTimesToday = 5;
constexpr int32_t kPassDailyChallenge = 6;
constexpr int32_t kWatchRewardedVideos = 7;

// CompleteTaskType.
constexpr int32_t kEventPassLv = 1;
constexpr int32_t kEventGetGrade = 3;
constexpr int32_t kEventUseBooster = 4;
constexpr int32_t kEventLogin = 5;
constexpr int32_t kEventPassDailyChallenge = 6;
constexpr int32_t kEventWatchRewardVideos = 7;

// The card groups (Card1DailyTaskTypes .. Card3DailyTaskTypes).
const std::array<std::vector<int32_t>, 3> kCardTypes = {
    std::vector<int32_t>{kClearLevel, kPassLevelWithError},
    std::vector<int32_t>{kGetCombos, kUseBooster},
    std::vector<int32_t>{kLoginTimesToday, kPassDailyChallenge, kWatchRewardedVideos}};

// The card that is already done on the first day.
constexpr int32_t kFirstDayTask = 117;

}  // namespace

// Renews the three cards for the day. The first call unlocks the feature before the locked check,
// so it passes that check itself; later calls do nothing while the record is locked.
void DailyTaskData::RefreshDailyTask(bool isFirst) {
  if (isFirst) {
    Unlocked = true;
    Host().OnFirstUnlock();
  }
  if (!Unlocked) return;
  // Tomorrow's local midnight, in seconds since the epoch: on 1 January 1970 this would give
  // 86400.
  NextRefreshTime = static_cast<double>(base::DateTime::Today().AddDays(1).Ticks() -
                                        base::DateTime::UnixEpochTicks) /
                    static_cast<double>(base::TimeSpan::TicksPerSecond);
  if (isFirst) {
    // The first day has fixed cards instead of drawn ones, and the first is in state 1 at once, so
    // there is something to collect straight away. A type without a configured task leaves id 0.
    TaskStates = {
        TaskState{.Id = kFirstDayTask, .CompletedNum = 1, .State = 1},
        TaskState{.Id = Host().GetTaskConfigIdByType(kClearLevel, 0).value_or(0)},
        TaskState{.Id = Host().GetTaskConfigIdByType(kWatchRewardedVideos, 0).value_or(0)}};
  } else if (TaskStates.size() == 3) {
    // Each card is replaced in its own place. The old card's type is read before the overwrite, so
    // that the new draw can avoid it.
    for (int32_t card = 1; card <= 3; ++card) {
      TaskState& old = TaskStates[static_cast<size_t>(card - 1)];
      const int32_t lastType = Host().GetDailyTaskConfig(old.Id).value_or(ClassicTaskRule{}).Type;
      old = getNewTaskState(card, lastType);
    }
  } else {
    for (int32_t card = 1; card <= 3; ++card)
      TaskStates.push_back(getNewTaskState(card, kNone));
  }
  SetDataDirty();
}

void DailyTaskData::RefreshDailyTask(std::vector<TaskState> todayTasks) {
  TaskStates = std::move(todayTasks);
}

// Draws a task type from the card's group, leaving out the type the card had last. Card 1 after
// type 1 can only become type 2; card 3 after type 5, with the daily challenge not ready, can only
// become type 7. At most one type leaves groups 1 and 2 and at most two leave group 3, so with the
// present groups one remains.
TaskState DailyTaskData::getNewTaskState(int32_t card, int32_t lastTaskType) {
  std::vector<int32_t> types = kCardTypes[static_cast<size_t>(std::clamp(card, 1, 3) - 1)];
  std::erase(types, lastTaskType);
  if (card == 3 && !Host().IsDcReady()) std::erase(types, kPassDailyChallenge);
  if (types.empty()) return TaskState{};
  const int32_t type =
      types[static_cast<size_t>(base::Random::Global().Range(0, static_cast<int>(types.size())))];
  return TaskState{.Id = Host().GetTaskConfigIdByType(type, -1).value_or(0)};
}

bool DailyTaskData::CheckTodayTaskContainType(int32_t type) const {
  if (!Unlocked) return false;
  return std::any_of(TaskStates.begin(), TaskStates.end(), [&](const TaskState& t) {
    const auto rule = Host().GetDailyTaskConfig(t.Id);
    // An id without a configured rule matches no type.
    return rule && rule->Type == type;
  });
}

void DailyTaskData::CompleteTask(int32_t taskType, int32_t errorTimes, int32_t continues) {
  if (!Unlocked) return;
  switch (taskType) {
    case kEventPassLv:
      completetTaskByType(kClearLevel);
      // One passed level can count twice, for the clear-level card and for the error card. An
      // errorTimes of -1 leaves the error tasks out.
      if (errorTimes != -1 && CheckTodayTaskContainType(kPassLevelWithError)) {
        if (errorTimes <= 0) {
          // A pass without errors satisfies all three error tasks, a pass with one error only 105,
          // and two or more errors none. Ids that are not among today's cards are ignored by
          // completetTaskById.
          for (int32_t id : {103, 104, 105})
            completetTaskById(id);
        } else if (errorTimes == 1) {
          completetTaskById(105);
        }
      }
      break;
    case kEventGetGrade:
      // Exact run lengths: a run of 4 counts for 107 only, not for 106 too.
      if (continues == 5) completetTaskById(108);
      if (continues == 4) completetTaskById(107);
      if (continues == 3) completetTaskById(106);
      break;
    case kEventUseBooster:
      completetTaskByType(kUseBooster);
      break;
    case kEventLogin:
      completetTaskByType(kLoginTimesToday);
      break;
    case kEventPassDailyChallenge:
      completetTaskByType(kPassDailyChallenge);
      break;
    case kEventWatchRewardVideos:
      completetTaskByType(kWatchRewardedVideos);
      break;
    default:
      break;
  }
  TesselFramework::EnumEventSystem::S().Send(EventID::OnDailyTaskAndAchieveComplete);
}

void DailyTaskData::completetTaskByType(int32_t type) {
  if (!Unlocked) return;
  for (TaskState& task : TaskStates) {
    const auto rule = Host().GetDailyTaskConfig(task.Id);
    if (!rule || rule->Type != type) continue;
    // Only the first card of the type is considered; once it is done, a later card of the same
    // type is not tried.
    if (task.State != 0) return;
    ++task.CompletedNum;
    if (task.CompletedNum >= rule->Target) {
      // Holds the count at the target, so it does not run past it.
      task.CompletedNum = rule->Target;
      task.State = 1;
      Host().AddShowHintId(task.Id);
    }
    SetDataDirty();
    return;
  }
}

// Counts one step for a card of today in state 0. The state change needs a rule whose target
// equals the new count; with a target of 3, the step from 2 to 3 makes the card collectable and
// adds its hint.
void DailyTaskData::completetTaskById(int32_t id) {
  if (!Unlocked) return;
  TaskState* task = GetTaskState(id);
  if (!task || task->State != 0) return;
  ++task->CompletedNum;
  if (const auto rule = Host().GetDailyTaskConfig(id); rule && task->CompletedNum == rule->Target) {
    task->State = 1;
    Host().AddShowHintId(id);
  }
  SetDataDirty();
}

void DailyTaskData::CollectedTask(int32_t id) {
  if (!Unlocked) return;
  if (TaskState* task = GetTaskState(id); task && task->State == 1) {
    // State 2 is final for the day: completing needs state 0 and collecting needs state 1, so the
    // card stays put until the list is renewed.
    task->State = 2;
    SetDataDirty();
  }
  TesselFramework::EnumEventSystem::S().Send(EventID::OnDailyTaskAndAchieveComplete);
  const auto collected = std::count_if(TaskStates.begin(), TaskStates.end(),
                                       [](const TaskState& t) { return t.State == 2; });
  // More than two means all three cards of a normal day; two collected cards are not enough.
  if (collected > 2) Host().OnMostTasksCollected();
}

std::vector<TaskState>* DailyTaskData::GetTaskStates() {
  // Callers have to check for null, which stands for an empty list. Otherwise they get the
  // record's own list, not a copy.
  return TaskStates.empty() ? nullptr : &TaskStates;
}

TaskState* DailyTaskData::GetTaskState(int32_t id) {
  auto it = std::find_if(TaskStates.begin(), TaskStates.end(),
                         [&](const TaskState& t) { return t.Id == id; });
  // Points into TaskStates, so it must not be kept across a renewal that replaces or extends the
  // list.
  return it == TaskStates.end() ? nullptr : &*it;
}

int32_t DailyTaskData::DailyTaskCanCollectNum() const {
  // Counts finished cards whose reward is still waiting; collected ones are in state 2 and drop
  // out.
  return static_cast<int32_t>(std::count_if(TaskStates.begin(), TaskStates.end(),
                                            [](const TaskState& t) { return t.State == 1; }));
}

}  // namespace MainGame

// The star tasks of the day: the day list, completions, collections, milestones and boxes.
#include <algorithm>
#include <array>
#include <string>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "playerdata/PropMgr.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/records/DailyTaskRecordHost.h"
#include "services/EventReportMgr.h"

namespace MainGame {
namespace {

using TesselFramework::EnumEventSystem;

DailyTaskRecordHost& Host() {
  return DailyTaskRecordHost::Current();
}

void SendChanged() {
  EnumEventSystem::S().Send(EventID::OnDailyTaskAndAchieveComplete);
}

void Report(std::string_view name) {
  EventReportMgr::S().ReportEvent(name);
}

// The game events that count star tasks (CompleteTaskType).
constexpr int32_t kPassLv = 1;
constexpr int32_t kGetGrade = 3;
constexpr int32_t kUseBooster = 4;
constexpr int32_t kPassDailyChallenge = 6;
constexpr int32_t kWatchRewardVideos = 7;
constexpr int32_t kGetBlockTheme = 9;
constexpr int32_t kHatchPet = 10;
constexpr int32_t kPetCompleteEat = 11;

// Within the stamp period this row is swapped for 312 while the stamp is active and left out while
// it is not. Outside the period it stays as 306.
constexpr int32_t kStampTask = 306;
constexpr int32_t kAvatarTask = 307;
constexpr int32_t kStampEventTask = 312;

// The analytics event of each star task's completion; 312 sends none.
std::string_view CompletionEvent(int32_t id) {
  switch (id) {
    case 300:
      return "clear_one_level";
    case 301:
      return "find_one_bonus_word";
    case 302:
      return "use_one_booster";
    case 303:
      return "get_one_Marvelous_combo";
    case 304:
      return "get_one_Fabulous_combo";
    case 305:
      return "complete_one_DC";
    case 306:
      return "redeem_one_stamp";
    case 307:
      return "get_one_new_avatar";
    case 308:
      return "get_one_new_background";
    case 309:
      return "stay_for_ten_minutes";
    case 310:
      return "watch_one_rewarded";
    case 313:
      return "Get_1_new_block_theme";
    case 314:
      return "Hatch_1_pet";
    case 315:
      return "Pet_completes_eating";
    default:
      return {};
  }
}

// Entry i belongs with kMilestoneEvents[i] and unlockBox[i]. The values must rise, because
// ReportBoxUnlock keeps the last one reached as the highest.
constexpr std::array<int32_t, DailyTaskData::kBoxCount> kMilestoneStars = {20,  40,  60, 80,
                                                                           100, 120, 140};
constexpr std::array<const char*, DailyTaskData::kBoxCount> kMilestoneEvents = {
    "collect_20_stars",  "collect_40_stars",  "collect_60_stars", "collect_80_stars",
    "collect_100_stars", "collect_120_stars", "collect_140_stars"};

// Seconds from 1970 to the wall-clock reading, both taken as plain calendar values.
double DayClockSeconds(const base::DateTime& wallClock) {
  // The cast comes before the division, so fractions of a second survive. A reading of 3 January
  // 1970 00:00 gives 172800, two days of 86400 seconds, with no time zone applied.
  return static_cast<double>(wallClock.Ticks() - base::DateTime::UnixEpochTicks) /
         static_cast<double>(base::TimeSpan::TicksPerSecond);
}

}  // namespace

// Rebuilds the day from nothing: rows, boxes, star count and login seconds all restart together,
// so the milestones count from 0 again. A first call unlocks the record before the check below;
// otherwise a locked record is left untouched.
void DailyTaskData::RefreshDailyStarTask(bool isFirst) {
  if (isFirst) {
    Unlocked = true;
    Host().OnFirstUnlock();
  }
  if (!Unlocked) return;
  // The next refresh is due at the coming midnight of the wall clock, so it must be compared with
  // a time made the same way as DayClockSeconds.
  NextRefreshTime = DayClockSeconds(base::DateTime::Today().AddDays(1));
  TaskStarStates.clear();
  const bool stampPeriod = Host().IsTestStampPeriod();
  const bool activeStamp = stampPeriod && Host().IsActiveStamp();
  // Outside the stamp period all eleven ids are listed. Within it, an active stamp gives 300 to
  // 305, 312, 307 to 310, and an inactive one drops 306 and 307, which leaves nine rows.
  for (int32_t id = 300; id <= 310; ++id) {
    int32_t task = id;
    if (stampPeriod) {
      if (activeStamp && id == kStampTask) task = kStampEventTask;
      if (!activeStamp && (id == kStampTask || id == kAvatarTask)) continue;
    }
    TaskStarStates.push_back(TaskStarState{.id = task});
  }
  // Runs after the loop because the pet rows are placed by position among the rows already listed.
  if (Unlocked) TryAddNetPetTask();
  ResetBoxState();
  PropMgr::S().SetProp(PropEnum::Star, 0);
  LoginTotalSeconds = 0;
  SetDataDirty();
}

void DailyTaskData::TryAddNetPetTask() {
  // Inserting each at the tenth row in the order 315, 314, 313 leaves 313, 314, 315 there.
  constexpr size_t kPetRow = 9;
  for (int32_t id : kPetTasks) {
    // A pet task already in the list keeps its row and its counts, so calling this again adds no
    // duplicates.
    if (GetStarTaskState(id)) continue;
    TaskStarState task{.id = id};
    // With nine rows the first pet task is appended and becomes the tenth row; the list is then
    // long enough for the other two to be inserted before it. A list that stays shorter takes them
    // all at its end, in the order of kPetTasks.
    if (TaskStarStates.size() >= kPetRow + 1) {
      TaskStarStates.insert(TaskStarStates.begin() + kPetRow, task);
    } else {
      TaskStarStates.push_back(task);
    }
  }
  SetDataDirty();
}

// Brings a list built earlier in the day in line with the stamp's present state without losing the
// counts of the other rows. When the stamp is inactive only 312 is taken out; 307 stays if it is
// there.
void DailyTaskData::UpdateStampTask() {
  const bool had307 = GetStarTaskState(kAvatarTask) != nullptr;
  const bool had312 = GetStarTaskState(kStampEventTask) != nullptr;
  const bool active = Host().IsActiveStamp();
  std::vector<size_t> remove;
  // The length is read again after every step: an insert lengthens the walk.
  for (size_t i = 0; !TaskStarStates.empty() && i < TaskStarStates.size(); ++i) {
    if (active) {
      // From 300 to 305, 308, 309, 310, step 6 puts 312 before 308 and step 7 puts 307 right after
      // it, the same order a refresh with an active stamp gives. A list with fewer than seven rows
      // gets neither, as the walk never reaches index 6.
      if (i == 6 && !had312) {
        TaskStarStates.insert(TaskStarStates.begin() + 6, TaskStarState{.id = kStampEventTask});
      } else if (i == 7 && !had307) {
        TaskStarStates.insert(TaskStarStates.begin() + 7, TaskStarState{.id = kAvatarTask});
      }
    } else if (TaskStarStates[i].id == kStampEventTask) {
      remove.push_back(i);
    }
  }
  // Erasing from the back keeps the smaller indexes still to be erased correct.
  for (auto it = remove.rbegin(); it != remove.rend(); ++it) {
    TaskStarStates.erase(TaskStarStates.begin() + static_cast<std::ptrdiff_t>(*it));
  }
}

void DailyTaskData::ResetBoxState() {
  std::fill(TaskStarBoxStates.begin(), TaskStarBoxStates.end(), 0);
  std::fill(unlockBox.begin(), unlockBox.end(), false);
}

// Translates a game event into a star task id, with 0 for no task. Tasks 301, 306 to 309 and 312
// have no case here; they can be counted only through CompleteDailyStarTaskById.
void DailyTaskData::CompleteTaskStar(int32_t taskType, int32_t /*errorTimes*/, int32_t continues) {
  if (!Unlocked) return;
  int32_t task = 0;
  switch (taskType) {
    case kPassLv:
      task = Host().IsOldLevelMode() ? 0 : 300;
      break;
    case kGetGrade:
      // Only runs of exactly 4 or 5 count: 4 completes task 303 and 5 completes 304, while 3 or 6
      // completes nothing.
      task = continues == 5 ? 304 : continues == 4 ? 303 : 0;
      break;
    case kUseBooster:
      task = 302;
      break;
    case kPassDailyChallenge:
      task = 305;
      break;
    case kWatchRewardVideos:
      task = 310;
      break;
    case kGetBlockTheme:
      task = 313;
      break;
    case kHatchPet:
      task = 314;
      break;
    case kPetCompleteEat:
      task = 315;
      break;
    default:
      break;
  }
  if (task != 0) CompleteDailyStarTaskById(task);
  // Listeners are told even when the event matched no star task.
  SendChanged();
}

// Counts one completion, then has its stars paid through the host. A task that is not listed
// today, has no rule or has used up its completions gets no count, no report and no stars.
void DailyTaskData::CompleteDailyStarTaskById(int32_t starTaskId) {
  if (!Unlocked) return;
  auto it = std::find_if(TaskStarStates.begin(), TaskStarStates.end(),
                         [&](const TaskStarState& s) { return s.id == starTaskId; });
  const std::optional<StarTaskRule> rule = Host().GetStarTaskRule(starTaskId);
  if (it == TaskStarStates.end() || !rule) {
    SetDataDirty();
    return;
  }
  const int32_t max = rule->CompleteNum;
  // With a limit of 3, the third completion still counts and a fourth stops here. A limit of -1
  // never stops.
  if (max != -1 && it->CompleteNum >= max) {
    SetDataDirty();
    return;
  }
  ++it->CompleteNum;
  RefreshTaskStarState(*it, max);
  // Moves the claimable row to the front and shifts the rows before it down by one, keeping their
  // order. After this `it` may point at a different task's row, so the code below uses starTaskId
  // and the rule instead.
  if (it->State == 1) std::rotate(TaskStarStates.begin(), it, it + 1);
  if (std::string_view name = CompletionEvent(starTaskId); !name.empty()) Report(name);
  SendChanged();
  // Paid at once: the manager's stars to show grow and it collects all.
  Host().OnStarTaskPaid(rule->AwardStarNum);
  SetDataDirty();
}

// Derives the state from the counts: 2 is finished for the day, 1 has completions to collect, 0 is
// running. With a limit of 3, counts of 2 completed and 1 collected give 1, 2 and 2 give 0, and 3
// and 3 give 2. An unlimited task never reaches 2.
void DailyTaskData::RefreshTaskStarState(TaskStarState& s, int32_t max) {
  if (max != -1 && s.CollectNum >= max) {
    s.State = 2;
  } else if (s.CompleteNum > 0 && s.CollectNum < s.CompleteNum) {
    s.State = 1;
  } else {
    s.State = 0;
  }
}

// Pays one task's uncollected completions and moves its row to the place its new state calls for.
// An id that is not listed pays nothing, but listeners are still told.
void DailyTaskData::CollectedDailyStarTask(int32_t starTaskId) {
  if (!Unlocked) return;
  auto it = std::find_if(TaskStarStates.begin(), TaskStarStates.end(),
                         [&](const TaskStarState& s) { return s.id == starTaskId; });
  if (it != TaskStarStates.end()) {
    // A task without a rule falls back to 0 stars and no limit, so its completions are marked
    // collected without pay.
    const StarTaskRule rule = Host().GetStarTaskRule(starTaskId).value_or(StarTaskRule{});
    // Pays only what is still open: 3 completed, 1 collected and 2 stars each give 4. CollectNum
    // must catch up after this, or the difference would be 0.
    PropMgr::S().AddProp(PropEnum::Star, rule.AwardStarNum * (it->CompleteNum - it->CollectNum),
                         false);
    // Needs the new stars already added, since it reads the star count.
    ReportBoxUnlock();
    it->CollectNum = it->CompleteNum;
    RefreshTaskStarState(*it, rule.CompleteNum);
    // Copied first because the erase below ends the life of the row `it` points at.
    TaskStarState row = *it;
    TaskStarStates.erase(it);
    // Both counts are now equal, so the state can only be 0 or 2. Finished rows go to the very
    // end.
    if (row.State == 0) {
      // Running rows stay grouped: state 1 first, then state 0 by Ordering, then state 2.
      size_t at = 0;
      // For a row of Ordering 3 and others of state 1, state 0 with Ordering 2, state 0 with
      // Ordering 5 and state 2, `at` moves to 1, then 2, and stops there before the 5. Equal
      // Ordering places the row after the existing one.
      for (size_t i = 0; i < TaskStarStates.size(); ++i) {
        const TaskStarState& other = TaskStarStates[i];
        if (other.State == 1) {
          at = i + 1;
        } else if (other.State == 0) {
          const int32_t ordering =
              Host().GetStarTaskRule(other.id).value_or(StarTaskRule{.Ordering = 0}).Ordering;
          if (ordering > rule.Ordering) {
            at = i;
            break;
          }
          at = i + 1;
        } else {
          at = i;
          break;
        }
      }
      TaskStarStates.insert(TaskStarStates.begin() + static_cast<std::ptrdiff_t>(at), row);
    } else {
      TaskStarStates.push_back(row);
    }
  }
  SendChanged();
  SetDataDirty();
}

// Pays every claimable row in place, without the reordering that collecting a single task does.
// Returns false, with no report or event, when nothing was claimable.
bool DailyTaskData::CollectedStarAll() {
  if (!Unlocked) return false;
  bool collected = false;
  for (TaskStarState& s : TaskStarStates) {
    if (s.State != 1) continue;
    const StarTaskRule rule = Host().GetStarTaskRule(s.id).value_or(StarTaskRule{});
    PropMgr::S().AddProp(PropEnum::Star, rule.AwardStarNum * (s.CompleteNum - s.CollectNum), false);
    s.CollectNum = s.CompleteNum;
    RefreshTaskStarState(s, rule.CompleteNum);
    collected = true;
  }
  if (!collected) return false;
  Report("click_collect_all");
  // Called once after all rows are paid, so the milestone is judged on the combined total.
  ReportBoxUnlock();
  SendChanged();
  SetDataDirty();
  return true;
}

// Reports the highest milestone the star count has reached, once until the boxes are reset. A
// count of 55 gives index 1 and sends collect_40_stars; a count under 20 sends nothing.
void DailyTaskData::ReportBoxUnlock() {
  CheckBoxStateForPet();
  const int32_t stars = PropMgr::S().GetPropCount(PropEnum::Star);
  int32_t index = -1;
  for (size_t i = 0; i < kMilestoneStars.size(); ++i) {
    if (stars >= kMilestoneStars[i]) index = static_cast<int32_t>(i);
  }
  if (index < 0) return;
  const auto at = static_cast<size_t>(index);
  if (at >= unlockBox.size()) return;
  if (at == kBoxCount - 1 && unlockBox.size() != kBoxCount) return;
  if (unlockBox[at]) return;
  Report(kMilestoneEvents[at]);
  unlockBox[at] = true;
}

// Box ids start at 0 but the reported number starts at 1, so box 0 sends collect_1_chest. If the
// box was the one in adBoxId, that mark is cleared to -1.
void DailyTaskData::CollectTaskStarBox(int32_t boxId) {
  if (!Unlocked) return;
  if (boxId < 0 || static_cast<size_t>(boxId) >= TaskStarBoxStates.size()) {
    // A negative id is as far out of the list as one past its end.
    TesselFramework::Log::e("任务宝箱id越界 " + std::to_string(boxId));
    return;
  }
  TaskStarBoxStates[static_cast<size_t>(boxId)] = 1;
  if (boxId == adBoxId) adBoxId = -1;
  Report("collect_" + std::to_string(boxId + 1) + "_chest");
  SetDataDirty();
}

std::vector<TaskStarState>* DailyTaskData::GetStarTaskStates() {
  return TaskStarStates.empty() ? nullptr : &TaskStarStates;
}

// The pointer leads into the live list, so it must not be kept across a call that inserts, erases
// or reorders rows.
TaskStarState* DailyTaskData::GetStarTaskState(int32_t id) {
  auto it = std::find_if(TaskStarStates.begin(), TaskStarStates.end(),
                         [&](const TaskStarState& s) { return s.id == id; });
  return it == TaskStarStates.end() ? nullptr : &*it;
}

int32_t DailyTaskData::DailyStarTaskCanCollectNum() const {
  return static_cast<int32_t>(std::count_if(TaskStarStates.begin(), TaskStarStates.end(),
                                            [](const TaskStarState& s) { return s.State == 1; }));
}

int32_t DailyTaskData::CanCollectNum() const {
  // The star variant is always on, so the classic count does not show.
  int32_t count = 0;
  if (!Host().IsTestAchieveTogether()) count += AchieveCanCollectNum();
  return count;
}

// Returns true on the first call of a date and false on later calls that day. Only inequality is
// tested, so a clock set back to another date also counts as a new day.
bool DailyTaskData::SetLoginDate() {
  // One fixed invariant form ("MM/dd/yyyy HH:mm:ss"), whatever the device's culture.
  const std::string today = base::DateTime::Today().ToString();
  if (LastLoginDate == today) return false;
  LastLoginDate = today;
  return true;
}

// Replaces the total instead of adding to it.
void DailyTaskData::SetLoginTotalSeconds(int32_t seconds) {
  LoginTotalSeconds = seconds;
  SetDataDirty();
}

void DailyTaskData::ShowGuide() {
  HasShowGuide = true;
  SetDataDirty();
}

}  // namespace MainGame

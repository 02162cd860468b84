// The staged achievements: counting, absolute counts from other records, collecting and the
// next stage. The guard (Guarded) keeps them still while the feature is locked outside the
// achieve-together group, and always in the new-achievement group.
#include <algorithm>

#include "config/AchievementTables.h"
#include "config/TableMgr.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/records/DailyTaskRecordHost.h"
#include "playerdata/records/StampSaveData.h"
#include "services/GameReportEvents.h"

namespace MainGame {
namespace {

DailyTaskRecordHost& Host() {
  return DailyTaskRecordHost::Current();
}

void SendChanged() {
  TesselFramework::EnumEventSystem::S().Send(EventID::OnDailyTaskAndAchieveComplete);
}

const AchieveDataConfigClass* Row(int32_t id) {
  return TableMgr::GetDataConfig<AchieveDataConfig>()->Get(id);
}

// The target of the state's current stage; none past the row's last stage or without a row.
std::optional<int32_t> StageTarget(const AchieveState& state) {
  // Stage is a zero-based index into the row's targets: with three targets, stages 0 to 2 have one
  // and stage 3 has none.
  const AchieveDataConfigClass* row = Row(state.Id);
  if (!row || state.Stage < 0 || static_cast<size_t>(state.Stage) >= row->target.size())
    return std::nullopt;
  return row->target[static_cast<size_t>(state.Stage)];
}

// The game events that count achievements (CompleteTaskType).
constexpr int32_t kPassLv = 1;
constexpr int32_t kGetGrade = 3;
constexpr int32_t kUseBooster = 4;

bool Guarded(const DailyTaskData& data) {
  return (!data.Unlocked && !Host().IsTestAchieveTogether()) || Host().IsTestNewAchieveTogether();
}
}  // namespace

// Counts one step, and only in state 0, so steps made while a reward waits to be collected are not
// added. Since the count grows by one here, the stage is reached on the exact step: with a target
// of 5, the step from 4 to 5 makes it claimable, adds the hint and reports the finished stage.
void DailyTaskData::CompleteAchieve(int32_t achieveId) {
  if (Guarded(*this)) return;
  AchieveState* state = GetAchieveState(achieveId);
  if (!state || state->State != 0) return;
  ++state->CompleteNum;
  if (std::optional<int32_t> target = StageTarget(*state);
      target && state->CompleteNum == *target) {
    state->State = 1;
    Host().AddShowHintId(achieveId);
    GameReportEvents::ReportAchieveFinish(achieveId, state->Stage);
  }
  SetDataDirty();
}

void DailyTaskData::RefreshAchieveState(int32_t achieveId) {
  if (Guarded(*this)) return;
  AchieveState* state = GetAchieveState(achieveId);
  if (!state || state->State != 0) return;
  // Compares with at least, not equal, because CheckAchieve copies whole counts that can jump past
  // the target, say from 3 to 8 with a target of 5.
  if (std::optional<int32_t> target = StageTarget(*state);
      target && state->CompleteNum >= *target) {
    state->State = 1;
    Host().AddShowHintId(achieveId);
    GameReportEvents::ReportAchieveFinish(achieveId, state->Stage);
  }
  SetDataDirty();
}

// Stamps, themes and crowns are absolute counts that replace the stored one, so repeated calls do
// not add up; Garden and SignFB add one step per call through CompleteAchieve. The change event
// goes out only when the case ran to its end: a missing state, a missing user id or an unknown
// type returns before it.
void DailyTaskData::CheckAchieve(AchieveType type) {
  if (!Unlocked) return;
  auto copyCount = [&](int32_t id, int32_t count) {
    AchieveState* state = GetAchieveState(id);
    if (!state) return false;
    // The count follows the other record even where the guard keeps the state still.
    state->CompleteNum = count;
    RefreshAchieveState(id);
    return true;
  };
  switch (type) {
    case AchieveType::Stamp: {
      const auto& owned = SaveDataMgr::S().GetStampSaveData().unlockStamps;
      std::vector<int32_t> distinct(owned.begin(), owned.end());
      // std::unique drops only neighbouring equals, so the copy is sorted first: stamps 7, 4, 7
      // become 4, 7 and count as 2.
      std::sort(distinct.begin(), distinct.end());
      distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
      if (!copyCount(207, static_cast<int32_t>(distinct.size()))) return;
      break;
    }
    case AchieveType::Themes:
      if (!copyCount(208,
                     static_cast<int32_t>(SaveDataMgr::S().GetGameData().gotBlockSkins.size())))
        return;
      break;
    case AchieveType::Crown:
      if (!copyCount(209, Host().GetAllCrownCount())) return;
      break;
    case AchieveType::Garden:
      CompleteAchieve(210);
      break;
    case AchieveType::SignFB: {
      const auto& user = SaveDataMgr::S().GetGameData().fbUserId;
      // Without a stored user id there is no sign-in to count.
      if (!user || user->empty()) return;
      CompleteAchieve(211);
      break;
    }
    default:
      return;
  }
  SendChanged();
}

// Translates a game event into the fixed achievement ids 201 to 205. The change event is sent for
// every task type, also when nothing was counted.
void DailyTaskData::CheckOldAchieve(int32_t taskType, int32_t /*errorTimes*/, int32_t continues) {
  if (taskType == kUseBooster) {
    CompleteAchieve(205);
  } else if (taskType == kGetGrade) {
    // The matches are exact, so a run of 5 counts 204 alone and not 203 or 202 as well.
    if (continues == 5) CompleteAchieve(204);
    if (continues == 4) CompleteAchieve(203);
    if (continues == 3) CompleteAchieve(202);
  } else if (taskType == kPassLv) {
    CompleteAchieve(201);
  }
  SendChanged();
}

void DailyTaskData::CollectedAchieve(int32_t achieveId) {
  if (Guarded(*this)) return;
  // Only state 1 can be collected, so a second call for the same stage reports nothing. State 2 is
  // what ChangeToNextStage waits for, so collecting has to come first.
  if (AchieveState* state = GetAchieveState(achieveId); state && state->State == 1) {
    state->State = 2;
    GameReportEvents::ReportAchieveCollect(achieveId, state->Stage);
    SetDataDirty();
  }
  SendChanged();
}

void DailyTaskData::ChangeToNextStage(int32_t achieveId) {
  if (Guarded(*this)) return;
  for (AchieveState& state : AchieveStates) {
    if (state.Id != achieveId || state.State != 2) continue;
    const AchieveDataConfigClass* row = Row(achieveId);
    if (!row) continue;
    // The size is made signed before subtracting, so an empty target list gives -1 instead of
    // wrapping round. With three targets, stages 0 and 1 move on, while stage 2 stays collected
    // for good.
    if (state.Stage < static_cast<int32_t>(row->target.size()) - 1) {
      ++state.Stage;
      // CompleteNum is kept, so the targets of later stages are measured against the running
      // total, not against a count that starts again.
      state.State = 0;
      SetDataDirty();
      break;
    }
  }
  SendChanged();
}

AchieveState* DailyTaskData::GetAchieveState(int32_t id) {
  auto it = std::find_if(AchieveStates.begin(), AchieveStates.end(),
                         [&](const AchieveState& s) { return s.Id == id; });
  // The pointer leads into AchieveStates itself: changes through it change the record, and it must
  // not be kept across an insertion into the list.
  return it == AchieveStates.end() ? nullptr : &*it;
}

int32_t DailyTaskData::AchieveCanCollectNum() const {
  return static_cast<int32_t>(std::count_if(AchieveStates.begin(), AchieveStates.end(),
                                            [](const AchieveState& s) { return s.State == 1; }));
}

int32_t DailyTaskData::AchieveCanCollectId() const {
  // The first claimable entry in list order wins; -1 means there is none.
  for (const AchieveState& s : AchieveStates)
    if (s.State == 1) return s.Id;
  return -1;
}

// Works past the guard and sends no finish report. The sixth target only bounds the loop: it ends
// as soon as the current stage's target is reached, because the state then leaves 0.
void DailyTaskData::TEST_CompleteAchieve(int32_t achieveId) {
  AchieveState* state = GetAchieveState(achieveId);
  const AchieveDataConfigClass* row = Row(achieveId);
  if (!state || !row || row->target.size() < 6) return;
  for (int32_t i = 0; i < row->target[5]; ++i) {
    if (state->State != 0) break;
    ++state->CompleteNum;
    if (std::optional<int32_t> target = StageTarget(*state);
        target && state->CompleteNum == *target) {
      state->State = 1;
      Host().AddShowHintId(achieveId);
    }
  }
  SetDataDirty();
}

// Puts each achievement back to its first stage without removing entries, whatever the guard says.
void DailyTaskData::TEST_ResetAchieve() {
  for (AchieveState& s : AchieveStates) {
    s.Stage = 0;
    s.State = 0;
    s.CompleteNum = 0;
  }
  SetDataDirty();
}

}  // namespace MainGame

/*
 * Drives the daily task feature from configuration to payout. Init loads the rows, renews the day
 * if it is due, counts the login and starts two repeating timers; from then on game events come in
 * through CompleteTask and time comes in through checkRefresh and checkShowHintIds. Progress is
 * read and written through Record(), while the maps here hold configuration and the counters hold
 * this run's play time and hint pacing. IsTestDailyTaskStar picks between the star and the classic
 * variant wherever the two differ. Ids below 200 are classic tasks in the hint code, and ids from
 * 200 up are achievements.
 */
#include "tasks/DailyTaskMgr.h"

#include <utility>

#include "base/Format.h"
#include "base/Random.h"
#include "config/TableMgr.h"
#include "flow/features/FunctionMgr.h"
#include "flow/game/GameScreens.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/Timer.h"
#include "framework/logging/Log.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/localisation/BuiltInText.h"
#include "services/EventReportMgr.h"

namespace MainGame {

using TesselFramework::EnumEventSystem;
using TesselFramework::Log;

namespace {

// Ids from 200 up are looked up as achievements by AddShowHintId and showHintDialog, so this id
// must not drop below 200.
constexpr int32_t kPlayDaysAchieve = 200;
constexpr int32_t kPlayTimeTask = 309;
// Also the modulus with which Init restores the part-filled interval, so the tick and Init must
// share this value.
constexpr int32_t kPlayTimeTaskSeconds = 600;
// The longest a due renewal waits while the game runs is about this interval.
constexpr float kRefreshCheckSeconds = 30;

PropItem Item(PropEnum prop, int32_t count) {
  return PropItem(prop, count);
}

// The day clock: seconds from 1970 to the local wall-clock reading, read as plain calendar
// values (GameUtility.GetUnixTotalSeconds).
double DayClockNow() {
  return GameUtility::GetUnixTotalSeconds(base::DateTime::Now());
}

}  // namespace

// Each step is 20 * (index + 1), the formula GetBoxNeedStar goes on with past the last entry.
const std::vector<int32_t> DailyTaskMgr::BoxNeedStar = {20, 40, 60, 80, 100, 120, 140};

// The keys are the box indexes 0 to 6 of BoxNeedStar; a box without an entry here has no reward
// list and GetBoxRewards gives null for it.
const std::map<int32_t, std::vector<PropItem>> DailyTaskMgr::BoxRewardDic_Pet = {
    {0, {Item(PropEnum::Coin, 20), Item(PropEnum::Sticker, 5)}},
    {1, {Item(PropEnum::Coin, 30), Item(PropEnum::Shuffle, 1)}},
    {2, {Item(PropEnum::Coin, 40), Item(PropEnum::Sticker, 10)}},
    {3, {Item(PropEnum::Coin, 60), Item(PropEnum::Ticket, 3)}},
    {4, {Item(PropEnum::Coin, 80), Item(PropEnum::Diamond, 50), Item(PropEnum::Sticker, 15)}},
    {5, {Item(PropEnum::Search, 1), Item(PropEnum::Ticket, 6)}},
    {6, {Item(PropEnum::Tip, 1), Item(PropEnum::Gems, 3)}},
};

// The same rewards as the table above plus SunLight, except box 4, which is equal in both. A
// change to a shared reward has to be made in both tables.
const std::map<int32_t, std::vector<PropItem>> DailyTaskMgr::BoxRewardDic_PetUnlock = {
    {0, {Item(PropEnum::Coin, 20), Item(PropEnum::Sticker, 5), Item(PropEnum::SunLight, 10)}},
    {1, {Item(PropEnum::Coin, 30), Item(PropEnum::Shuffle, 1), Item(PropEnum::SunLight, 10)}},
    {2, {Item(PropEnum::Coin, 40), Item(PropEnum::Sticker, 10), Item(PropEnum::SunLight, 20)}},
    {3, {Item(PropEnum::Coin, 60), Item(PropEnum::Ticket, 3), Item(PropEnum::SunLight, 30)}},
    {4, {Item(PropEnum::Coin, 80), Item(PropEnum::Diamond, 50), Item(PropEnum::Sticker, 15)}},
    {5, {Item(PropEnum::Search, 1), Item(PropEnum::Ticket, 6), Item(PropEnum::SunLight, 40)}},
    {6, {Item(PropEnum::Tip, 1), Item(PropEnum::Gems, 3), Item(PropEnum::SunLight, 40)}},
};

DailyTaskMgr::DailyTaskMgr() = default;

// Managers live for the whole run (TSingleton keeps every instance), so the timers and the
// event registration never outlive their target.
DailyTaskMgr::~DailyTaskMgr() = default;

// Looked up at each use rather than kept in a member, so the manager holds no reference into the
// save data.
DailyTaskData& DailyTaskMgr::Record() {
  return SaveDataMgr::S().GetDailyTaskData();
}

// An id of -1 means no timer is held. Init calls this before posting, so a second Init does not
// leave two ticks running, which would count play time at double speed.
void DailyTaskMgr::CancelTimers() {
  TesselFramework::Timer* timers = TesselFramework::Timer::S();
  if (!timers) return;
  if (m_RefreshTimerId >= 0) timers->Cancel(m_RefreshTimerId);
  if (m_TickTimerId >= 0) timers->Cancel(m_TickTimerId);
  m_RefreshTimerId = m_TickTimerId = -1;
}

// ----- start-up and configuration ----------------------------------------------------------------

void DailyTaskMgr::Init() {
  // 1 .. 4. Configurations, the renewal (before the login counts), the login, the play days.
  InitDailyTask();
  // _isStarTask is still false at this point, so inside this call IsTestDailyTaskStar alone
  // decides which variant is renewed.
  checkRefresh(0);
  CompleteTask(CompleteTaskType::Login, -1, -1);
  DailyTaskData& record = Record();
  // SetLoginDate stands last so that the date is recorded only when the feature is unlocked or
  // achievements run without it; its true result is what counts a play day.
  if ((GameUtility::IsDailyTaskUnlock() || GameUtility::IsTestAchieveTogether()) &&
      record.SetLoginDate()) {
    CompleteAchieve(kPlayDaysAchieve);
  }
  // 5 .. 8. The variant, the timers and the play time kept from earlier today.
  _isStarTask = GameUtility::IsTestDailyTaskStar();
  CancelTimers();
  TesselFramework::Timer* timers = TesselFramework::Timer::S();
  m_RefreshTimerId =
      timers->Post2Really({this, &DailyTaskMgr::checkRefresh}, kRefreshCheckSeconds, -1);
  // Read after the renewal above, so that on a new day the count starts from the renewed record. A
  // stored total of 1450 s gives 1450 % 600 = 250 s already gathered towards the next play time
  // task.
  _loginTotalSeconds = record.LoginTotalSeconds;
  _loginTaskSeconds = _loginTotalSeconds % kPlayTimeTaskSeconds;
  m_TickTimerId = timers->Post2Really({this, &DailyTaskMgr::checkShowHintIds}, 1, -1);
  // 9, 10. What an earlier run left to collect; the pet's feeding.
  CollectTaskStarAll();
  EnumEventSystem::S().Register(EventID::OnPetStateChange,
                                TesselFramework::OnEvent(this, &DailyTaskMgr::HandleEvent));
}

// A missing resource, an empty text and a failed parse all give an empty list, so the caller needs
// no error path; a parse error is logged under the resource's name.
std::vector<DailyTaskStarConfig> DailyTaskMgr::LoadTaskStarConfig() {
  const std::optional<std::string> text = TesselFramework::LoadBuiltInText(kStarConfigResource);
  if (!text || text->empty()) return {};
  std::string error;
  std::optional<std::vector<DailyTaskStarConfig>> rows =
      base::FromJson<std::vector<DailyTaskStarConfig>>(*text, &error);
  if (!rows) {
    if (!error.empty()) Log::e(std::string(kStarConfigResource) + ": " + error);
    return {};
  }
  // Dereferencing the optional yields an lvalue, so without the move the whole list would be
  // copied.
  return std::move(*rows);
}

void DailyTaskMgr::InitDailyTask() {
  // The rows are read afresh each time, so a jump changed for the stamp event never outlives
  // the next call.
  _dailyTaskStarConfigs.clear();
  const bool stampPeriod = GameUtility::IsTestStampPeriod();
  const bool activeStamp = false;  // the stamp event comes with its subsystem
  for (DailyTaskStarConfig& row : LoadTaskStarConfig()) {
    // With activeStamp false, a stamp period leaves out rows 306, 307 and 312, and outside one
    // only 312 is left out. A row left out here has no configuration, so lookups by its id give
    // null.
    if (stampPeriod) {
      if (row.Id == 306) continue;
      if (activeStamp) {
        if (row.Id == 307) row.JumpType = static_cast<int32_t>(TaskGotoType::StampEvent);
      } else if (row.Id == 307 || row.Id == 312) {
        continue;
      }
    } else if (row.Id == 312) {
      continue;
    }
    // emplace keeps the first row when an id occurs twice.
    _dailyTaskStarConfigs.emplace(row.Id, std::move(row));
  }
  _achieveConfigs.clear();
  for (const auto& [id, row] : AchieveDataConfig::GetData()) {
    DailyAchieveConfig config;
    config.Id = row.id;
    config.Describe = row.desciption;
    config.Target = row.target;
    // Each reward is a pair of prop id and count; a shorter entry is skipped rather than read past
    // its end.
    for (const std::vector<int32_t>& pair : row.rewards) {
      if (pair.size() >= 2)
        config.RewardItems.emplace_back(static_cast<PropEnum>(pair[0]), pair[1]);
    }
    config.JumpType = row.jumpType;
    _achieveConfigs.emplace(config.Id, std::move(config));
  }
}

// The tick number goes only into the log line; the decision rests on the clock and the record, so
// extra calls do no harm to the day's progress when nothing is due.
void DailyTaskMgr::checkRefresh(int32_t tick) {
  DailyTaskData& record = Record();
  const double now = DayClockNow();
  const base::DateTime next = GameUtility::GetDateTimeFromUnixTotalSeconds(record.NextRefreshTime);
  // A date before the day of the last renewal: the device clock went back.
  const bool setBack = base::DateTime::Today() < next.AddDays(-1).Date();
  if (now >= record.NextRefreshTime || setBack) {
    if (_isStarTask || GameUtility::IsTestDailyTaskStar()) {
      // False marks an ordinary renewal; UnlockDailyTask passes true to the same method.
      record.RefreshDailyStarTask(false);
    } else {
      record.RefreshDailyTask(false);
    }
    // Today's play time starts from nothing, in this run as in the record.
    if (record.Unlocked) {
      // The three counters are reset together: _loginTaskSeconds has to stay equal to the total
      // modulo 600, and a total left standing would be written back into the renewed record by the
      // next save.
      _loginTotalSeconds = 0;
      _loginTaskSeconds = 0;
      _saveTotalSecondCount = 0;
    }
  }
  Log::Log_Game(base::Format(
      "---------------------------Check Refresh tick {0}----------------------", tick));
}

// ----- routing -----------------------------------------------------------------------------------

void DailyTaskMgr::CompleteTask(CompleteTaskType taskType, int32_t errorTimes, int32_t continues) {
  // With the feature on, the event goes to the tasks of the active variant and then to the
  // achievements. With it off, the achievements still count if they run together with the levels'
  // own flow, and otherwise the event is dropped. Init passes -1 for both numbers, as a login has
  // neither errors nor combos.
  DailyTaskData& record = Record();
  const auto type = static_cast<int32_t>(taskType);
  if (GameUtility::IsDailyTask()) {
    if (GameUtility::IsTestDailyTaskStar()) {
      record.CompleteTaskStar(type, errorTimes, continues);
    } else {
      record.CompleteTask(type, errorTimes, continues);
    }
    record.CheckOldAchieve(type, errorTimes, continues);
  } else if (GameUtility::IsTestAchieveTogether()) {
    record.CheckOldAchieve(type, errorTimes, continues);
  }
}

// Asks only for the star variant, not for IsDailyTask as CompleteTask does.
void DailyTaskMgr::CompleteStarTaskById(int32_t id) {
  if (GameUtility::IsTestDailyTaskStar()) Record().CompleteDailyStarTaskById(id);
}

void DailyTaskMgr::AddStar(int32_t delta) {
  GetStarNums += delta;
  CollectTaskStarAll();
}

// Returns false without touching the record while the feature is off.
bool DailyTaskMgr::CollectTaskStarAll() {
  return GameUtility::IsDailyTask() && Record().CollectedStarAll();
}

void DailyTaskMgr::CollectedStarTask(int32_t id) {
  if (GameUtility::IsDailyTask()) Record().CollectedDailyStarTask(id);
}

// ----- boxes -------------------------------------------------------------------------------------

void DailyTaskMgr::CollectStarTaskBox(int32_t index) {
  Record().CollectTaskStarBox(index);
}

// A reference into the record itself: writing through it changes the saved progress, which
// ClearBoxState relies on.
std::vector<int32_t>& DailyTaskMgr::GetTaskBoxState() {
  return Record().TaskStarBoxStates;
}

// Looks at the last box alone; an empty list counts as not collected.
bool DailyTaskMgr::IsCollectedAllBox() {
  const std::vector<int32_t>& states = GetTaskBoxState();
  return !states.empty() && states.back() == 1;
}

// A state of 0 is a box not yet claimed. The sign is tested first because GetBoxNeedStar gives 0
// for a negative index, which any star count would meet, and because the cast would turn it into a
// huge position. Box 3, for example, needs 80 stars and a state of 0 at position 3.
bool DailyTaskMgr::IsCanClaimBox(int32_t index) {
  const std::vector<int32_t>& states = GetTaskBoxState();
  return index >= 0 && PropMgr::S().GetPropCount(PropEnum::Star) >= GetBoxNeedStar(index) &&
         static_cast<size_t>(index) < states.size() && states[static_cast<size_t>(index)] == 0;
}

// Box 7 would need 20 * 8 = 160 stars; a negative id needs none, so callers have to reject it
// themselves.
int32_t DailyTaskMgr::GetBoxNeedStar(int32_t boxId) {
  if (boxId > 6) return 20 * (boxId + 1);
  if (boxId < 0) return 0;
  return BoxNeedStar[static_cast<size_t>(boxId)];
}

// Chosen anew at each call, so unlocking pets during the day changes the rewards of the boxes
// still unclaimed.
const std::map<int32_t, std::vector<PropItem>>& DailyTaskMgr::BoxRewardDic() {
  return FunctionMgr::S().IsUnlock(FunctionMgr::FunctionEnum::Pet) ? BoxRewardDic_PetUnlock
                                                                   : BoxRewardDic_Pet;
}

std::vector<PropItem> DailyTaskMgr::GetBoxReward(int32_t boxId) {
  const std::vector<PropItem>* rewards = GetBoxRewards(boxId);
  return rewards ? *rewards : std::vector<PropItem>{};
}

// The pointer leads into a static table and stays valid for the whole run; GetBoxReward gives a
// copy and turns null into an empty list.
const std::vector<PropItem>* DailyTaskMgr::GetBoxRewards(int32_t boxId) {
  const auto& table = BoxRewardDic();
  auto it = table.find(boxId);
  return it == table.end() ? nullptr : &it->second;
}

void DailyTaskMgr::ClearBoxState() {
  for (int32_t& state : GetTaskBoxState())
    state = 0;
}

// Does nothing once the record is unlocked, so repeated calls cannot restart the day.
void DailyTaskMgr::UnlockDailyTask() {
  DailyTaskData& record = Record();
  if (record.Unlocked) return;
  firstUnlock = true;
  if (GameUtility::IsTestDailyTaskStar()) {
    record.RefreshDailyStarTask(true);
  } else {
    record.RefreshDailyTask(true);
  }
  // When achievements run together with the game, Init has already asked for the login date in
  // this run, so it is asked here only in the other case.
  if (!GameUtility::IsTestAchieveTogether() && record.SetLoginDate())
    CompleteAchieve(kPlayDaysAchieve);
}

// ----- queries -----------------------------------------------------------------------------------

int32_t DailyTaskMgr::CanCollectNum() {
  return Record().CanCollectNum();
}

int32_t DailyTaskMgr::DailyTaskCanCollectNum() {
  return GameUtility::IsTestDailyTaskStar() ? Record().DailyStarTaskCanCollectNum()
                                            : Record().DailyTaskCanCollectNum();
}

int32_t DailyTaskMgr::AchieveCanCollectNum() {
  return Record().AchieveCanCollectNum();
}

std::vector<TaskStarState>* DailyTaskMgr::GetTaskStarStates() {
  return Record().GetStarTaskStates();
}

// The pointer is valid until the next InitDailyTask, which clears the map; use it at once and do
// not store it.
const DailyTaskStarConfig* DailyTaskMgr::GetDailyTaskStarConfig(int32_t id) const {
  auto it = _dailyTaskStarConfigs.find(id);
  return it == _dailyTaskStarConfigs.end() ? nullptr : &it->second;
}

// An id without a row sorts as 0.
int32_t DailyTaskMgr::GetDailyTaskStarOrdering(int32_t id) const {
  const DailyTaskStarConfig* row = GetDailyTaskStarConfig(id);
  return row ? row->Ordering : 0;
}

// Ignored while the feature is off, whereas CollectAchieve goes to the record unconditionally.
void DailyTaskMgr::CompleteAchieve(int32_t achieveId) {
  if (GameUtility::IsDailyTask()) Record().CompleteAchieve(achieveId);
}

void DailyTaskMgr::CollectAchieve(int32_t achieveId) {
  Record().CollectedAchieve(achieveId);
}

std::vector<AchieveState>& DailyTaskMgr::GetAchieveState() {
  return Record().AchieveStates;
}

const DailyAchieveConfig* DailyTaskMgr::GetAchieveTaskConfig(int32_t id) const {
  auto it = _achieveConfigs.find(id);
  return it == _achieveConfigs.end() ? nullptr : &it->second;
}

std::vector<TaskState>* DailyTaskMgr::GetTaskStates() {
  return Record().GetTaskStates();
}

void DailyTaskMgr::CollectedTask(int32_t id) {
  Record().CollectedTask(id);
}

const DailyTaskConfig* DailyTaskMgr::GetDailyTaskConfig(int32_t id) const {
  auto it = _dailyTaskConfigs.find(id);
  return it == _dailyTaskConfigs.end() ? nullptr : &it->second;
}

// Index -1 draws a random row of the type and any other index picks by position; an unknown type
// or a position out of range gives null. The draw relies on Range leaving out its upper bound, so
// that three rows give 0 to 2. The pointer is valid until SetDailyTaskConfigs runs again.
const DailyTaskConfig* DailyTaskMgr::GetTaskConfigByType(DailyTaskType type, int32_t index) const {
  auto it = _typeTaskConfigs.find(static_cast<int32_t>(type));
  if (it == _typeTaskConfigs.end() || it->second.empty()) return nullptr;
  const std::vector<DailyTaskConfig>& list = it->second;
  if (index == -1) {
    return &list[static_cast<size_t>(
        base::Random::Global().Range(0, static_cast<int>(list.size())))];
  }
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(index)];
}

void DailyTaskMgr::SetDailyTaskConfigs(std::vector<DailyTaskConfig> configs) {
  _dailyTaskConfigs.clear();
  _typeTaskConfigs.clear();
  for (DailyTaskConfig& row : configs) {
    // Copied into the type list before the move below empties the row's text. With a repeated id
    // the type list keeps both rows and the id map only the first.
    _typeTaskConfigs[row.Type].push_back(row);
    _dailyTaskConfigs.emplace(row.Id, std::move(row));
  }
}

// ----- hints and the one-second tick -------------------------------------------------------------

void DailyTaskMgr::AddShowHintId(int32_t id) {
  _needShowHintIds.push_back(id);
  std::vector<EventReportMgr::Parameter> args;
  // An id without a configuration is still queued and reported, with zeros in place of its values.
  if (id < 200) {
    const DailyTaskConfig* config = GetDailyTaskConfig(id);
    args = {{"type", GameUtility::GetDailyTaskType(config ? config->Type : 0)},
            {"Coins", config ? config->AwardCoinNum : 0},
            {"date", base::DateTime::Today().ToString("d")}};
    EventReportMgr::S().ReportEvent("finish_a_daily_task", args);
  } else {
    const DailyAchieveConfig* config = GetAchieveTaskConfig(id);
    const AchieveState* state = Record().GetAchieveState(id);
    args = {{"type", GameUtility::GetDailyTaskType(config ? config->Type : 0)},
            {"grade", state ? state->Stage : 0}};
    EventReportMgr::S().ReportEvent("finish_an_achievement", args);
  }
  EnumEventSystem::S().Send(EventID::RefreshAchievePanel);
}

void DailyTaskMgr::checkShowHintIds(int32_t /*tick*/) {
  // 1. The oldest waiting hint, on the tick after it was queued, then 6 s apart.
  if (!_needShowHintIds.empty()) {
    _showHintTimeCount += 1;
    if (_showHintTime <= _showHintTimeCount) {
      const int32_t id = _needShowHintIds.front();
      // Taken off the queue before it is shown, so a hint added meanwhile is simply the next to
      // wait.
      _needShowHintIds.pop_front();
      showHintDialog(id);
      _showHintTimeCount = 0;
      // At 0.5 the first tick already passes the threshold, as the count goes straight to 1; at 6
      // it takes six ticks. The wait is long only while more hints are queued.
      _showHintTime = _needShowHintIds.empty() ? 0.5f : 6.0f;
    }
  }
  // 2. The play time: star task 309 every 600 s, written to the record every 11 ticks.
  if (!_isStarTask) return;
  ++_loginTotalSeconds;
  ++_loginTaskSeconds;
  _saveTotalSecondCount += 1;
  DailyTaskData& record = Record();
  if (_loginTaskSeconds >= kPlayTimeTaskSeconds) {
    // Written before the task is completed. Otherwise, counting from 0, the last regular save
    // would stand at 594 s, and a run ending right after the payout would resume there and reach
    // the task again 6 s later.
    record.SetLoginTotalSeconds(_loginTotalSeconds);
    CompleteStarTaskById(kPlayTimeTask);
    _loginTaskSeconds = 0;
  }
  // The count exceeds 10 on the eleventh tick, so a run that ends abruptly loses at most about ten
  // seconds of play time.
  if (_saveTotalSecondCount > 10) {
    record.SetLoginTotalSeconds(_loginTotalSeconds);
    _saveTotalSecondCount = 0;
  }
}

void DailyTaskMgr::showHintDialog(int32_t taskId) {
  std::string text;
  bool classic = taskId < 200;
  int32_t kind = 0;
  if (classic) {
    if (const DailyTaskConfig* config = GetDailyTaskConfig(taskId)) {
      text = config->GetDescribe();
      kind = config->Type;
    }
  } else if (const DailyAchieveConfig* config = GetAchieveTaskConfig(taskId)) {
    const AchieveState* state = Record().GetAchieveState(taskId);
    // For an achievement the kind is its stage, which also picks the target: targets 10, 50, 100
    // at stage 1 give 50. A stage outside the list, negative ones included after the cast, gives
    // 0.
    kind = state ? state->Stage : 0;
    const auto stage = static_cast<size_t>(kind);
    const int32_t target = stage < config->Target.size() ? config->Target[stage] : 0;
    text = base::Format(FlowHost::Current().Localise(config->Describe), target);
  }
  // The hint panel comes with the task screens; until it is registered GameScreens logs that
  // the screen is missing and nothing opens.
  Log::Log_Game(
      base::Format("task hint {0} classic={1} kind={2}: {3}", taskId, classic, kind, text));
  GameScreens::Open("DailyTaskCompleteHintPanel");
}

void DailyTaskMgr::HandleEvent(int32_t id, TesselFramework::EventArgs& /*args*/) {
  // The pet's feeding ends with the pets subsystem's state, which the pet record does not hold
  // yet: until it does, a feeding does not count towards star task 315.
  (void)id;
}

// ----- classic task texts ------------------------------------------------------------------------

std::string DailyTaskConfig::GetDescribe() const {
  const std::string key = FlowHost::Current().Localise(Describe);
  // The counted types pass Target to the localised text, so their texts need a placeholder for it;
  // a type not listed shows its text unchanged.
  switch (static_cast<DailyTaskType>(Type)) {
    case DailyTaskType::ClearLevel:
    case DailyTaskType::GetCombos:
    case DailyTaskType::UseBooster:
    case DailyTaskType::LoginTimesToday:
    case DailyTaskType::WatchRewardedVideos:
      return base::Format(key, Target);
    case DailyTaskType::PassLevelWithError:
      // A target of 0 or 1 uses the text as it stands; from 2 up the number is filled in.
      return Target >= 2 ? base::Format(key, Target) : key;
    default:
      return key;
  }
}

}  // namespace MainGame

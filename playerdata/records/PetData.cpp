// The pet record's rules: the feeding state and its countdown, the copies, the Christmas
// counters. Sections: helpers, load, the feeding, the countdown, copies and counters.
#include "playerdata/records/PetData.h"

#include <algorithm>
#include <cmath>

#include "config/TableMgr.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/Timer.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/PlayerDataHost.h"
#include "services/EventReportMgr.h"
#include "services/GameReportEvents.h"

BASE_JSON_INSTANTIATE(MainGame::PetData);

namespace MainGame {

namespace {

constexpr int32_t kTaskHatchPet = 10;  // CompleteTaskType.HatchPet

void ReportByConfig(const char* name) {
  EventReportMgr::S().ReportEventByConfig(name);
}

}  // namespace

// --- Helpers -------------------------------------------------------------------------------------

PetData::~PetData() {
  // The timer and the event bus both call back through a pointer to this record, so both must let
  // go of it before it is destroyed.
  CancelCountDown();
  if (m_Listening)
    TesselFramework::EnumEventSystem::S().UnRegister(
        EventID::OnGetServerTime, TesselFramework::OnEvent(this, &PetData::HandleEvent));
}

// Looks up with find rather than operator[], which would insert an entry and so make the pet count
// as owned.
int32_t PetData::CopiesOf(PetTypeEnum pet) const {
  auto owned = petCount.find(pet);
  return owned == petCount.end() ? 0 : owned->second;
}

// Converted to local time because CalcLeftSec subtracts it from a local time.
base::DateTime PetData::GetStartTime() const {
  if (startEatTime <= 0) return base::DateTime::MinValue();
  return TesselFramework::DateHelper::GetLocalZoneDateTimeFromStampMil(startEatTime);
}

// --- Load ----------------------------------------------------------------------------------------

void PetData::OnDataLoadFinish() {
  const base::DateTime now = base::Service<PlayerDataHost>::IsWired()
                                 ? PlayerDataHost::Current().ServerTime()
                                 : base::DateTime::Now();
  // The seconds must be worked out first: CheckState(true) skips that step and judges by
  // m_LeftSecs as it stands.
  CalcLeftSec(now);
  CheckState(true);
  // A record can be loaded again, so the flag keeps it from registering a second time.
  if (!m_Listening)
    m_Listening = TesselFramework::EnumEventSystem::S().Register(
        EventID::OnGetServerTime, TesselFramework::OnEvent(this, &PetData::HandleEvent));
}

void PetData::HandleEvent(int32_t id, TesselFramework::EventArgs&) {
  if (id != static_cast<int32_t>(EventID::OnGetServerTime)) return;
  if (!base::Service<PlayerDataHost>::IsWired()) return;
  CalcLeftSec(PlayerDataHost::Current().ServerTime());
  CheckState(true);
}

// --- The feeding ---------------------------------------------------------------------------------

void PetData::CalcLeftSec(const base::DateTime& time) {
  if (startEatTime <= 0) {
    m_LeftSecs = -1;
    return;
  }
  const base::DateTime start = GetStartTime();
  // Stays in force when the pet table is not available or has no row for the current pet.
  int32_t eatSeconds = PetRules::kNoLevelEatSeconds;
  if (auto table = TableMgr::GetDataConfig<PetDataConfig>())
    if (const PetDataConfigClass* row = table->Get(currentPetId))
      eatSeconds = PetRules::EatSeconds(PetRules::Level(CopiesOf(currentPetId), *row), *row);
  // Part seconds are dropped: with 3600 seconds of eating and 90.7 elapsed, 90 count and 3510 are
  // left. The result may be negative, and the lower bound below keeps the cast within int32_t.
  const double elapsed = std::trunc((time - start).TotalSeconds());
  const double left = static_cast<double>(eatSeconds) - elapsed;
  // A clock set back before the start would give more than a whole feeding.
  m_LeftSecs = static_cast<int32_t>(std::clamp(left, -2147483648.0, double(eatSeconds)));
}

// The order of the tests matters: no current pet wins over any start stamp, and no start stamp
// wins over the seconds left. With a pet set, a start of 0 gives NeedFeed, 90 seconds left gives
// Feeding, and 0 or fewer gives FeedEnd.
void PetData::CheckState(bool serverTime) {
  if (!serverTime) CalcLeftSec(base::DateTime::Now());
  PetState state;
  if (currentPetId == PetTypeEnum::None) {
    state = PetState::None;
  } else if (startEatTime <= 0) {
    state = PetState::NeedFeed;
  } else if (m_LeftSecs <= 0) {
    state = PetState::FeedEnd;
    ReportByConfig("complete_eating");
  } else {
    state = PetState::Feeding;
    // Runs before the unchanged-state return, so a new server time restarts the countdown from the
    // corrected seconds even while the pet is already eating.
    TryStartCountDown();
  }
  if (state == m_State) return;
  // Stored before the event goes out, so a listener that calls GetState reads the new state.
  m_State = state;
  TesselFramework::EnumEventSystem::S().Send(EventID::OnPetStateChange);
}

void PetData::SetCurrentPetId(PetTypeEnum petId) {
  currentPetId = petId;
  SetDataDirty();
  CheckState(false);
}

void PetData::SetStartEatTime(int64_t time) {
  startEatTime = time;
  SetDataDirty();
  CheckState(false);
}

void PetData::CompleteFeed() {
  // The stamp must stay above 0, since 0 would mean not feeding and give NeedFeed. One millisecond
  // after the Unix epoch leaves far more elapsed time than any feeding, so CheckState arrives at
  // FeedEnd.
  startEatTime = 1;
  SetDataDirty();
  CheckState(false);
}

void PetData::ResetPetState() {
  startEatTime = 0;
  SetDataDirty();
  CheckState(false);
}

void PetData::SetNoFree() {
  // The daily refresh does not give this back; Reset does.
  freeComplete = false;
  SetDataDirty();
}

void PetData::SetStartEatGuided(bool guided) {
  startEatGuided = guided;
  SetDataDirty();
}

void PetData::SetEatingGuided(bool guided) {
  eatingGuided = guided;
  SetDataDirty();
}

void PetData::SetGuideDiff(bool isShow) {
  isGuideDifferent = isShow;
  SetDataDirty();
}

void PetData::SetGuideDup(bool isShow) {
  isGuideDup = isShow;
  SetDataDirty();
}

// --- The countdown -------------------------------------------------------------------------------

void PetData::CancelCountDown() {
  // The id is cleared even when the timer service is gone, so a second call does nothing.
  if (m_TimerId == -1) return;
  if (auto* timer = TesselFramework::Timer::S()) timer->Cancel(m_TimerId);
  m_TimerId = -1;
}

void PetData::TryStartCountDown() {
  // Drops the previous timer first; two running at once would lower m_LeftSecs twice a second.
  CancelCountDown();
  if (m_LeftSecs <= 0) return;
  if (auto* timer = TesselFramework::Timer::S())
    m_TimerId = timer->Post2Scale({this, &PetData::OnTimerTick}, 1, m_LeftSecs);
}

void PetData::OnTimerTick(int) {
  --m_LeftSecs;
  TesselFramework::Log::i("pet tick:" + std::to_string(m_LeftSecs));
  if (m_LeftSecs > 0) return;
  // Cancelled before the check because CheckState may post a new timer. It recomputes from the
  // local clock, so if game time ran ahead of it and 5 seconds still remain, the state stays
  // Feeding and a countdown of 5 begins.
  CancelCountDown();
  CheckState(false);
}

// --- Copies and counters -------------------------------------------------------------------------

void PetData::AddPet(PetTypeEnum pet, int32_t count) {
  if (count <= 0) return;
  // The report depends on prior ownership, not on the count: adding 2 of an unowned pet stores 2
  // and reports collect_pet once; adding 1 more makes 3 and reports the duplicate.
  if (auto owned = petCount.find(pet); owned != petCount.end()) {
    owned->second += count;
    ReportByConfig("collect_pet_duplicate");
  } else {
    petCount.emplace(pet, count);
    ReportByConfig("collect_pet");
  }
  if (pet == PetTypeEnum::Reindeer && !firstUnlockReindeer) firstUnlockReindeer = true;
  if (base::Service<DailyTasks>::IsWired())
    DailyTasks::Current().CompleteTask(kTaskHatchPet, -1, -1);
  SetDataDirty();
}

void PetData::Reset() {
  currentPetId = PetTypeEnum::None;
  startEatTime = 0;
  startEatGuided = false;
  eatingGuided = false;
  freeComplete = true;
  // Written directly instead of through CheckState, which would send the state change event.
  m_State = PetState::None;
  petCount.clear();
  isGuideDup = false;
  isGuideDifferent = false;
  SetDataDirty();
}

void PetData::SetFinishGuideStep(int32_t step) {
  GameReportEvents::ReportEventGuide("ChristmasPet", step);
  guideStep = step;
  SetDataDirty();
}

void PetData::SetUnlockReindeerFalse() {
  firstUnlockReindeer = false;
  SetDataDirty();
}

void PetData::AddClaimReward(int32_t id) {
  // A repeated claim leaves before the dirty mark, as there is nothing new to save.
  if (std::find(claimRewards.begin(), claimRewards.end(), id) != claimRewards.end()) return;
  claimRewards.push_back(id);
  SetDataDirty();
}

void PetData::UseFreeCount() {
  --freeCount;
  SetDataDirty();
}

}  // namespace MainGame

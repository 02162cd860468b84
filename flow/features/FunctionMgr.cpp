// FunctionMgr: start-up, the unlock checks and decision, the first-unlock actions, removal and
// the expiry check. The time queries are in FunctionMgr_Time.cpp.
#include "flow/features/FunctionMgr.h"

#include <algorithm>
#include <any>

#include "config/TableMgr.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/EventPayload.h"
#include "framework/eventing/Timer.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "playerdata/SaveDataMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {
namespace {

using TesselFramework::EnumEventSystem;

// The save data, the table and m_OverFunctions are keyed by the plain number, not by the enum.
constexpr int32_t Id(FunctionMgr::FunctionEnum id) {
  return static_cast<int32_t>(id);
}

std::shared_ptr<const FunctionUnlockDataConfig> Table() {
  return TableMgr::GetDataConfig<FunctionUnlockDataConfig>();
}

}  // namespace

// IsComplete compares strictly with both ends, and the end is a midnight: this window's last full
// day is 29 December, the map's below is 31 December.
const FunctionMgr::LimitTimeDefine FunctionMgr::ChristmasTime = {base::DateTime(2023, 12, 18),
                                                                 base::DateTime(2023, 12, 30)};
const FunctionMgr::LimitTimeDefine FunctionMgr::ChristmasMapTime = {base::DateTime(2023, 12, 18),
                                                                    base::DateTime(2024, 1, 1)};

// A function-local static is built on first use, so the factory can be set whatever the order of
// static initialisation.
FunctionMgr::LevelHandlerFactory& FunctionMgr::Factory() {
  static LevelHandlerFactory factory;
  return factory;
}

// To be called before Init, which creates the handlers; with an empty factory none are made.
void FunctionMgr::SetLevelHandlerFactory(LevelHandlerFactory factory) {
  Factory() = std::move(factory);
}

FunctionData& FunctionMgr::Data() {
  return SaveDataMgr::S().GetFunctionData();
}

// The guard keeps a second call from registering the event handler and starting the timer twice.
void FunctionMgr::Init() {
  if (m_Inited) return;
  m_Inited = true;
  EnumEventSystem::S().Register(
      EventID::FunctionUnlock,
      TesselFramework::OnEvent(this, &FunctionMgr::FunctionUnlockByUnlockType));
  // Taken before the timer starts, so features that were already over at start-up are not
  // announced as newly expired.
  m_OverFunctions = OverFunctions();
  m_ExpiryTimerId =
      TesselFramework::Timer::S()->Post2Really({this, &FunctionMgr::OnExpiryTimer}, 1.0f, -1);
  CreateFunctionLevelHandlers();
}

void FunctionMgr::FunctionUnlockByUnlockType(int32_t /*key*/, TesselFramework::EventArgs& args) {
  if (args.empty()) return;
  if (const auto* type = TesselFramework::PayloadOf<FunctionUnlockType>(args)) {
    CheckFunction(*type);
  } else {
    TesselFramework::Log::e("function unlock event without an unlock type");
  }
}

void FunctionMgr::CreateFunctionLevelHandlers() {
  for (const auto& [id, row] : Table()->data()) {
    if (!row.levelMode) continue;
    const auto feature = static_cast<FunctionEnum>(id);
    // Skips features that already have a handler, so a repeated call adds no duplicates.
    if (GetFunctionLevelHandler(feature)) continue;
    if (!Factory()) continue;
    if (std::shared_ptr<FunctionLevelHandler> handler = Factory()(feature)) {
      m_FunctionLevelHandlerList.push_back({feature, std::move(handler)});
    }
  }
}

std::shared_ptr<FunctionLevelHandler> FunctionMgr::GetFunctionLevelHandler(FunctionEnum id) const {
  for (const auto& entry : m_FunctionLevelHandlerList) {
    if (entry.feature == id) return entry.handler;
  }
  return nullptr;
}

void FunctionMgr::CheckFunction(FunctionUnlockType type) {
  for (int32_t id : GetFunctionEnumByUnlockType(type)) {
    TryUnlockFunction(id);
  }
}

// Passes the feature through its gates in order: special rule, conditions, A/B test, and the
// exclusion between HiddenTemple and Hangman. Returns true only when FunctionUnlock has run.
bool FunctionMgr::TryUnlockFunction(int32_t id) {
  const auto feature = static_cast<FunctionEnum>(id);
  // A feature without a row has no conditions of its own, so its special rule may apply.
  if (!Table()->Check(id) || RowConditionsHold(id)) TryAddSpecialUnlock(id);
  // Reads the special entries again, so one added just above already decides this call.
  if (!ConditionsHold(id)) return false;
  if (feature == FunctionEnum::XMas && SaveDataMgr::S().GetGameData().ou_xmasPetTestGroup == 0) {
    EventReportMgr::S().ReportEvent("TEST_ChristmasPet_ou_UnlockLabel_OLD", EventPlatform::Firebase,
                                    true);
  }
  // SearchGame is refused on this path whatever its own test says.
  if (feature == FunctionEnum::SearchGame || !IsABTest(feature)) return false;
  // In the Hangman test HiddenTemple is not unlocked at all, and Hangman itself waits below while
  // an earlier unlocked HiddenTemple is still active.
  if (feature == FunctionEnum::HiddenTemple && GameUtility::IsTestHangMan()) return false;
  if (feature == FunctionEnum::Hangman && GameUtility::IsTestHangMan() &&
      IsFunctionActive(FunctionEnum::HiddenTemple)) {
    return false;
  }
  FunctionUnlock(feature);
  return true;
}

// Gives SunLightBooster its own condition once the pet is active. An existing entry is left alone,
// so it is added only once.
void FunctionMgr::TryAddSpecialUnlock(int32_t id) {
  if (id != Id(FunctionEnum::SunLightBooster)) return;
  if (Data().specialUnlock.contains(id) || !IsFunctionActive(FunctionEnum::Pet)) return;
  // Two parallel lists, kinds then arguments: LimitTime with argument 3, which holds from the day
  // after the pet's unlock.
  Data().AddSpecialUnlock(id, {{static_cast<int32_t>(FunctionUnlockType::LimitTime)}, {3}});
}

// A special entry replaces the table row's conditions altogether; the two are not combined.
bool FunctionMgr::ConditionsHold(int32_t id) const {
  const auto& special = Data().specialUnlock;
  if (auto found = special.find(id); found != special.end()) {
    const std::vector<std::vector<int32_t>>& conditions = found->second;
    if (conditions.size() < 2) return false;  // a damaged file: not a pair of lists
    return IsAllComplete(conditions[0], conditions[1]);
  }
  return RowConditionsHold(id);
}

bool FunctionMgr::RowConditionsHold(int32_t id) const {
  const FunctionUnlockDataConfigClass* row = Table()->Get(id);
  return row && IsAllComplete(row->unlock, row->unlockArgs);
}

// Pairs kinds and arguments by index, and all pairs must hold. Kinds {LevelLater, LimitTime} with
// arguments {20, 2} hold at level 25 on 20 December 2023, but not at level 19. An empty list of
// kinds holds at once.
bool FunctionMgr::IsAllComplete(const std::vector<int32_t>& kinds,
                                const std::vector<int32_t>& args) const {
  for (size_t i = 0; i < kinds.size(); ++i) {
    // A condition without its argument (a damaged special entry) does not hold.
    if (i >= args.size() || !IsComplete(kinds[i], args[i])) return false;
  }
  return true;
}

bool FunctionMgr::IsComplete(int32_t kind, int32_t arg) const {
  const int32_t level = SaveDataMgr::S().GetLevelData().levelNum;
  switch (static_cast<FunctionUnlockType>(kind)) {
    case FunctionUnlockType::Level:
      // Equality, not a minimum: with argument 12 this holds at level 12 and no longer at 13. A
      // feature that must not be missed needs LevelLater.
      return level == arg;
    case FunctionUnlockType::LevelLater:
      return level >= arg;
    case FunctionUnlockType::LimitTime: {
      const base::DateTime now = base::DateTime::Now();
      if (arg == 1) return now > ChristmasTime.StartTime && now < ChristmasTime.EndTime;
      if (arg == 2) return now > ChristmasMapTime.StartTime && now < ChristmasMapTime.EndTime;
      if (arg == 3) {
        // The time of day is cut off: a pet unlocked on 5 March at 18:30 satisfies this from 6
        // March 00:00, not 24 hours later.
        const base::DateTime petDay = SaveDataMgr::S().GetPetData().unlockTime.Date();
        return now >= petDay.AddDays(1);
      }
      return false;
    }
    case FunctionUnlockType::WordFind:
      // The row's argument is not read for this kind; the level is fixed here.
      return level >= 70;
    case FunctionUnlockType::PlayTime: {
      const base::DateTime installed = SaveDataMgr::S().GetGameData().firstInstallTime;
      // An install time of MinValue counts as long enough ago, without comparing hours.
      if (installed == base::DateTime::MinValue()) return true;
      return (base::DateTime::Now() - installed).TotalHours() > arg;
    }
  }
  return false;
}

// Features listed with false cannot be unlocked through TryUnlockFunction. One without a case
// falls to the default and passes, so a new feature under test needs its own case here.
bool FunctionMgr::IsABTest(FunctionEnum id) {
  switch (id) {
    case FunctionEnum::None:
    case FunctionEnum::Thanksgiving:
    case FunctionEnum::Christmas:
    case FunctionEnum::ChristmasMap:
      return false;
    case FunctionEnum::WordPass:
      return GameUtility::IsTestWordPass();
    case FunctionEnum::HiddenTemple:
      return GameUtility::IsTestHiddenTemple();
    case FunctionEnum::Hangman:
      return GameUtility::IsTestHangMan();
    case FunctionEnum::XMas:
      return GameUtility::IsTestXmas();
    case FunctionEnum::SearchGame:
      return GameUtility::IsTestSearchGame();
    default:
      return true;
  }
}

// Looks at the table row alone. It ignores special entries and A/B tests, so it can be true for a
// feature that TryUnlockFunction refuses.
bool FunctionMgr::IsCanUnlockFunction(FunctionEnum id) const {
  return RowConditionsHold(Id(id));
}

// Writes the unlock record first, then the reports and the feature's own first steps.
// FunctionChange goes out last, so its listeners find all of that in place.
void FunctionMgr::FunctionUnlock(FunctionEnum id) {
  const int64_t now = TesselFramework::DateHelper::GetTimeStampMil(GetFunctionCurTime());
  Data().UnlockFunction(Id(id), now, GetKeepTime(Id(id)));
  FlowHost& host = FlowHost::Current();
  if (id == FunctionEnum::HiddenTemple) {
    host.ReportEventByConfig("knockblock_unlock", false, true);
  } else if (id == FunctionEnum::FlashEvent) {
    host.ReportEventByConfig("flash_event_unlock", false, true);
  } else if (id == FunctionEnum::Pet) {
    // This is the day from which LimitTime with argument 3 counts, and so the one that decides
    // SunLightBooster.
    SaveDataMgr::S().GetPetData().SetUnlockTime();
    host.ReportEventByConfig("pet_unlock", false, false);
  }
  OnFirstUnlock(id);
  EnumEventSystem::S().Send(EventID::FunctionChange);
}

void FunctionMgr::OnFirstUnlock(FunctionEnum id) {
  SaveDataMgr& records = SaveDataMgr::S();
  GameData& game = records.GetGameData();
  switch (id) {
    case FunctionEnum::WordPass: {
      int32_t group = 0;
      if (GameUtility::IsTestWordPassConfig()) {
        int32_t days = 0;
        const int32_t levels = records.GetAnalyseData().Get7DaysPassLevelCount(days);
        // Guards the division below: with no counted day the group stays 0.
        if (days >= 1) {
          // Integer division, so the average is rounded down: 182 levels in 7 days give 26 and
          // group 2, 181 give 25 and group 1, 125 give 17 and group 0.
          const int32_t average = levels / days;
          group = average >= 26 ? 2 : average >= 18 ? 1 : 0;
        }
      }
      TesselFramework::Log::i("word pass config group:" + std::to_string(group));
      game.SetWordPassConfigGroup(group);
      EventReportMgr::S().ReportEvent("wordpass_unlock", "group", group);
      break;
    }
    case FunctionEnum::Hangman: {
      const AllLanguage language = FlowHost::Current().CurrentLanguage();
      // Without a Hangman record the language is not stored, but the unlock is still reported.
      if (HangManData* hangman = records.GetData<HangManData>()) {
        hangman->SetUnlockLanguage(language);
      }
      const char* name = EnumMemberName(language);
      EventReportMgr::S().ReportEvent("Hangman_unlock", "lan", name ? name : "");
      break;
    }
    case FunctionEnum::XMas: {
      // From now on TryUnlockFunction, which tests this group for 0, no longer sends its old-label
      // event.
      game.ou_xmasPetTestGroup = 1;
      game.SetDataDirty();
      int32_t days = 0;
      // The total is used here, not a daily average: 84 levels give layer 0, 85 to 175 give layer
      // 1 and 176 give layer 2.
      const int32_t levels = records.GetAnalyseData().Get7DaysPassLevelCount(days);
      // The finer layering of group 2 is never reached: the group was just set to 1.
      const int32_t layer = levels <= 84 ? 0 : levels <= 175 ? 1 : 2;
      static const char* const kLabels[] = {"0_84", "84_175", "175_max"};
      EventReportMgr::S().ReportEvent("layer_group", "group", kLabels[layer]);
      records.GetPetData().SetConfigGroup(layer);
      EventReportMgr::S().ReportEvent("TEST_ChristmasPet_ou_UnlockLabel_NEW1");
      break;
    }
    case FunctionEnum::SearchGame:
      SideModesHost::Current().OnSearchGameUnlock();
      break;
    default:
      break;
  }
}

void FunctionMgr::FunctionRemove(FunctionEnum id) {
  Data().RemoveExpireFunction(Id(id));
  // Forgotten at once instead of at the next timer run, so that a feature unlocked again is
  // announced anew when it ends.
  m_OverFunctions.erase(Id(id));
  EnumEventSystem::S().Send(EventID::FunctionChange);
}

void FunctionMgr::ClearFunction() {
  Data().ClearFunction();
  m_OverFunctions.clear();
  EnumEventSystem::S().Send(EventID::FunctionChange);
}

void FunctionMgr::OnExpiryTimer(int /*count*/) {
  CheckExpiredFunctions();
}

// Worked out afresh from the unlock records at each call. The std::set also provides the sorted
// order that set_difference needs in CheckExpiredFunctions.
std::set<int32_t> FunctionMgr::OverFunctions() const {
  std::set<int32_t> over;
  for (const auto& [id, info] : Data().unLockDic) {
    if (GetLeftTime(static_cast<FunctionEnum>(id)) <= 0) over.insert(id);
  }
  return over;
}

void FunctionMgr::CheckExpiredFunctions() {
  std::set<int32_t> over = OverFunctions();
  // Announced once, when the feature passes from active to over (not every second after).
  std::vector<int32_t> passed;
  // Keeps what is over now but was not at the last check: {3, 7} against {3} leaves {7}.
  std::set_difference(over.begin(), over.end(), m_OverFunctions.begin(), m_OverFunctions.end(),
                      std::back_inserter(passed));
  // Stored before the events go out, so a listener that calls FunctionRemove changes the new set,
  // while the loop runs on its own list.
  m_OverFunctions = std::move(over);
  // Sends one event for each feature that passed; the event carries no id, so listeners have to
  // look up the state themselves.
  for (size_t i = 0; i < passed.size(); ++i) {
    EnumEventSystem::S().Send(EventID::FunctionChange);
  }
}

}  // namespace MainGame

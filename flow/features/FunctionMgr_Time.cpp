// FunctionMgr: the state and time queries, and the table lookups.
#include <algorithm>
#include <limits>

#include "config/TableMgr.h"
#include "flow/features/FunctionMgr.h"
#include "flow/shared/FlowHost.h"
#include "framework/extensions/DateHelper.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {
namespace {

// Answers whether a feature is unlocked, active or new and how long it has left, from two sources:
// the player's saved entries and the feature's table row. A fixed end date in the row wins;
// without one, the entry's start instant plus its KeepTime in hours decides. StartOf and EndOf
// turn an entry into dates, GetLeftTime reduces them to seconds, and IsFunctionActive and
// IsNewFunction build on that number. Nothing is cached here, so an answer can change between two
// calls as the clock moves.
constexpr int32_t Id(FunctionMgr::FunctionEnum id) {
  return static_cast<int32_t>(id);
}

constexpr double kMsPerHour = 3'600'000.0;

const FunctionUnlockDataConfigClass* Row(int32_t id) {
  return TableMgr::GetDataConfig<FunctionUnlockDataConfig>()->Get(id);
}

// The unlock instant, as local time, and the end of the keep window; none for an entry of a
// damaged file whose instant or window lies outside the calendar.
std::optional<base::DateTime> StartOf(const FunctionData::FunctionActiveInfo& info) {
  try {
    return base::DateTime::FromUnixTimeMilliseconds(info.EffectiveDate).ToLocalTime();
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// Either step can leave the calendar: the start by itself, or a valid start once the KeepTime
// hours are added, so AddHours sits inside the try too.
std::optional<base::DateTime> EndOf(const FunctionData::FunctionActiveInfo& info) {
  try {
    if (std::optional<base::DateTime> start = StartOf(info)) return start->AddHours(info.KeepTime);
  } catch (const std::out_of_range&) {
  }
  return std::nullopt;
}

// Drops the fraction, so 0.9 seconds left becomes 0 and the feature counts as over. The clamp
// comes before the cast because converting an out-of-range double to int32_t is undefined.
int32_t WholeSeconds(base::TimeSpan span) {
  const double seconds = span.TotalSeconds();
  return static_cast<int32_t>(
      std::clamp(seconds, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

}  // namespace

base::DateTime FunctionMgr::GetFunctionCurTime() const {
  return FlowHost::Current().ServerTime();
}

bool FunctionMgr::IsFunctionActive(FunctionEnum id) const {
  if (id == FunctionEnum::Forever) return true;
  if (id == FunctionEnum::None) return false;
  // The entry is tested separately because GetLeftTime answers from a row end date without looking
  // for an entry.
  return Data().unLockDic.contains(Id(id)) && GetLeftTime(id) > 0;
}

bool FunctionMgr::IsFunctionUnlock(FunctionEnum id) const {
  if (id == FunctionEnum::Forever) return true;
  if (id == FunctionEnum::None) return false;
  return Data().unLockDic.contains(Id(id));
}

bool FunctionMgr::IsNewFunction(FunctionEnum id) const {
  const std::vector<int32_t>& shown = Data().unLockRecord;
  return IsFunctionActive(id) && std::find(shown.begin(), shown.end(), Id(id)) == shown.end();
}

bool FunctionMgr::IsFunctionJoined(FunctionEnum id) const {
  return Data().IsFunctionJoined(Id(id));
}

// Text that does not parse gives MinValue as well, so the keep window then decides.
base::DateTime FunctionMgr::GetRowEndTime(int32_t id) const {
  const FunctionUnlockDataConfigClass* row = Row(id);
  if (!row || row->endTime.empty()) return base::DateTime::MinValue();
  return base::DateTime::ParseExact(row->endTime, "yyyy-MM-dd")
      .value_or(base::DateTime::MinValue());
}

int32_t FunctionMgr::GetLeftTime(FunctionEnum id) const {
  const base::DateTime rowEnd = GetRowEndTime(Id(id));
  if (rowEnd != base::DateTime::MinValue()) {
    // With an end date of 2023-12-30, 23:00 on the 29th gives 3600, 01:00 on the 30th gives -3600
    // and the 31st gives 0.
    if (rowEnd < base::DateTime::Today()) return 0;
    // Negative on the end date itself: the feature is no longer active that day.
    return WholeSeconds(rowEnd - base::DateTime::Now());
  }
  const auto& entries = Data().unLockDic;
  auto entry = entries.find(Id(id));
  if (entry == entries.end()) return 0;
  // Tested before the dates are built, so an endless entry stays active even if its instant is
  // unreadable.
  if (entry->second.KeepTime == -1) return std::numeric_limits<int32_t>::max();
  const std::optional<base::DateTime> start = StartOf(entry->second);
  const std::optional<base::DateTime> stop = EndOf(entry->second);
  if (!start || !stop) return 0;  // a damaged entry counts as over
  const base::DateTime now = GetFunctionCurTime();
  // The window includes its start and excludes its end: KeepTime 48 from Monday 10:00 leaves 3600
  // at Wednesday 09:00, and KeepTime 0 leaves nothing.
  if (*stop <= now || *start > now) return 0;
  return WholeSeconds(*stop - now);
}

base::DateTime FunctionMgr::GetEndTime(FunctionEnum id) const {
  const base::DateTime rowEnd = GetRowEndTime(Id(id));
  if (rowEnd != base::DateTime::MinValue()) return rowEnd;
  return GetActivityEndTime(id);
}

// MaxValue covers a locked feature, an endless one and a damaged entry alike, so it does not show
// that the feature is active.
base::DateTime FunctionMgr::GetActivityEndTime(FunctionEnum id) const {
  const auto& entries = Data().unLockDic;
  auto entry = entries.find(Id(id));
  if (entry == entries.end() || entry->second.KeepTime == -1) return base::DateTime::MaxValue();
  return EndOf(entry->second).value_or(base::DateTime::MaxValue());
}

std::optional<std::vector<int32_t>> FunctionMgr::GetUnlockType(int32_t id) const {
  if (const FunctionUnlockDataConfigClass* row = Row(id)) return row->unlock;
  return std::nullopt;
}

std::optional<std::vector<int32_t>> FunctionMgr::GetUnlockArgs(int32_t id) const {
  if (const FunctionUnlockDataConfigClass* row = Row(id)) return row->unlockArgs;
  return std::nullopt;
}

int32_t FunctionMgr::GetKeepTime(int32_t id) const {
  const FunctionUnlockDataConfigClass* row = Row(id);
  return row ? row->keepTime : 0;
}

std::vector<int32_t> FunctionMgr::GetFunctionEnumByUnlockType(FunctionUnlockType type) const {
  std::vector<int32_t> ids;
  const auto& entries = Data().unLockDic;
  for (const auto& [id, row] : TableMgr::GetDataConfig<FunctionUnlockDataConfig>()->data()) {
    // A feature whose time is over still has its entry, so it is skipped too.
    if (entries.contains(id)) continue;
    if (std::find(row.unlock.begin(), row.unlock.end(), static_cast<int32_t>(type)) !=
        row.unlock.end()) {
      ids.push_back(id);
    }
  }
  return ids;
}

std::vector<int32_t> FunctionMgr::GetAllUnLockFunctionId() const {
  std::vector<int32_t> ids;
  const auto& entries = Data().unLockDic;
  for (const auto& [id, row] : TableMgr::GetDataConfig<FunctionUnlockDataConfig>()->data()) {
    if (!entries.contains(id)) ids.push_back(id);
  }
  return ids;
}

// GetLeftTime looks at the row's end date first, so for a feature with one this does not change
// the time left.
void FunctionMgr::TEST_SetFunctionEndTime(FunctionEnum id, const base::DateTime& end) {
  Data().TEST_setFunctionEndTime(Id(id), TesselFramework::DateHelper::GetTimeStampMil(end));
}

}  // namespace MainGame

/*
 * Keeps running usage figures and answers questions about them over past days. Counters are held
 * per date in an ordered map, and UserDayData::Counter is the one place that turns an id into a
 * field, both for adding and for summing. The sums leave out today, whose figures are still
 * growing. Offline starts are stored as values of openCount, so a run of them shows up as
 * consecutive numbers. Changes mark the record dirty, while the queries leave it as it is.
 */
#include "playerdata/records/ForAnalyseData.h"

#include <algorithm>
#include <string>

#include "framework/logging/Log.h"

namespace MainGame {

// The returned slot is writable and the method is not const, so the const queries below call it on
// a copy of the day.
int32_t* UserDayData::Counter(int32_t id) {
  switch (id) {
    case 1:
      return &passLevels;
    case 2:
      return &rewardAdPrepareCount;
    case 3:
      return &rewardAdShowCount;
    case 4:
      return &userSearchCount;
    case 5:
      return &userHintCount;
    case 6:
      return &userShuffleCount;
    case 7:
      return &userTipsCount;
    case 8:
      return &userCostCoinCount;
    default:
      return nullptr;
  }
}

void UserDayData::DescribeJson(base::JsonFields<UserDayData>& f) {
  // The strings are the JSON keys; a changed key no longer matches records written under the old
  // one.
  f.Field("passLevels", &UserDayData::passLevels);
  f.Field("rewardAdPrepareCount", &UserDayData::rewardAdPrepareCount);
  f.Field("rewardAdShowCount", &UserDayData::rewardAdShowCount);
  f.Field("userSearchCount", &UserDayData::userSearchCount);
  f.Field("userHintCount", &UserDayData::userHintCount);
  f.Field("userShuffleCount", &UserDayData::userShuffleCount);
  f.Field("userTipsCount", &UserDayData::userTipsCount);
  f.Field("userCostCoinCount", &UserDayData::userCostCoinCount);
}

void ForAnalyseData::RefreshDataByDay() {
  dailyAdRevenue = 0;
  adRevenueReported.assign(kRevenueThresholds, false);
  SetDataDirty();
}

void ForAnalyseData::OnDataLoadFinish() {
  // Flags already set are kept: a saved list of one true flag becomes true, false, false, and a
  // longer list is cut to three.
  if (adRevenueReported.size() != kRevenueThresholds) {
    adRevenueReported.resize(kRevenueThresholds, false);
    SetDataDirty();
  }
}

void ForAnalyseData::AddUserDayData(int32_t id, const base::DateTime& date, int32_t delta) {
  auto day = userDayDic.find(date);
  if (day == userDayDic.end()) {
    // The map is sorted by date, so its first entry is the earliest day. Dropping it before the
    // insert keeps the size at kMaxDays: with 11 days held, a new date replaces the oldest.
    if (userDayDic.size() >= kMaxDays) userDayDic.erase(userDayDic.begin());
    day = userDayDic.emplace(date, UserDayData{}).first;
  }
  // An unknown id changes no counter, but the day's entry has been made by then and counts in
  // GetDaysCount.
  if (int32_t* counter = day->second.Counter(id)) *counter += delta;
  SetDataDirty();
}

bool ForAnalyseData::HasOfflineRecord(int32_t start) const {
  return std::find(offlineRecords.begin(), offlineRecords.end(), start) != offlineRecords.end();
}

void ForAnalyseData::AddOfflineRecord() {
  // Calling this again during the same start adds nothing, as openCount is then already in the
  // list.
  if (HasOfflineRecord(openCount) || CheckHasContinueOffline()) return;
  offlineRecords.push_back(openCount);
  TesselFramework::Log::i("offline record:" + std::to_string(openCount));
  SetDataDirty();
}

int32_t ForAnalyseData::GetDaysCount(int32_t days, int32_t id, int32_t& realDays) const {
  const base::DateTime today = base::DateTime::Today();
  const base::DateTime from = today.AddDays(-days);
  realDays = 0;
  int32_t sum = 0;
  // The range includes `from` and excludes today: with 7 days on 10 March it covers 3 to 9 March.
  // Days without an entry are not counted in realDays.
  for (auto it = userDayDic.lower_bound(from); it != userDayDic.end() && it->first < today; ++it) {
    ++realDays;
    UserDayData day = it->second;
    if (const int32_t* counter = day.Counter(id)) sum += *counter;
  }
  return sum;
}

int32_t ForAnalyseData::GetLifeCycleDays(const base::DateTime& firstInstall,
                                         const base::DateTime& lastOpen) {
  // Times of day are cut off first, so an install at 23:50 and an open at 00:10 the next day give
  // 2. Both on one date give 1.
  return static_cast<int32_t>((lastOpen.Date() - firstInstall.Date()).Days()) + 1;
}

void ForAnalyseData::SetAdRevenueReported(int32_t index, bool value) {
  if (index < 0 || static_cast<size_t>(index) >= adRevenueReported.size()) return;
  adRevenueReported[static_cast<size_t>(index)] = value;
  SetDataDirty();
}

void ForAnalyseData::DescribeJson(base::JsonFields<ForAnalyseData>& f) {
  f.Field("openCount", &ForAnalyseData::openCount);
  f.Field("offlineRecords", &ForAnalyseData::offlineRecords);
  f.Field("userDayDic", &ForAnalyseData::userDayDic);
  f.Field("openDays", &ForAnalyseData::openDays);
  f.Field("dayPlaySeconds", &ForAnalyseData::dayPlaySeconds);
  f.Field("playDate", &ForAnalyseData::playDate);
  f.Field("dailyAdRevenue", &ForAnalyseData::dailyAdRevenue);
  f.Field("adRevenueReported", &ForAnalyseData::adRevenueReported);
}

int32_t ForAnalyseData::Get7DaysCount(int32_t id, int32_t& days) const {
  const base::DateTime today = base::DateTime::Today();
  const base::DateTime from = today.AddDays(-7);
  int32_t sum = 0;
  days = 0;
  for (const auto& [date, counters] : userDayDic) {
    if (date < from || date >= today) continue;
    UserDayData day = counters;  // Counter hands out a writable slot
    // An unknown id leaves both the sum and `days` at 0, unlike GetDaysCount, which counts the day
    // anyway.
    if (const int32_t* counter = day.Counter(id)) {
      sum += *counter;
      ++days;
    }
  }
  return sum;
}

bool ForAnalyseData::CheckHasContinueOffline() const {
  std::vector<int32_t> starts = offlineRecords;
  std::sort(starts.begin(), starts.end());
  // Duplicates must go, or 3, 4, 4, 5 would not show its run of three. The vector is a copy, so
  // the stored order stays.
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  for (size_t i = 2; i < starts.size(); ++i) {
    if (starts[i - 1] == starts[i] - 1 && starts[i - 2] == starts[i] - 2) return true;
  }
  return false;
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::ForAnalyseData);

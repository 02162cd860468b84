#include "playerdata/records/ForAnalyseData.h"

namespace MainGame {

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
  if (adRevenueReported.size() != kRevenueThresholds) {
    adRevenueReported.resize(kRevenueThresholds, false);
    SetDataDirty();
  }
}

void ForAnalyseData::AddUserDayData(int32_t id, const base::DateTime& date, int32_t delta) {
  auto day = userDayDic.find(date);
  if (day == userDayDic.end()) {
    if (userDayDic.size() >= kMaxDays) userDayDic.erase(userDayDic.begin());
    day = userDayDic.emplace(date, UserDayData{}).first;
  }
  if (int32_t* counter = day->second.Counter(id)) *counter += delta;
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

}  // namespace MainGame

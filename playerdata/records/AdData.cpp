/*
 * Counts the ads shown per format and keeps the latest revenues next to those counts. The count
 * methods raise a total and a daily number together, while the revenue methods share AddRevenue,
 * which files a value under the total as it stands at that moment. An impression therefore has to
 * be counted before its revenue is added, or the revenue lands under the previous ad's number. A
 * new day clears the daily numbers only.
 */
#include "playerdata/records/AdData.h"

namespace MainGame {

void AdData::RefreshDataByDay() {
  dailyBannerAdCount = 0;
  dailyInterAdCount = 0;
  dailyRewardAdCount = 0;
  SetDataDirty();
}

void AdData::OnDataLoadFinish() {
  // A list missing from the file reads as empty already; nothing else to mend.
}

void AdData::AddBannerAdCount() {
  ++bannerAdCount;
  ++dailyBannerAdCount;
  SetDataDirty();
}

void AdData::AddInterAdCount() {
  ++interAdCount;
  ++dailyInterAdCount;
  SetDataDirty();
}

void AdData::AddRewardAdCount() {
  ++rewardAdCount;
  ++dailyRewardAdCount;
  SetDataDirty();
}

// With ten values kept, an eleventh is appended first and then the oldest goes, so the list is
// back at ten. In the dictionary the first value wins: 0.02 and then 0.05 under count 7 leaves
// 0.02, though both enter the list.
void AdData::AddRevenue(std::vector<double>& values,
                        std::optional<std::map<int32_t, double>>& byCount, int32_t count,
                        double value) {
  values.push_back(value);
  if (values.size() > kKeptValues) values.erase(values.begin());
  if (byCount) byCount->try_emplace(count, value);
  SetDataDirty();
}

void AdData::AddBannerRevenue(double value) {
  AddRevenue(bannerValues, bannerAdDic, bannerAdCount, value);
}

void AdData::AddInterRevenue(double value) {
  AddRevenue(interValues, interAdDic, interAdCount, value);
}

void AdData::AddRewardRevenue(double value) {
  AddRevenue(rewardValues, rewardAdDic, rewardAdCount, value);
}

double AdData::GetAdInterval(int32_t adType) const {
  switch (adType) {
    case 0:
      return m_BannerInterval;
    case 1:
      return m_InterInterval;
    case 2:
      return m_RewardInterval;
    default:
      return kDefaultInterval;
  }
}

// The strings are the keys in the saved record; after a rename, values stored under the old key
// are no longer found.
void AdData::DescribeJson(base::JsonFields<AdData>& f) {
  f.Field("bannerAdCount", &AdData::bannerAdCount);
  f.Field("interAdCount", &AdData::interAdCount);
  f.Field("rewardAdCount", &AdData::rewardAdCount);
  f.Field("dailyBannerAdCount", &AdData::dailyBannerAdCount);
  f.Field("dailyInterAdCount", &AdData::dailyInterAdCount);
  f.Field("dailyRewardAdCount", &AdData::dailyRewardAdCount);
  f.Field("bannerValues", &AdData::bannerValues);
  f.Field("interValues", &AdData::interValues);
  f.Field("rewardValues", &AdData::rewardValues);
  f.Field("bannerAdDic", &AdData::bannerAdDic);
  f.Field("interAdDic", &AdData::interAdDic);
  f.Field("rewardAdDic", &AdData::rewardAdDic);
  f.Field("bannerAdLoadRecords", &AdData::bannerAdLoadRecords);
  f.Field("interAdLoadRecords", &AdData::interAdLoadRecords);
  f.Field("rewardAdLoadRecords", &AdData::rewardAdLoadRecords);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::AdData);

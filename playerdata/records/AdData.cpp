#include "playerdata/records/AdData.h"

namespace MainGame {

void AdData::RefreshDataByDay() {
  dailyBannerAdCount = 0;
  dailyInterAdCount = 0;
  dailyRewardAdCount = 0;
  SetDataDirty();
}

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

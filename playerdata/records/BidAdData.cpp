#include "playerdata/records/BidAdData.h"

namespace MainGame {

void BidAdData::OnDataLoadFinish() {
  const base::DateTime today = base::DateTime::Today();
  auto trim = [&](std::map<base::DateTime, double>& revenues) {
    std::erase_if(revenues,
                  [&](const auto& entry) { return (today - entry.first).Days() >= kKeptDays; });
  };
  trim(bannerRevenuesDic);
  trim(interRevenuesDic);
  trim(rewardRevenuesDic);
}

void BidAdData::DescribeJson(base::JsonFields<BidAdData>& f) {
  f.Field("bannerRevenuesDic", &BidAdData::bannerRevenuesDic);
  f.Field("interRevenuesDic", &BidAdData::interRevenuesDic);
  f.Field("rewardRevenuesDic", &BidAdData::rewardRevenuesDic);
  f.Field("firstInterAdValue", &BidAdData::firstInterAdValue);
  f.Field("firstRewardAdValue", &BidAdData::firstRewardAdValue);
  f.Field("interBidCount", &BidAdData::interBidCount);
  f.Field("rewardBidCount", &BidAdData::rewardBidCount);
  f.Field("userInterLayer", &BidAdData::userInterLayer);
  f.Field("userRewardLayer", &BidAdData::userRewardLayer);
  f.Field("interRevenueDataList", &BidAdData::interRevenueDataList);
  f.Field("rewardRevenueDataList", &BidAdData::rewardRevenueDataList);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::BidAdData);

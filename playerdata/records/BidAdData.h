#pragma once
// The revenue of every paid ad impression of the last days, by format and moment, and the
// in-house bidding's per-player values. Stays on the device.
//
// Moments are local times as the device clock gives them; entries four or more whole days
// before today are dropped at each load.
#include <cstdint>
#include <map>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

struct AdRevenueData {
  base::DateTime time;
  double revenue = 0;

  static void DescribeJson(base::JsonFields<AdRevenueData>& f) {
    f.Field("time", &AdRevenueData::time);
    f.Field("revenue", &AdRevenueData::revenue);
  }
};

class BidAdData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.BidAdData";
  // Entries at least this many whole days before the start of today go at load.
  static constexpr int kKeptDays = 4;

  std::map<base::DateTime, double> bannerRevenuesDic;  // revenue per moment of impression
  std::map<base::DateTime, double> interRevenuesDic;
  std::map<base::DateTime, double> rewardRevenuesDic;
  double firstInterAdValue = 0;  // revenue of the first interstitial; 0 not known
  double firstRewardAdValue = 0;
  int32_t interBidCount = 1;
  int32_t rewardBidCount = 1;
  int32_t userInterLayer = 0;  // the player's bid layer; 0 not set
  int32_t userRewardLayer = 0;
  std::vector<AdRevenueData> interRevenueDataList;  // the last three at most
  std::vector<AdRevenueData> rewardRevenueDataList;

  // Drops the entries of four or more days ago (without marking the record dirty).
  void OnDataLoadFinish() override;
  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<BidAdData>& f);
};

}  // namespace MainGame

// The JSON conversions are compiled once, in BidAdData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::BidAdData);

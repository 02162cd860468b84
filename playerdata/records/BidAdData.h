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

  static constexpr size_t kKeptRevenueData = 3;

  // Drops the entries of four or more days ago (without marking the record dirty).
  void OnDataLoadFinish() override;
  std::string ToString() const override { return DescribeFields(*this); }

  // One paid impression at `time` (local); two at the same moment are summed in one entry.
  void AddBannerRevenue(const base::DateTime& time, double revenue);
  void AddInterRevenue(const base::DateTime& time, double revenue);
  void AddRewardRevenue(const base::DateTime& time, double revenue);
  // The sum of the revenues with from <= moment < to; `count` gets how many entries.
  double GetBannerRevenue(const base::DateTime& from, const base::DateTime& to,
                          int32_t& count) const;
  double GetInterRevenue(const base::DateTime& from, const base::DateTime& to,
                         int32_t& count) const;
  double GetRewardRevenue(const base::DateTime& from, const base::DateTime& to,
                          int32_t& count) const;

  // The debug panel's: every revenue, or those of one calendar day (neither marks the record).
  void ClearAllData();
  void ClearDayData(const base::DateTime& day);
  // Everything back to a new record's values.
  void ResetData();

  // The bidding layer's values.
  void SetFirstInterAdValue(double value);
  void SetFirstRewardAdValue(double value);
  void AddInterBidCount();
  void AddRewardBidCount();
  void SetUserInterLayer(int32_t layer);
  void SetUserRewardLayer(int32_t layer);
  void AddInterRevenueData(const base::DateTime& time, double revenue);
  void AddRewardRevenueData(const base::DateTime& time, double revenue);
  // The time of the latest entry, or the smallest moment when there is none.
  base::DateTime GetLastInterTime() const;
  base::DateTime GetLastRewardTime() const;

  static void DescribeJson(base::JsonFields<BidAdData>& f);

 private:
  void AddRevenue(std::map<base::DateTime, double>& revenues, const char* format,
                  const base::DateTime& time, double revenue);
  void AddRevenueData(std::vector<AdRevenueData>& list, const base::DateTime& time, double revenue);
};

}  // namespace MainGame

// The JSON conversions are compiled once, in BidAdData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::BidAdData);

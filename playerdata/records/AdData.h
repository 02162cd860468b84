#pragma once
// The player's ad history: ads shown in total and today per format, and the revenue of the
// latest paid impressions. Cloud key "m_AdData_Handler".
//
// The revenue dictionaries may be absent (null) in files of older versions; they then stay
// absent, and revenues go to the value lists only.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

struct AdLoadRecord {
  base::DateTime time;
  double interval = 0;

  static void DescribeJson(base::JsonFields<AdLoadRecord>& f) {
    f.Field("time", &AdLoadRecord::time);
    f.Field("interval", &AdLoadRecord::interval);
  }
};

class AdData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.AdData";

  int32_t bannerAdCount = 0;  // shown since install
  int32_t interAdCount = 0;
  int32_t rewardAdCount = 0;
  int32_t dailyBannerAdCount = 0;  // shown today
  int32_t dailyInterAdCount = 0;
  int32_t dailyRewardAdCount = 0;
  std::vector<double> bannerValues;  // latest paid impressions, oldest first, at most 10
  std::vector<double> interValues;
  std::vector<double> rewardValues;
  // Revenue by the format's total count when it arrived; the first value under a count stays.
  std::optional<std::map<int32_t, double>> bannerAdDic = std::map<int32_t, double>();
  std::optional<std::map<int32_t, double>> interAdDic = std::map<int32_t, double>();
  std::optional<std::map<int32_t, double>> rewardAdDic = std::map<int32_t, double>();
  std::vector<AdLoadRecord> bannerAdLoadRecords;  // saved, never filled
  std::vector<AdLoadRecord> interAdLoadRecords;
  std::vector<AdLoadRecord> rewardAdLoadRecords;

  // Kept ten revenues of each format, oldest dropped first.
  static constexpr size_t kKeptValues = 10;
  // The seconds between two ads of a format that nothing in the game reads.
  static constexpr double kDefaultInterval = 30;

  // The day's counts start again; the totals stay.
  void RefreshDataByDay() override;
  // A file without the value or load-record lists gets them empty; a missing dictionary stays
  // missing (revenues then go to the list alone).
  void OnDataLoadFinish() override;
  std::string ToString() const override { return DescribeFields(*this); }

  // One ad of the format shown: its total and today's count.
  void AddBannerAdCount();
  void AddInterAdCount();
  void AddRewardAdCount();
  // One paid impression: kept among the format's last ten, and filed under the format's total
  // count unless that count already has a revenue.
  void AddBannerRevenue(double value);
  void AddInterRevenue(double value);
  void AddRewardRevenue(double value);
  // By ad type (0 banner, 1 interstitial, 2 rewarded); 30 for any other.
  double GetAdInterval(int32_t adType) const;

  static void DescribeJson(base::JsonFields<AdData>& f);

 private:
  void AddRevenue(std::vector<double>& values, std::optional<std::map<int32_t, double>>& byCount,
                  int32_t count, double value);

  double m_BannerInterval = kDefaultInterval;  // not saved
  double m_InterInterval = kDefaultInterval;
  double m_RewardInterval = kDefaultInterval;
};

}  // namespace MainGame

// The JSON conversions are compiled once, in AdData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::AdData);

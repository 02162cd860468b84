#pragma once
// The in-house bidding's per-country floor settings (the remote value "bid_config") and the
// built-in first-day table. Plain records shaped for JSON: a row's missing member keeps its
// default. A fresh record holds the built-in rows "US", "BR" and "ALL" (every rate 100) and a
// cache made of the CountryEcpm defaults, whose country is "BR": so a player in Brazil is served
// by the defaults, not by a "BR" row (GetCountryEcpm).
#include <string>
#include <vector>

#include "base/Json.h"

namespace SdkAdapter {

struct CountryEcpm {
  std::string countryCode = "BR";
  float standBannerEcmpRate = 0.85f;
  float standInterEcpmRate = 0.85f;
  float standRewardEcpmRate = 0.85f;
  float defaultBannerEcpmRate = 1.5f;
  float defaultInterEcpmRate = 1.5f;
  float defaultRewardEcpmRate = 1.5f;
  float presentBannerEcpmRate = 0.8f;
  float presentInterEcpmRate = 0.8f;
  float presentRewardEcpmRate = 0.8f;
  float presentBannerEcpmRate1 = 1.5f;
  float presentInterEcpmRate1 = 1.5f;
  float presentRewardEcpmRate1 = 1.5f;
  float defaultBannerEcpmRate1 = 1.5f;
  float defaultInterEcpmRate1 = 1.5f;
  float defaultRewardEcpmRate1 = 1.5f;
  float defaultBannerEcpm = 0.73f;
  float defaultInterEcpm = 3.69f;
  float defaultRewardEcpm = 3.13f;
  float userInterRate = 1;
  float userRewardRate = 1;

  std::string ToString() const;
  static void DescribeJson(base::JsonFields<CountryEcpm>& f);
};

class BidCloudData {
 public:
  BidCloudData();

  std::vector<CountryEcpm> defaultCountryEcpms;

  // The row for the country code (upper-cased here): the cached row when it is that country's
  // (or the code is empty), else the first row of the code, else the last "ALL" row, else the
  // cache as it is.
  const CountryEcpm& GetCountryEcpm(const std::string& countryCode);
  std::string ToString() const;
  static void DescribeJson(base::JsonFields<BidCloudData>& f);

 private:
  CountryEcpm m_CountryEcpm;
};

struct FirstDayBidCloudData {
  float firstEcmpMin = 0;
  float firstEcmpMax = 0;
  std::vector<float> adValues;
};

// Built by the bidding manager; nothing reads it.
struct CountryFirstDayData {
  std::string countryCode = "MX";
  std::vector<FirstDayBidCloudData> firstDayInterBidCloudDatas;
  std::vector<FirstDayBidCloudData> firstDayRewardBidCloudDatas;
  static CountryFirstDayData BuiltIn();
};

}  // namespace SdkAdapter

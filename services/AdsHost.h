#pragma once
// What the ad code needs of the game above it: the ad records, the player's user groups, the
// game flow's ad parameters and banner wish, and the player's country. The program wires the
// game's (app/services); without one the ad code runs on NoGameAdsHost, which keeps no records
// and wants no banner.
//
//   AdsHost::Current().AddAdRevenue(AdType::Reward, 0.02);
//
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Service.h"
#include "services/AdType.h"
#include "services/EventParameter.h"

namespace SdkAdapter {

// One row of the in-house bidding's floor table (HouseBiddingDataConfig) as the user layer reads
// it.
struct UserBidLayer {
  int32_t index = 0;
  std::string country;  // "US", "MX", "BR" or "ID"
  int32_t adType = 0;   // the AdType code: 1 interstitial, 2 rewarded
  std::string useLevel;
  float minValue = 0;  // included
  float maxValue = 0;  // excluded
};

class AdsHost {
 public:
  virtual ~AdsHost() = default;
  // The wired host, else NoGameAdsHost.
  static AdsHost& Current();

  // AdData.dailyInterAdCount: the interstitials shown today.
  virtual int32_t DailyInterAdCount() const = 0;
  // AdData.AddBannerAdCount.
  virtual void AddBannerAdCount() = 0;
  // AdData.AddBannerRevenue, AddInterRevenue, AddRewardRevenue.
  virtual void AddAdRevenue(AdType type, double value) = 0;
  // BidAdData.AddBannerRevenue, AddInterRevenue, AddRewardRevenue at the local time `time`.
  virtual void AddRevenueHistory(AdType type, const base::DateTime& time, double value) = 0;
  // ForAnalyseData.AddUserDayRewardAdShow.
  virtual void AddUserDayRewardAdShow() = 0;
  // GameUtility.IsTestRewShow and IsTestAdRetry.
  virtual bool IsTestRewShow() const = 0;
  virtual bool IsTestAdRetry() const = 0;
  // GameMgr.interAdData (rewarded false) or rewardAdData (true) as event parameters, after
  // adding "format_show" = formatShow to it when the key is not there yet (empty: nothing added).
  virtual std::vector<MainGame::EventParameter> AdShowParams(bool rewarded,
                                                             std::string_view formatShow) = 0;
  // GameMgr.bannerShowing, and GameMgr.ShowBanner.
  virtual bool BannerWanted() const = 0;
  virtual void ShowBanner() = 0;
  // LocationMgr.GetCountryCode, as it answers.
  virtual std::string CountryCode() const = 0;

  // What the dormant in-house bidding reads. The no-ads state (GameData.noAd or a RemoveAd prop).
  virtual bool HasNoAds() const = 0;
  // BidAdData's revenues of the format with from <= moment < to; `count` gets how many.
  virtual double RevenueHistory(AdType type, const base::DateTime& from, const base::DateTime& to,
                                int32_t& count) const = 0;
  // NativeMgr.GetAdId: the advertising id, empty when it cannot be read.
  virtual std::string AdvertisingId() const = 0;
  // The app's application id, as the bid request names the app.
  virtual std::string AppBundle() const = 0;
  // BidAdData.firstInterAdValue or firstRewardAdValue (0: not known, and for other formats).
  virtual double FirstBidAdValue(AdType type) const = 0;
  // BidAdData.interBidCount or rewardBidCount (0 for other formats).
  virtual int32_t BidCount(AdType type) const = 0;
  // The rows of the bidding floor table, in table order.
  virtual std::vector<UserBidLayer> UserBidLayers() const = 0;
};

// The ad code without a game: no records, no user groups but the always-on retry, no banner.
class NoGameAdsHost : public AdsHost {
 public:
  int32_t DailyInterAdCount() const override { return 0; }
  void AddBannerAdCount() override {}
  void AddAdRevenue(AdType, double) override {}
  void AddRevenueHistory(AdType, const base::DateTime&, double) override {}
  void AddUserDayRewardAdShow() override {}
  bool IsTestRewShow() const override { return false; }
  bool IsTestAdRetry() const override { return true; }
  std::vector<MainGame::EventParameter> AdShowParams(bool, std::string_view) override { return {}; }
  bool BannerWanted() const override { return false; }
  void ShowBanner() override {}
  std::string CountryCode() const override { return ""; }
  bool HasNoAds() const override { return false; }
  double RevenueHistory(AdType, const base::DateTime&, const base::DateTime&,
                        int32_t& count) const override {
    count = 0;
    return 0;
  }
  std::string AdvertisingId() const override { return ""; }
  std::string AppBundle() const override { return ""; }
  double FirstBidAdValue(AdType) const override { return 0; }
  int32_t BidCount(AdType) const override { return 0; }
  std::vector<UserBidLayer> UserBidLayers() const override { return {}; }
};

inline AdsHost& AdsHost::Current() {
  if (base::Service<AdsHost>::IsWired()) return base::Service<AdsHost>::Get();
  static NoGameAdsHost none;
  return none;
}

}  // namespace SdkAdapter

#pragma once
// The ad code's view of the game (SdkAdapter::AdsHost): the player's ad records, user groups,
// the game manager's ad parameters and banner wish, and the player's country. Wired by the
// program's composition root. Main thread only.
#include "services/AdsHost.h"

namespace MainGame {

class GameAdsHost : public SdkAdapter::AdsHost {
 public:
  int32_t DailyInterAdCount() const override;
  void AddBannerAdCount() override;
  void AddAdRevenue(SdkAdapter::AdType type, double value) override;
  void AddRevenueHistory(SdkAdapter::AdType type, const base::DateTime& time,
                         double value) override;
  void AddUserDayRewardAdShow() override;
  bool IsTestRewShow() const override;
  bool IsTestAdRetry() const override;
  std::vector<EventParameter> AdShowParams(bool rewarded, std::string_view formatShow) override;
  bool BannerWanted() const override;
  void ShowBanner() override;
  std::string CountryCode() const override;
  bool HasNoAds() const override;
  double RevenueHistory(SdkAdapter::AdType type, const base::DateTime& from,
                        const base::DateTime& to, int32_t& count) const override;
  // The desktop's native layer gives no advertising id yet: empty.
  std::string AdvertisingId() const override;
  // The setting "app.bundle" (the application id the app is published under), else empty.
  std::string AppBundle() const override;
  double FirstBidAdValue(SdkAdapter::AdType type) const override;
  int32_t BidCount(SdkAdapter::AdType type) const override;
  // HouseBiddingDataConfig's rows.
  std::vector<SdkAdapter::UserBidLayer> UserBidLayers() const override;
};

}  // namespace MainGame

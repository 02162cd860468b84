#pragma once
// InHouseBiddingMgr: the game's own header bidding for banners. Every 30 s of game time it asks
// an outside OpenRTB auction for a bid (BiddingRequest), compares the bid with two price floors
// from the player's own banner revenue (the stand floor from the three previous days, the present
// floor from today), and lets the bidding network (FBAdMgr) show the winner in the serial
// banner's place.
//
// Dormant: nothing in the game calls Init, so no timer, listener or request runs during play; a
// tester's panel drives it. Floors are revenue per single ad; only the banner's (index 0) are
// computed. The auction's host, the placement ids and the request's app fields are settings
// ("bidding.host", "bidding.placements.<banner|interstitial|reward>"). Log lines start "[bid]:".
// Main thread (the auction's reply is handed over first).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/TSingleton.h"
#include "framework/eventing/OnEvent.h"
#include "services/AdType.h"
#include "services/AdsHost.h"
#include "services/BidCloudData.h"
#include "services/BiddingRequest.h"

namespace SdkAdapter {

class InHouseBiddingMgr : public TesselFramework::TSingleton<InHouseBiddingMgr> {
 public:
  static constexpr const char* TAG = "[bid]:";
  static constexpr const char* kAuctionPath = "/openrtb2/auction";
  static constexpr const char* kHostSetting = "bidding.host";
  static constexpr float kRebidSeconds = 30;
  static const std::string bannerRequestStr;
  static const std::string interRequestStr;
  static const std::string rewardRequestStr;

  static int32_t test;
  static bool dontRefreshCurrentEcpm;
  static std::array<float, 3> m_StandEcpm;
  static std::array<float, 3> m_CurrentEcpm;
  static std::array<float, 3> m_StandDefaultEcpm;
  static std::array<float, 3> m_PresentDefaultEcpm;

  InHouseBiddingMgr();
  ~InHouseBiddingMgr() override;

  void Init();
  void FetchCloudConfig();
  void RequestBannerByTime();
  void OnBannerRequestTimerTick(int tick);
  void CancelBannerTimer();
  void RegisterEvent();
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);
  void HandleSDKEvent(int32_t id, TesselFramework::EventArgs& args);
  bool ShowBidBanner();

  // The auction's address: "https://" + the host setting + the path; empty without a host.
  static std::string AuctionUrl();
  // The format's template with its placeholders filled; none for another format.
  std::optional<std::string> GetRequestStr(AdType type);
  static float GetStandEcpm(AdType type);
  static float GetCurrentEcpm(AdType type);
  void ReCalcEcpm();
  void CalcDefaultEcpm();
  void CalcStandEcpm();
  void CalcCurrentEcpm(int32_t code);
  double Get3DayAverageRevenue(AdType type) const;
  double GetTodayDayAverageRevenue(AdType type) const;
  double GetBidEcpm(AdType type) const;
  BidCloudData& GetBidCloudData() { return m_BidCloudData; }
  BiddingRequest& GetBannerBiddingRequest() { return m_BannerBiddingRequest; }
  // The country row in use.
  const CountryEcpm& CurrentCountryEcpm();

  // The user layer, kept for per-player bidding: nothing in the game calls it yet.
  // The country row's userInterRate or userRewardRate; 1 when that is 0 or less, and for others.
  float GetUserBidRate(AdType type);
  // The floor-table row of the player's country ("US", "MX", "BR", else "ID") and the format whose
  // [minValue, maxValue) holds the player's first ad value of the format; none without one.
  std::optional<UserBidLayer> GetCurUserBidConfig(AdType type);
  // "a|b|c" as numbers; a piece that is no number gives 0.
  static std::vector<double> ParseUserBidValue(const std::string& text);
  // The format's bid count lies in [2, 4].
  bool BidCountReady(AdType type);

  BiddingRequest m_BannerBiddingRequest;
  BidCloudData m_BidCloudData;
  std::string m_Ifa;
  CountryFirstDayData m_CountryFirstDayData = CountryFirstDayData::BuiltIn();
  bool m_IsCloudConfigReady = false;
  std::array<bool, 3> isDefaultStandEcpm{};
  std::array<int32_t, 3> isDefaultCurrentEcmp{};
  int32_t m_Check3DayAdCount = 6;
  int32_t m_CheckTodayAdCount = 2;
  int32_t m_BannerTimerId = -1;

 private:
  bool m_Registered = false;
};

}  // namespace SdkAdapter

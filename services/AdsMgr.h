#pragma once
// AdsMgr: the one entry through which the game asks for ads: whether an ad of a format is ready,
// the interstitial and rewarded shows with their callbacks, the banner, and every paid
// impression turned into revenue reports and the lifetime ad value.
//
// Two paths stand behind it: the serial layer (NewAdMgr), asked first on every readiness question
// and show call and alone for banners, and the older per-platform path configured by the built-in
// "GameConfig/ad_configs" (a JSON array of platform entries {"enable", "platformName", "appId",
// "adConfigs": [{"adTypeName", "sceneName", "adUnit", ...}]}): one adapter for the first enabled
// "Admob" entry, with a wrapper per unit. Both load from the desktop's simulated ad network
// (platform/AdNetworkSdk.h): with no ad settings nothing ever fills and the game takes its no-ad
// paths; "ads.testAd" makes every load fill, and a shown full-screen ad covers the screen
// ("TestAdOverlay") for its view time, 2 s by default, then closes (AdNetworkView.h).
//
//   co_await SdkAdapter::AdsMgr::S().Init("GameConfig/ad_configs");   // once, at start-up
//   if (AdsMgr::S().IsAdReady(AdType::Reward))
//     AdsMgr::S().ShowReward("", [ref](const std::string&, bool earned) { ... });
//
// Start-up, a frame a step: 1. read the configuration; 2. build the adapters; 3. preload the
// older path; 4. start the serial layer and read the lifetime value ("ad_life_value_key").
//
// ShowInterstitial runs its callback exactly once, before it returns, shown or not. ShowReward's
// callback runs when the ad closes (with the earned flag), never when nothing was shown.
// OnAdRevenue: the attribution record, "ad_impression_revenue", "Ad_New" (not for banners), the
// social network's "AdImpression", the revenue history and statistics, the lifetime value, then
// its store and SDKEvent.OnAdRevenue. OnBidAdRevenue drops a value above 0.3f with
// "value {0} >0.3f". Every log line goes to the AD channel with the prefix "[AdsMgrLog]:".
// Main thread only: the wrappers hand the network's notices over first.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "framework/app/TSingleton.h"
#include "services/AdType.h"
#include "services/BaseAdPlatformAdapter.h"

namespace SdkAdapter {

// One ad unit of a platform entry of "GameConfig/ad_configs".
struct AdConfig {
  std::string platformName;  // read by nothing
  std::string adTypeName;    // an AdType member name, exact case
  std::string sceneName;
  std::string adUnit;
  int32_t priority = 0;  // read by nothing
  std::optional<AdType> adType() const;
};

// One platform entry of "GameConfig/ad_configs".
struct AdPlatformConfig {
  bool enable = false;
  std::string platformName;  // an AdPlatform member name, exact case
  std::string appId;
  std::vector<AdConfig> adConfigs;
  std::optional<AdPlatform> platform() const;
};

class AdsMgr : public TesselFramework::TSingleton<AdsMgr> {
 public:
  using InterstitialCallback = std::function<void()>;
  // (info text, the reward was earned)
  using RewardCallback = std::function<void(const std::string& info, bool earned)>;

  static constexpr const char* m_LogTag = "[AdsMgrLog]";
  static constexpr const char* m_DefaultAdConfig = "GameConfig/ad_configs";
  static constexpr const char* m_LtvKey = "ad_life_value_key";
  // The setting that makes every load of the desktop network fill.
  static constexpr const char* kTestAdSetting = "ads.testAd";
  static constexpr float kTestAdSeconds = 2.0f;  // a full-screen ad's default view time
  static constexpr const char* kTestAdObjectName = "TestAdOverlay";
  static constexpr float kBidRevenueLimit = 0.3f;

  AdsMgr();
  ~AdsMgr() override;

  engine::Routine Init(std::string configFile);
  bool inited() const { return m_Inited; }

  bool IsAdReady(AdType type);
  bool IsAdReadyNew(AdType type);
  void ShowBannerAd();
  void HideBanner();
  bool ShowInterstitial(std::string_view sceneName, InterstitialCallback callback);
  bool ShowInterNew(InterstitialCallback callback);
  bool ShowReward(std::string_view sceneName, RewardCallback callback);
  bool ShowRewardNew(std::string_view sceneName, RewardCallback callback);

  void OnAdRevenue(AdType adType, double value, const std::string& currency,
                   const std::string& adPlatform, const std::string& mediation,
                   const std::string& precision, const std::string& format,
                   const std::string& adUnit);
  void OnBidAdRevenue(AdType adType, double value, const std::string& currency,
                      const std::string& adPlatform, const std::string& mediation,
                      const std::string& precision, const std::string& format,
                      const std::string& adUnit);

  double ltv() const { return m_LifeTimeValue; }
  // Whether a full-screen ad is on screen now.
  bool showing() const;

  void Log(std::string_view message) const;
  // Logs what the desktop network will answer (Init does it once).
  void ReadSettings();

  // The first steps of Init without waiting for frames (tools and tests): reads the configuration
  // and builds the adapters; false when the configuration is unreadable.
  bool LoadConfig(const std::string& configFile);
  BaseAdPlatformAdapter* adapter(AdPlatform platform) const;

  std::vector<AdPlatformConfig> m_AdPlatformConfigs;
  // Created adapters, in creation order (at most one a platform).
  std::vector<std::pair<AdPlatform, std::unique_ptr<BaseAdPlatformAdapter>>> m_PlatformAdapters;
  // The player's lifetime ad value, in the ad network's currency units.
  double m_LifeTimeValue = 0;

 private:
  void CreateAdapters();
  void StoreLifeTimeValue(AdType adType, double value, bool isBid);

  bool m_Inited = false;
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace SdkAdapter

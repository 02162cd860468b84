#pragma once
// FBAdMgr: the bidding network's ads, through the app's native helper
// "com.quillane.app.helper.fbbid.AudienceNetworkInitializeHelper": it hands a won bid's markup
// (the payload) of a banner, interstitial or rewarded ad to the helper, which loads and shows it
// and calls back by name through the callback object FbAdInterface
// ("com.quillane.app.helper.fbbid.FbAdInterface": OnAdLoadSuccess, OnAdLoadFailed, OnAdShow,
// OnAdImp, OnAdClose, OnAdClick with the format's name, OnAdReward). A failed load is retried 3
// times, 3 s of game time apart; impressions go to AdsMgr::OnBidAdRevenue; the banner swaps with
// the serial one. Dormant: nothing in the game calls Init. The placement ids are settings
// ("bidding.placements.banner", ".interstitial", ".reward"). Log lines start "[bidFBAd]:".
// The helper calls from its own thread; every call is handed to the main thread first.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "framework/app/TMonoSingleton.h"
#include "services/AdType.h"

namespace SdkAdapter {

class FBAdMgr : public TesselFramework::TMonoSingleton<FBAdMgr> {
 public:
  using RewardCallback = std::function<void(const std::string& info, bool earned)>;
  static constexpr std::string_view TMonoSingletonName = "[SDK]/FBAdMgr";
  static constexpr const char* m_Tag = "[bidFBAd]:";
  static constexpr const char* kHelperClass =
      "com.quillane.app.helper.fbbid.AudienceNetworkInitializeHelper";
  static constexpr const char* kInterfaceClass = "com.quillane.app.helper.fbbid.FbAdInterface";
  static constexpr int32_t kLoadRetries = 3;
  static constexpr float kRetrySeconds = 3;

  // The bidding network's placement id of a format ("" when not configured).
  static std::string PlacementId(AdType type);

  void Init();
  bool inited() const { return m_Inited; }
  std::string GetFbToken();
  void LoadBanner(const std::string& payload);
  void LoadInter(const std::string& payload);
  void LoadReward(const std::string& payload);
  void ResetBannerLoad();
  void ResetInterLoad();
  void ResetRewardLoad();
  void ChangeBanner(bool bid);
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void ShowInter();
  void ShowReward(RewardCallback callback);
  bool IsBannerAdReady() const { return m_BannerLoaded; }
  bool IsInterAdReady() const { return m_InterLoaded; }
  bool IsRewardAdReady() const { return m_RewardLoaded; }

  // FbAdInterface, on the main thread.
  void OnAdLoadSuccess(AdType type);
  void OnAdLoadFailed(AdType type, const std::string& err);
  void OnAdImp(AdType type);
  void OnAdClose(AdType type);
  void OnAdClick(AdType type);
  void OnAdReward();

  bool m_IsShowing = false;
  std::string m_BannerPayload;
  int32_t m_BannerLoadRetry = kLoadRetries;
  bool m_BannerLoaded = false;
  base::DateTime m_BannerLoadTime = base::DateTime::MinValue();
  bool m_BannerLoading = false;
  int32_t m_InterLoadRetry = kLoadRetries;
  std::string m_InterPayload;
  base::DateTime m_InterLoadTime = base::DateTime::MinValue();
  bool m_InterLoading = false;
  bool m_InterLoaded = false;
  int32_t m_RewardLoadRetry = kLoadRetries;
  std::string m_RewardPayload;
  bool m_RewardLoaded = false;
  bool m_Reward = false;
  base::DateTime m_RewardLoadTime = base::DateTime::MinValue();
  bool m_RewardLoading = false;
  RewardCallback m_RewardCallback;

 protected:
  void OnDestroy() override;

 private:
  void Load(AdType type, const std::string& payload);
  void RetryLoadAd(AdType type);
  void DoReloadAd(AdType type);
  void Report(const char* event, AdType type, bool withTime, const std::string& err = "");
  bool m_Inited = false;
};

}  // namespace SdkAdapter

#pragma once
// AdmobBanner: one banner unit of the ad network: a view anchored at the bottom of the screen,
// created hidden, loaded on request, shown and hidden on request. Reports "ad_request",
// "ad_loaded" (only for loads it asked for) and "ad_show" (a paid impression), and hands each
// paid impression to AdsMgr::OnAdRevenue. It never retries a failed load: its serial handler
// decides what follows. Main thread (the network's notices are handed over first, BaseAd.h).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/AdNetworkSdk.h"
#include "services/BaseAd.h"

namespace SdkAdapter {

class AdmobBanner : public BaseAd {
 public:
  static constexpr const char* kClassName = "SdkAdapter.AdmobBanner";
  // The anchored adaptive banner's height at the full portrait width of the 1080-wide screen.
  static constexpr int32_t kBannerHeightPx = 150;

  void Init(const std::string& adUnit) override;
  void PreloadAd() override;
  void LoadAd() override;
  bool AdReady() override { return m_Ready; }
  void ShowAd() override;
  void HideAd() override;
  void DestroyAd() override;
  void TryLoadWhenShowFailed() override {}
  void OnAdLoadSuccess(const std::string& info) override;
  void OnAdLoadFailed(const std::string& adUnit, const std::string& msg, int32_t code) override;
  void OnAdShow(const std::string& info) override;
  void OnAdShowFailed(const std::string&) override {}
  void OnAdReward(const std::string&) override {}
  void OnAdClick(const std::string&) override {}
  void OnAdClose(const std::string&) override {}

  void InitBanner();
  void ResetBannerReady() { m_Ready = false; }
  bool HasView() const { return m_BannerView != nullptr; }

  // The network's notices (main thread).
  void OnBannerLoad();
  void OnAdFailedToLoad(const platform::AdNetworkSdk::AdError& error);
  void OnBannerShow();
  void OnPaidEvent(const platform::AdNetworkSdk::AdValue& adValue);

  std::shared_ptr<platform::AdNetworkSdk::BannerView> m_BannerView;
  bool collapsibleAd = false;
  bool isCollapse = false;
  bool m_Ready = false;
  bool m_Loading = false;
};

}  // namespace SdkAdapter

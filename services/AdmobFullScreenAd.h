#pragma once
// The interstitial and rewarded wrappers (AdmobInterstitial, AdmobReward): one full-screen unit of
// the ad network each. A wrapper loads one ad at a time, counts a loaded ad stale 55 minutes after
// its load, retries a failed load within its budget (3 with the retry test on, else 6; 2, 4, 8 s
// of game time apart, else 0.5 s), shows the ad, reports the impression, the paid value and the
// close, and, when it belongs to the older path (layer 0 or less), reloads itself 1 s of real time
// after a close with scene code 3. The two are near twins: this base holds what they share, each
// class its differences (Kind).
//
// Close: the one-time close listeners run with the earned flag (false for an interstitial) and are
// emptied, then the lifetime ones. A listener that throws has its message logged; the listeners
// after it do not run and the close goes on (reload timer, SDKEvent.OnAdClose). A show that fails
// calls the one-time close listeners with false and empties them, so a caller waiting for the
// close hears of it. Main thread (BaseAd.h).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/AdNetworkSdk.h"
#include "services/AdType.h"
#include "services/BaseAd.h"

namespace SdkAdapter {

class AdmobFullScreenAd : public BaseAd {
 public:
  static constexpr double kValidMinutes = 55;
  static constexpr float kReloadAfterCloseSeconds = 1;

  void Init(const std::string& adUnit) override;
  void PreloadAd() override;
  void LoadAd() override;
  bool AdReady() override;
  void ShowAd() override;
  void HideAd() override {}
  void DestroyAd() override;
  void TryLoadWhenShowFailed() override;
  void OnAdLoadSuccess(const std::string& info) override;
  void OnAdLoadFailed(const std::string& adUnit, const std::string& msg, int32_t code) override;
  void OnAdShow(const std::string& info) override;
  void OnAdShowFailed(const std::string& info) override;
  void OnAdReward(const std::string& info) override;
  void OnAdClick(const std::string& info) override;
  void OnAdClose(const std::string& info) override;

  // The network's notices (main thread).
  void OnAdLoad(std::shared_ptr<platform::AdNetworkSdk::FullScreenAd> ad,
                const std::optional<platform::AdNetworkSdk::AdError>& error);
  void OnAdFailedToLoad(const platform::AdNetworkSdk::AdError& error);
  void OnAdLoaded();
  void OnPaidEvent(const platform::AdNetworkSdk::AdValue& adValue);
  void OnAdFailedToShow(const platform::AdNetworkSdk::AdError& error);
  void OnAdOpening();
  void OnAdClosed();
  void OnUserEarnedReward();

  bool IsAdValid();
  void TryAdReload();
  void ResetTryReloadCount();

  // The held ad (m_InterAd or m_RewardedAd); none before the first load, after a close and
  // during a new load.
  std::shared_ptr<platform::AdNetworkSdk::FullScreenAd> m_Ad;
  int32_t m_TryReloadMax = 6;
  base::DateTime m_LoadedTime = base::DateTime::MinValue();

 protected:
  explicit AdmobFullScreenAd(AdType type) : m_Type(type) {}
  bool rewarded() const { return m_Type == AdType::Reward; }
  // "inter" or "reward", as the log lines name the format.
  const char* word() const { return rewarded() ? "reward" : "inter"; }
  virtual const char* className() const = 0;

 private:
  void RunCloseListeners(bool earned);
  AdType m_Type;
};

class AdmobInterstitial : public AdmobFullScreenAd {
 public:
  static constexpr const char* kClassName = "SdkAdapter.AdmobInterstitial";
  AdmobInterstitial() : AdmobFullScreenAd(AdType::Interstitial) {}
  std::shared_ptr<platform::AdNetworkSdk::FullScreenAd>& m_InterAd() { return m_Ad; }

 protected:
  const char* className() const override { return kClassName; }
};

class AdmobReward : public AdmobFullScreenAd {
 public:
  static constexpr const char* kClassName = "SdkAdapter.AdmobReward";
  AdmobReward() : AdmobFullScreenAd(AdType::Reward) {}
  std::shared_ptr<platform::AdNetworkSdk::FullScreenAd>& m_RewardedAd() { return m_Ad; }

 protected:
  const char* className() const override { return kClassName; }
};

}  // namespace SdkAdapter

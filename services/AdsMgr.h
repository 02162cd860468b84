#pragma once
// AdsMgr: the one entry through which the game asks for ads: whether an ad of a format is ready,
// the interstitial and rewarded shows with their callbacks, the banner, and the lifetime ad value.
//
// The desktop has no ad network. This manager stands in for one with the behaviour the game's
// callers rely on:
//
//   - by default no ad is ever ready: IsAdReady answers false, ShowReward answers false without
//     calling back, ShowInterstitial calls back at once and answers false; the game's no-ad paths
//     run;
//   - with the setting "ads.testAd" on (settings.json {"ads": {"testAd": true}}, or
//     WORDGAME_ADS_TEST_AD=1) a test ad is always ready. A show puts a full-screen "Test ad"
//     overlay (object "TestAdOverlay") on top of everything for kTestAdSeconds of real time, then
//     removes it; a rewarded show then calls back with the reward earned, an interstitial has
//     called back at once (as a real interstitial's caller is told at the show). One ad shows at
//     a time: a show while one is on screen answers false (an interstitial still calls back).
//
//   co_await SdkAdapter::AdsMgr::S().Init("GameConfig/ad_configs");   // once, at start-up
//   if (AdsMgr::S().IsAdReady(AdType::Reward))
//     AdsMgr::S().ShowReward("", [ref](const std::string&, bool earned) { ... });
//
// A callback is the caller's: it must hold what it touches by engine::Ref (it runs on a later
// frame). The lifetime value is kept in the preference store under "ad_life_value_key".
// Every log line goes to the AD channel with the prefix "[AdsMgrLog]:". Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/app/TSingleton.h"
#include "services/AdType.h"

namespace engine {
class GameObject;
}

namespace SdkAdapter {

class AdsMgr : public TesselFramework::TSingleton<AdsMgr> {
 public:
  using InterstitialCallback = std::function<void()>;
  // (info text, the reward was earned)
  using RewardCallback = std::function<void(const std::string& info, bool earned)>;

  static constexpr const char* m_LogTag = "[AdsMgrLog]";
  static constexpr const char* m_DefaultAdConfig = "GameConfig/ad_configs";
  static constexpr const char* m_LtvKey = "ad_life_value_key";
  // The setting that makes the desktop test ad ready.
  static constexpr const char* kTestAdSetting = "ads.testAd";
  static constexpr float kTestAdSeconds = 2.0f;  // real time the test ad stays on screen
  static constexpr const char* kTestAdObjectName = "TestAdOverlay";

  // Start-up: reads the lifetime value and the test-ad setting; the caller runs it to its end.
  // A second run does nothing.
  engine::Routine Init(std::string configFile);
  bool inited() const { return m_Inited; }

  bool IsAdReady(AdType type) const;
  // Shows the first ready banner; hides it. The desktop has none: both only log.
  void ShowBannerAd();
  void HideBanner();
  // Calls `callback` at once in every case; true when an ad was shown.
  bool ShowInterstitial(std::string_view sceneName, InterstitialCallback callback);
  // Shows a ready rewarded ad; `callback` runs when it closes. False (no call) when none is
  // ready.
  bool ShowReward(std::string_view sceneName, RewardCallback callback);

  double ltv() const { return m_LifeTimeValue; }
  // Whether the test ad is on screen now.
  bool showing() const;

  void Log(std::string_view message) const;

  // Tests: re-reads the test-ad setting (Init reads it once).
  void ReadSettings();

  // The player's lifetime ad value, in the ad network's currency units.
  double m_LifeTimeValue = 0;

 private:
  bool TestAdOn() const { return m_TestAd; }
  engine::GameObject* ShowTestAd(std::function<void()> onClose);

  bool m_Inited = false;
  bool m_TestAd = false;
  engine::Ref<engine::GameObject> m_Showing;
};

}  // namespace SdkAdapter

#pragma once
// What the game manager asks of the ad layer: interstitials, rewarded ads, banners and the
// lifetime ad value. This base class hands every call to the ad manager (SdkAdapter::AdsMgr);
// tests install their own answer (Install). Either way the callbacks that the contract promises
// run, so every flow goes on when no ad is ready.
//
//   GameAds::Current().ShowInterstitial("inter1", [] { OpenLevelPass(); });  // runs either way
//
// Main thread only.
#include <functional>
#include <memory>
#include <string>

namespace MainGame {

class GameAds {
 public:
  // (info, rewarded): called when a rewarded ad closes.
  using RewardCallback = std::function<void(const std::string& info, bool rewarded)>;

  virtual ~GameAds() = default;

  static GameAds& Current();
  // Replaces the ad layer (null goes back to the ad manager).
  static void Install(std::shared_ptr<GameAds> ads);

  // Shows an interstitial of the scene when one is ready. The callback runs in every case: when
  // the ad closes, or at once when nothing was shown.
  virtual bool ShowInterstitial(const std::string& scene, std::function<void()> callback);
  // Shows a rewarded ad when one is ready; the callback runs when it closes. False (and no
  // callback) when none is ready.
  virtual bool ShowReward(RewardCallback callback);
  virtual bool IsRewardReady() const;
  virtual void ShowBannerAd();
  virtual void HideBanner();
  // The ad revenue of this install so far.
  virtual double LifeTimeValue() const;
};

}  // namespace MainGame

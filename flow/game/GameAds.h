#pragma once
// What the game manager asks of the ad layer: interstitials, rewarded ads, banners and the
// lifetime ad value. The program wires the ad manager's (SdkGameAds) in its composition root;
// tests wire their own (base/Service.h). Either way the callbacks that the contract promises
// run, so every flow goes on when no ad is ready.
//
//   GameAds::Current().ShowInterstitial("inter1", [] { OpenLevelPass(); });  // runs either way
//
// Main thread only.
#include <functional>
#include <string>

#include "base/Service.h"

namespace MainGame {

class GameAds {
 public:
  // (info, rewarded): called when a rewarded ad closes.
  using RewardCallback = std::function<void(const std::string& info, bool rewarded)>;

  virtual ~GameAds() = default;

  // The wired ad layer (base::Service<GameAds>).
  static GameAds& Current() { return base::Service<GameAds>::Get(); }

  // Shows an interstitial of the scene when one is ready. The callback runs in every case: when
  // the ad closes, or at once when nothing was shown.
  virtual bool ShowInterstitial(const std::string& scene, std::function<void()> callback) = 0;
  // Shows a rewarded ad when one is ready; the callback runs when it closes. False (and no
  // callback) when none is ready.
  virtual bool ShowReward(RewardCallback callback) = 0;
  virtual bool IsRewardReady() const = 0;
  virtual void ShowBannerAd() = 0;
  virtual void HideBanner() = 0;
  // The ad revenue of this install so far.
  virtual double LifeTimeValue() const = 0;
};

// The ad layer of the running game: every call goes to the ad manager (SdkAdapter::AdsMgr).
class SdkGameAds : public GameAds {
 public:
  bool ShowInterstitial(const std::string& scene, std::function<void()> callback) override;
  bool ShowReward(RewardCallback callback) override;
  bool IsRewardReady() const override;
  void ShowBannerAd() override;
  void HideBanner() override;
  double LifeTimeValue() const override;
};

}  // namespace MainGame

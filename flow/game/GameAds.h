#pragma once
// What the game manager asks of the ad layer: interstitials, rewarded ads, banners and the
// lifetime ad value. The ad layer connects its own answer at start-up (Install); until then, and
// in tests, this base class stands in with no ad at all: nothing shows, and the callbacks that
// the contract promises still run, so every flow goes on offline.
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
  // Replaces the ad layer (null puts the stand-in back).
  static void Install(std::shared_ptr<GameAds> ads);

  // AdsMgr.Init with the ad configuration.
  virtual void Init(const std::string& /*configPath*/) {}
  // Shows an interstitial of the scene when one is ready. The callback runs in every case: when
  // the ad closes, or at once when nothing was shown.
  virtual bool ShowInterstitial(const std::string& /*scene*/, std::function<void()> callback) {
    if (callback) callback();
    return false;
  }
  // Shows a rewarded ad when one is ready; the callback runs when it closes. False (and no
  // callback) when none is ready.
  virtual bool ShowReward(RewardCallback /*callback*/) { return false; }
  virtual bool IsRewardReady() const { return false; }
  virtual void ShowBannerAd() {}
  virtual void HideBanner() {}
  // AdsMgr.m_LifeTimeValue: the ad revenue of this install so far.
  virtual double LifeTimeValue() const { return 0; }
};

}  // namespace MainGame

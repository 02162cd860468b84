/*
 * Passes the game's ad calls on to the ad manager and returns its answers, keeping no state here.
 * Callbacks are moved along unwrapped, so when they run, and with what arguments, is settled by
 * the manager.
 */
#include "flow/game/GameAds.h"

#include "services/AdsMgr.h"

namespace MainGame {
bool SdkGameAds::ShowInterstitial(const std::string& scene, std::function<void()> callback) {
  return SdkAdapter::AdsMgr::S().ShowInterstitial(scene, std::move(callback));
}

bool SdkGameAds::ShowReward(RewardCallback callback) {
  return SdkAdapter::AdsMgr::S().ShowReward("", std::move(callback));
}

bool SdkGameAds::IsRewardReady() const {
  return SdkAdapter::AdsMgr::S().IsAdReady(SdkAdapter::AdType::Reward);
}

void SdkGameAds::ShowBannerAd() {
  SdkAdapter::AdsMgr::S().ShowBannerAd();
}

void SdkGameAds::HideBanner() {
  SdkAdapter::AdsMgr::S().HideBanner();
}

double SdkGameAds::LifeTimeValue() const {
  return SdkAdapter::AdsMgr::S().ltv();
}

}  // namespace MainGame

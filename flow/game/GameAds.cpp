#include "flow/game/GameAds.h"

#include "services/AdsMgr.h"

namespace MainGame {
namespace {

std::shared_ptr<GameAds>& Installed() {
  static std::shared_ptr<GameAds> installed;
  return installed;
}

}  // namespace

GameAds& GameAds::Current() {
  static GameAds adsMgr;
  GameAds* ads = Installed().get();
  return ads ? *ads : adsMgr;
}

void GameAds::Install(std::shared_ptr<GameAds> ads) {
  Installed() = std::move(ads);
}

bool GameAds::ShowInterstitial(const std::string& scene, std::function<void()> callback) {
  return SdkAdapter::AdsMgr::S().ShowInterstitial(scene, std::move(callback));
}

bool GameAds::ShowReward(RewardCallback callback) {
  return SdkAdapter::AdsMgr::S().ShowReward("", std::move(callback));
}

bool GameAds::IsRewardReady() const {
  return SdkAdapter::AdsMgr::S().IsAdReady(SdkAdapter::AdType::Reward);
}

void GameAds::ShowBannerAd() {
  SdkAdapter::AdsMgr::S().ShowBannerAd();
}

void GameAds::HideBanner() {
  SdkAdapter::AdsMgr::S().HideBanner();
}

double GameAds::LifeTimeValue() const {
  return SdkAdapter::AdsMgr::S().ltv();
}

}  // namespace MainGame

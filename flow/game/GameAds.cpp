#include "flow/game/GameAds.h"

namespace MainGame {
namespace {

std::shared_ptr<GameAds>& Installed() {
  static std::shared_ptr<GameAds> installed;
  return installed;
}

}  // namespace

GameAds& GameAds::Current() {
  static GameAds standIn;
  GameAds* ads = Installed().get();
  return ads ? *ads : standIn;
}

void GameAds::Install(std::shared_ptr<GameAds> ads) {
  Installed() = std::move(ads);
}

}  // namespace MainGame

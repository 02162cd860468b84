#pragma once
// Where the common reward dialog's rewards land in the running game: the open level screen's
// search button, the game manager's wait for a reward's end, and the theme screen and levels.
//
//   base::Service<RewardLanding>::Wire(std::make_shared<GameRewardLanding>());
// Main thread only.
#include "playerdata/rewards/RewardLanding.h"

namespace app {

class GameRewardLanding final : public MainGame::RewardLanding {
 public:
  bool FlySearchToLevel(const MainGame::PropItem& item, engine::Vector3 startPos) override;
  void OnRewardFinish() override;
  // The theme levels cannot be started from here yet: a theme with levels left returns to its
  // screen after the interstitial offer, so the player picks the next level there.
  void ContinueThemeLevels() override;
  void BackToLevelThemePanel(int32_t skinId) override;
};

}  // namespace app

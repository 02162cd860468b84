#pragma once
// Where the common reward dialog's claimed rewards land in the screens above the player data:
// the in-level screen's search button, the game manager's wait for a reward's end, and the theme
// levels after a theme level's reward. The game wires its implementation in its composition
// root; tests and the template viewer wire their own.
//
//   if (!RewardLanding::Current().FlySearchToLevel(item, from)) { /* no level screen */ }
//
// Main thread only.
#include "base/Service.h"
#include "engine/MathTypes.h"
#include "playerdata/PropItem.h"

namespace MainGame {

class RewardLanding {
 public:
  virtual ~RewardLanding() = default;
  static RewardLanding& Current() { return base::Service<RewardLanding>::Get(); }

  // MainGamePanel.ShowSearchEffect(item, startPos): the reward's icon flies from startPos (world)
  // into the in-level screen's search button. False, and nothing flies, without a level screen.
  virtual bool FlySearchToLevel(const PropItem& item, engine::Vector3 startPos) = 0;
  // GameMgr.OnMissionRewardFinish: a claimed reward's coin burst has ended (a level waiting for
  // it goes on to its level-complete screen).
  virtual void OnRewardFinish() = 0;
  // After a theme level's reward (the Next button): the theme's next level after an interstitial
  // offer, or the theme screen when the theme is done.
  virtual void ContinueThemeLevels() = 0;
  // GameMgr.BackToLevelThemePanel([skinId]): the claim of a finished theme's skin returns to the
  // theme screen.
  virtual void BackToLevelThemePanel(int32_t skinId) = 0;
};

}  // namespace MainGame

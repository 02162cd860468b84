#pragma once
// The player data's host in the running game: the localised host's answers, with the game
// manager's server time (the prop clock) and rewarded videos (with the game manager's ad pacing
// and its daily-task hook).
#include <functional>

#include "flow/features/LocalisedPlayerDataHost.h"

namespace app {

class GameMgrPlayerDataHost final : public MainGame::LocalisedPlayerDataHost {
 public:
  base::DateTime ServerTime() const override;
  bool IsServerTimeValid() const override;
  bool ShowRewardVideo(std::function<void(bool earned)> callback) override;
};

}  // namespace app

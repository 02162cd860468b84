#include "flow/game/GameHosts.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flow/game/GameMgr.h"
#include "flow/screens/LevelPassHost.h"

namespace MainGame {
namespace {

// The level-complete screen's game manager part: Next and the rewarded ads.
class GameLevelPassHost : public LevelPassHost {
 public:
  void StartNextLevel() override { GameMgr::S().StartNextLevel(); }
  void ShowReward(std::function<void(bool rewarded)> done) override {
    GameMgr::S().ShowReward([done](const std::string&, bool rewarded) {
      if (done) done(rewarded);
    });
  }
};

}  // namespace

void InstallGameHosts() {
  LevelPassHost::Install(std::make_shared<GameLevelPassHost>());
}

void RemoveGameHosts() {
  LevelPassHost::Install(nullptr);
}

}  // namespace MainGame

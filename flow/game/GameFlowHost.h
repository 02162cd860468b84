#pragma once
// The game flow's host in the running game: the level modes, the tutorial's booster, the network
// state, the server time and the level number come from the game manager and the level progress
// manager, so the shared helpers and the level managers see the mode the game manager started (a
// daily challenge shows the challenge's board, not the main level's). Everything else keeps the
// shared stand-in answers.
//
//   InstallGameFlowHost();   // with InstallGameHosts, at start-up
// Main thread only.
#include <cstdint>

#include "flow/shared/FlowHost.h"

namespace MainGame {

class GameFlowHost : public FlowHost {
 public:
  base::DateTime ServerTime() const override;
  // The level progress manager's level number (a past level while one is replayed); the level
  // record's until the manager has one.
  int32_t CurrentLevelNum() const override;
  bool IsInChallenge() const override;
  bool IsInThemeLevel() const override;
  bool IsOldLevelMode() const override;
  bool IsFunctionLevelMode() const override;
  int32_t FunctionLevelMode() const override;
  Define::PropType CurGuidePropType() const override;
  bool IsOnline() const override;
  bool CheckOnline() const override;
  void SetPauseByShare() override;
};

void InstallGameFlowHost();

}  // namespace MainGame

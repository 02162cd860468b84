#pragma once
// The start-up's hand-over (GameStartHost) in the running game: the game manager's boot and start.
#include "flow/startup/GameStartHost.h"

namespace MainGame {

class GameMgrStartHost final : public GameStartHost {
 public:
  engine::Routine PreLoad() override;
  void StartGame() override;
};

}  // namespace MainGame

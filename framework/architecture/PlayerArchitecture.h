#pragma once
// The game's one architecture object. It registers nothing up front: each system (the tile
// skins, the hidden temple, word search, block effects) is made on its first request and lives
// for the run. It sits here, below the board, the game flow, the home screen and the side
// modes, so that all of them can reach it.
//
//   auto& skins = MainGame::PlayerArchitecture::Interface().GetSystem<SkinsSystem>();
//
// Tests call ResetInterface() between cases.
#include "framework/architecture/Architecture.h"

namespace MainGame {

class PlayerArchitecture : public TesselFramework::Architecture<PlayerArchitecture> {
 protected:
  void Init() override {}
};

// A model of the player with nothing in it yet; nothing asks for it.
class PlayerModule : public TesselFramework::AbstractModel {
 protected:
  void OnInit() override {}
};

}  // namespace MainGame

#pragma once
// What the start-up sequence (ApplicationMgr) hands over to once its own steps are done: the game
// manager's boot, awaited while the logo's bar runs, and its entry into the word game after the
// logo closes. The game manager sits above the start-up, so the program wires its host here in
// the composition root (base/Service.h); reading it unwired throws ServiceNotWired.
//
//   co_await GameStartHost::Current().PreLoad();
//   GameStartHost::Current().StartGame();
//
// Main thread only.
#include "base/Service.h"
#include "engine/Routine.h"

namespace MainGame {

class GameStartHost {
 public:
  virtual ~GameStartHost() = default;

  // The wired host (base::Service<GameStartHost>).
  static GameStartHost& Current() { return base::Service<GameStartHost>::Get(); }

  // GameMgr.PreLoad: the managers, the player data and the first level made ready.
  virtual engine::Routine PreLoad() = 0;
  // GameMgr.StartGame: the home screen or the first level opens.
  virtual void StartGame() = 0;
};

}  // namespace MainGame

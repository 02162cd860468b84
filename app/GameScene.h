#pragma once
// The game's first scene: it holds the loader that starts the game through its application
// manager, and everything else (logo, home screen, levels, dialogs) comes up as panels on the
// panel system's root. Registering it also adds the game's sections to the state dump:
// "resources", "panels", "audio", "toasts", "board", "level", "levelPlay", "game", "startup"
// and "localisation", and each object's "text".
#include <string>

namespace engine {
class Engine;
}

namespace app {

class StateDump;

class GameScene {
 public:
  static constexpr const char* kName = "Game";
  // Registers the scene and the dump's sections; returns the scene's name.
  static std::string Register(engine::Engine& engine, StateDump& dump);
};

}  // namespace app

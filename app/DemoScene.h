#pragma once
// The demo scene shown until the game's own start-up exists: a title and a button that counts
// its clicks (the back key is counted too). It lets both runners, scripts and the state dump be
// exercised end to end; its state appears in the dump as "demo": {"clicks", "backs"}.
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class StateDump;

class DemoScene {
 public:
  static constexpr const char* kName = "Demo";
  // Registers the scene with the engine and its section with the dump; returns its name.
  // alsoBuild, when given, adds its objects each time the scene is built.
  static std::string Register(engine::Engine& engine, StateDump& dump,
                              std::function<void()> alsoBuild = nullptr);
};

}  // namespace app

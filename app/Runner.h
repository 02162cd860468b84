#pragma once
// Runner: one run of the program from checked options to the exit code, in a window or
// headless.
//
// Headless: no window; an off-screen 1080 x 1920 surface; the platform clock in manual mode,
// moved on by a fixed 1/60 s before each frame, so frames run as fast as they can while the game
// sees steady time. Window: real time, frames paced to Application::targetFrameRate (60 when
// unset).
//
// The run stops at the first of: --frames reached, the script's quit (or its end, headless), the
// window closed, SIGINT or SIGTERM (also while a streamed script waits for its next line), a
// streamed script refused (exit 2). Then the quit sequence runs (saves are written), --screenshot
// and --dump-state are written, and the scene is torn down. SIGXFSZ is ignored: over a file-size
// limit writes fail (EFBIG) and are reported as failed writes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "engine/MathTypes.h"

namespace engine {
class Engine;
}

namespace app {

class StateDump;

class Runner {
 public:
  // Registers the scenes and the dump's sections; returns the name of the scene to start.
  using SceneSetup = std::function<std::string(engine::Engine&, StateDump&)>;

  Runner(RunOptions options, std::vector<ScriptStep> script, SceneSetup setup);
  // What the script's open-dialog step does (the program's panel system answers it).
  void SetOpenDialog(std::function<bool(const std::string& name, const std::string& text)> open) {
    openDialog_ = std::move(open);
  }
  // What the script's open-panel step does.
  void SetOpenPanel(std::function<bool(const std::string& name)> open) {
    openPanel_ = std::move(open);
  }
  // The read-time check of a streamed script's panel steps (Script::PanelCheck).
  void SetPanelCheck(Script::PanelCheck check) { panelCheck_ = std::move(check); }
  // The centre of an active object's rectangle in screen pixels, by its path of names from a
  // scene root ("UIRoot/PanelRoot/TipDialogPanel/bg/+okBtn"); none when missing or inactive.
  static std::optional<engine::Vector2> LocateObject(const std::string& path);
  // 0 on success, 1 when something failed at run time (a data folder that cannot be written, no
  // display, a file not written), 2 when a streamed script was refused.
  int Run();

 private:
  RunOptions options_;
  std::vector<ScriptStep> script_;
  SceneSetup setup_;
  std::function<bool(const std::string&, const std::string&)> openDialog_;
  std::function<bool(const std::string&)> openPanel_;
  Script::PanelCheck panelCheck_;
};

}  // namespace app

// wordgame: checks the command line and the script, then runs the game in a window or headless.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/LibraryWarmUp.h"
#include "app/Runner.h"
#include "app/ScriptRunner.h"
#include "app/StartupClock.h"
#include "app/StateDump.h"
#include "app/TemplateViewer.h"
#include "app/preview/Preview.h"
#include "base/DebugLog.h"
#include "collections/pets/PetComponents.h"
#include "engine/Time.h"
#include "flow/game/GameMgr.h"
#include "flow/startup/ApplicationMgr.h"
#include "flow/startup/LaunchIntent.h"
#include "framework/app/AppConfig.h"
#include "home/HomeComponents.h"
#include "home/HomePanel.h"
#include "modes/dailychallenge/DailyChallengeComponents.h"
#include "modes/hiddentemple/HiddenTempleComponents.h"
#include "platform/FilePicker.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/panels/UIRegister.h"
#include "puzzle/board/BoardStateDump.h"
#include "puzzle/level/LevelComponents.h"
#include "puzzle/screen/LevelStateDump.h"
#include "puzzle/screen/ScreenComponents.h"

int main(int argc, char** argv) {
  app::StartupClock::MarkMain();
  const app::LibraryWarmUp warmUp;
  // Before anything loads a template. A fault here is the program's own and ends every run.
  try {
    MainGame::RegisterHiddenTempleTypes();
    MainGame::RegisterPetTypes();
    MainGame::RegisterDailyChallengeTypes();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wordgame: %s\n", e.what());
    return 1;
  }
  std::vector<std::string> args(argv + 1, argv + argc);
  app::CommandLine::Result parsed = app::CommandLine::Parse(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "wordgame: %s\n%s\n", parsed.error.c_str(),
                 app::CommandLine::Usage().c_str());
    return 2;
  }
  // A panel a script names, by its registered name. A script may run before the start-up has
  // filled the registry, so the registrations (each a no-op after its first call) run first.
  auto scriptPanelId = [](const std::string& name) {
    TesselFramework::UIRegister::Register();
    TesselFramework::UIRegister::RegisterFrameworkClasses();
    MainGame::RegisterScreenPanels();
    MainGame::RegisterHomePanels();
    return TesselFramework::UIDataTable::FindByName(name);
  };
  // A script's panel steps are checked when it is read: a registered panel, and a text that the
  // panel's own conversion takes (the one its by-name opening uses).
  const app::Script::PanelCheck panelCheck = [scriptPanelId](const std::string& name,
                                                             const std::string& text) {
    if (!scriptPanelId(name)) return std::string("a registered panel name");
    if (text.empty()) return std::string();
    std::string why;
    if (!TesselFramework::PanelRegistry::ArgsFromText(name, text, &why))
      return "a text the panel takes: " + why;
    return std::string();
  };
  std::vector<app::ScriptStep> steps;
  if (parsed.options.script && *parsed.options.script != "-") {
    app::Script::Result script = app::Script::Load(*parsed.options.script, panelCheck);
    if (!script.ok()) {
      std::fprintf(stderr, "wordgame: %s\n", script.error.c_str());
      return 2;
    }
    steps = std::move(script.steps);
  }
  // The game starts through its application manager, from the loader in its first scene.
  app::Runner::SceneSetup setup = &app::GameScene::Register;
  // The template viewer shows one template instead; a template that does not load is bad input.
  if (parsed.options.templateName) {
    std::string error;
    std::string name = *parsed.options.templateName;
    std::shared_ptr<engine::UITemplate> loaded = app::TemplateViewer::Check(name, &error);
    if (!loaded) {
      std::fprintf(stderr, "wordgame: --template: %s\n", error.c_str());
      return 2;
    }
    setup = [name, loaded](engine::Engine& engine, app::StateDump& dump) {
      // No game runs behind a template shown on its own: its screens read preview answers.
      app::WirePreviewServices();
      dump.AddSection("board", [] { return UI::Board::DescribeBoard(); });
      dump.AddSection("level", [] { return MainGame::DescribeLevel(); });
      dump.AddSection("levelPlay", [] { return UI::DescribeLevelPlay(); });
      return app::TemplateViewer::Register(engine, dump, name, loaded);
    };
  }
  // Opened by its class name: its registry entry is made on the class's first use.
  TesselFramework::UIHashIDOf<MainGame::HomePanel>();
  // The launching intent's start argument, as a notification would give it.
  if (parsed.options.startArg) MainGame::LaunchIntent::FromCommandLine(*parsed.options.startArg);
  if (parsed.options.debugTools) {
    TesselFramework::AppConfig::OverrideDebugToolMode(
        TesselFramework::AppConfig::DebugTool_MODE::Open);
  }
  if (parsed.options.pickFile) platform::FilePicker::SetAnswer(*parsed.options.pickFile);
  MainGame::ApplicationMgr::SetOnGameReady([] {
    base::DebugLogInfo(app::StartupClock::GameReadyLine() + " (frame " +
                       std::to_string(engine::Time::frameCount()) + ")");
  });
  app::Runner runner(std::move(parsed.options), std::move(steps), setup);
  runner.SetPanelCheck(panelCheck);
  // A script's open-dialog: a registered panel by name, queued like any dialog, with its text
  // converted to that panel's argument.
  runner.SetOpenDialog([scriptPanelId](const std::string& name, const std::string& text) {
    TesselFramework::UIMgr* mgr = TesselFramework::UIMgr::S();
    if (!mgr) return false;
    std::optional<int32_t> id = scriptPanelId(name);
    if (!id) return false;
    // A script file's texts were checked when it was read; one read step by step (standard
    // input) is checked here: a text the dialog cannot take opens nothing, with the reason.
    std::optional<TesselFramework::PanelArgs> dialogArgs;
    if (TesselFramework::PanelRegistry::Find(name) || !text.empty()) {
      std::string why;
      dialogArgs = TesselFramework::PanelRegistry::ArgsFromText(name, text, &why);
      if (!dialogArgs) {
        base::DebugLogError("open-dialog: " + why);
        return true;
      }
    }
    mgr->OpenDialogPanel(*id, TesselFramework::UIMgr::DialogShowType::Normal, true, {},
                         dialogArgs ? std::move(*dialogArgs) : TesselFramework::PanelArgs());
    return true;
  });
  // A script's open-panel: a registered panel by name, opened at once as a screen.
  runner.SetOpenPanel([scriptPanelId](const std::string& name) {
    TesselFramework::UIMgr* mgr = TesselFramework::UIMgr::S();
    if (!mgr) return false;
    std::optional<int32_t> id = scriptPanelId(name);
    if (!id) return false;
    return mgr->OpenPanelById(*id, TesselFramework::PanelType::Auto, {}, {}) != nullptr;
  });
  return runner.Run();
}

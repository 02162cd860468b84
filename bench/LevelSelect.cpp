// The past-level browser built over 3,000 levels (61 chapters): the chapters made from their
// template, the current one opened with its five medals and level buttons. The browser is
// opened the way the template viewer opens it, on a fresh data folder and the manual clock; each
// iteration takes the chapters away and builds them again. Target: under 30 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/StateDump.h"
#include "app/TemplateViewer.h"
#include "app/preview/Preview.h"
#include "app/services/GameServices.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/setup/EngineSetup.h"
#include "flow/levels/GameProgressMgr.h"
#include "home/HomeComponents.h"
#include "home/topics/LevelSelectPanel.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "playerdata/SaveDataMgr.h"

namespace {

constexpr int32_t kLevels = 3000;

struct Browser {
  std::unique_ptr<engine::Engine> engine;
  app::StateDump dump;
  MainGame::LevelSelectPanel* panel = nullptr;
  std::string error;

  Browser() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("wordgame-bench-levelselect-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    platform::Paths::SetDataDir(data);
    platform::Clock::SetManual(platform::Clock::NowUnixMs());
    engine::RegisterEngineTypes();
    MainGame::RegisterHomeTypes();
    engine::Screen::SetSize(1080, 1920);
    engine = std::make_unique<engine::Engine>();
    for (int32_t i = 1; i <= kLevels; ++i) {
      Model::LevelInfo info;
      info.levelNumber = i;
      info.title = "Level " + std::to_string(i);
      MainGame::GameProgressMgr::S().realLevelInfoList.push_back(info);
    }
    const std::string name = "UI/Panels/LevelSelectPanel";
    std::shared_ptr<engine::UITemplate> loaded = app::TemplateViewer::Check(name, &error);
    if (!loaded) return;
    app::WirePreviewServices();
    app::WireGameServices();
    MainGame::SaveDataMgr::S().GetLevelData().unlockLevel = kLevels / 2;
    engine->LoadScene(app::TemplateViewer::Register(*engine, dump, name, loaded));
    for (int i = 0; i < 10; ++i)
      engine->Step(1.0 / 60);
    panel = engine::GameObject::FindObjectOfType<MainGame::LevelSelectPanel>();
    if (!panel) {
      error = "the browser did not open";
      return;
    }
    panel->levelInfos = MainGame::GameProgressMgr::S().realLevelInfoList;
  }
};

void BM_LevelSelectBuild(benchmark::State& state) {
  static Browser browser;
  if (!browser.panel) {
    state.SkipWithError(browser.error.c_str());
    return;
  }
  for (auto _ : state) {
    browser.panel->ClearChapters();
    browser.panel->InitChapters();
    browser.panel->ForceRefreshSize();
    benchmark::ClobberMemory();
  }
  state.counters["chapters"] = static_cast<double>(browser.panel->chapters().size());
}
BENCHMARK(BM_LevelSelectBuild)->Unit(benchmark::kMillisecond);

}  // namespace

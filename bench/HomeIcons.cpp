// The home screen's full refresh (RefreshUI) with every feature icon shown and counting down:
// the garden race, the word pass, the hidden temple, hangman and the Christmas pet unlocked and
// running, the bees and the pet there. The screen is opened
// the way the template viewer opens it, on a fresh data folder and the manual clock; each
// iteration is one refresh, on the thread's CPU clock. Target: well under half a millisecond.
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
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/features/FunctionMgr.h"
#include "home/HomeComponents.h"
#include "home/HomePanel.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/FunctionData.h"
#include "playerdata/records/GardenData.h"
#include "playerdata/records/PetData.h"

namespace {

using Feature = MainGame::FunctionMgr::FunctionEnum;

// The engine and the open home screen, made once for the process: the game's managers live for
// the whole run, and the benchmark calls its function more than once.
struct HomeScreen {
  std::unique_ptr<engine::Engine> engine;
  app::StateDump dump;
  MainGame::HomePanel* home = nullptr;
  std::string error;

  HomeScreen() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("wordgame-bench-home-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    platform::Paths::SetDataDir(data);
    platform::Clock::SetManual(platform::Clock::NowUnixMs());
    engine::RegisterEngineTypes();
    MainGame::RegisterHomeTypes();
    engine::Screen::SetSize(1080, 1920);
    engine = std::make_unique<engine::Engine>();
    const std::string name = "UI/Panels/HomePanel";
    std::shared_ptr<engine::UITemplate> loaded = app::TemplateViewer::Check(name, &error);
    if (!loaded) return;
    app::WirePreviewServices();
    // The features' clocks and predicates read the game's own flow services, as in the game.
    app::WireGameServices();
    engine->LoadScene(app::TemplateViewer::Register(*engine, dump, name, loaded));
    for (int i = 0; i < 30; ++i)
      engine->Step(1.0 / 60);
    home = engine::GameObject::FindObjectOfType<MainGame::HomePanel>();
    if (!home) {
      error = "the home screen did not open";
      return;
    }
    // Every icon on.
    auto& records = MainGame::SaveDataMgr::S();
    MainGame::GameData& game = records.GetGameData();
    game.ou_wordPassTestGroup = game.ou_hangmanTestGroup = game.ou_xmasPetTestGroup = 1;
    game.ou_hiddentempleTestGroup = 1;
    const int64_t now = platform::Clock::NowUnixMs();
    for (Feature f : {Feature::GardenMission, Feature::WordPass, Feature::HiddenTemple,
                      Feature::Hangman, Feature::XMas, Feature::Pet})
      records.GetFunctionData().UnlockFunction(static_cast<int32_t>(f), now, 72);
    records.GetGardenData().isOver = false;
    records.GetPetData().currentPetId = MainGame::PetTypeEnum::Hamster;
    records.GetPetData().petCount[MainGame::PetTypeEnum::Hamster] = 1;
    records.GetPetData().CheckState(false);
    MainGame::PropMgr::S().AddProp(MainGame::PropEnum::Bee, 3, false);
    home->RefreshUI();
  }
};

void BM_HomeRefreshUI(benchmark::State& state) {
  static HomeScreen screen;
  if (!screen.home) {
    state.SkipWithError(screen.error.c_str());
    return;
  }
  for (auto _ : state) {
    screen.home->RefreshUI();
    benchmark::ClobberMemory();
  }
  // How many of the dump's icons the refresh showed, so a run that lost its set-up shows it.
  const MainGame::HomePanel& h = *screen.home;
  int shown = 0;
  for (const engine::GameObject* go :
       {h.gardenBtn_MyButton ? h.gardenBtn_MyButton->gameObject() : nullptr, h.wordPassGroup.get(),
        h.hiddenTempleGo.get(), h.hangmanGo.get(), h.xmasPetGo.get(), h.beeNumObj.get(),
        h.petGroup ? h.petGroup->gameObject() : nullptr})
    shown += go && go->activeInHierarchy() ? 1 : 0;
  state.counters["iconsShown"] = shown;
}
BENCHMARK(BM_HomeRefreshUI)->Unit(benchmark::kMicrosecond);

}  // namespace

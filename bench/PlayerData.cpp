// Costs of the player data: the registry's start-up over a folder of all 55 saved records (read,
// decipher, parse, fix up), a first start over an empty folder (defaults, nothing written yet),
// and one inventory add and spend with their events.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/storage/PathHelper.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"

namespace {

namespace fs = std::filesystem;

// A headless engine and a data folder of its own for one benchmark.
class Setup {
 public:
  explicit Setup(const char* name) {
    platform::Clock::SetManual(1'773'144'000'000);
    dir_ = fs::temp_directory_path() / (std::string("wordgame-bench-") + name);
    fs::remove_all(dir_);
    platform::Paths::SetDataDir(dir_);
    TesselFramework::PathHelper::Reset();
    engine_ = std::make_unique<engine::Engine>();
  }
  ~Setup() {
    engine_.reset();
    platform::Paths::Reset();
    TesselFramework::PathHelper::Reset();
    fs::remove_all(dir_);
  }
  void Frame() { engine_->Step(1.0 / 60); }

 private:
  fs::path dir_;
  std::unique_ptr<engine::Engine> engine_;
};

// Registries are singletons that are never freed, so each run makes only a few of them.
void BM_RegistryStartFromSavedFiles(benchmark::State& state) {
  Setup setup("saved");
  MainGame::SaveDataMgr::ResetInstance();
  setup.Frame();  // writes all 55 records
  for (auto _ : state) {
    MainGame::SaveDataMgr& registry = MainGame::SaveDataMgr::ResetInstance();
    benchmark::DoNotOptimize(registry.GetGameData().playCount);
  }
}
BENCHMARK(BM_RegistryStartFromSavedFiles)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_RegistryFirstStart(benchmark::State& state) {
  Setup setup("first");
  for (auto _ : state) {
    MainGame::SaveDataMgr& registry = MainGame::SaveDataMgr::ResetInstance();
    benchmark::DoNotOptimize(registry.GetGameData().playCount);
  }
}
BENCHMARK(BM_RegistryFirstStart)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_AddAndSpendCoins(benchmark::State& state) {
  Setup setup("coins");
  MainGame::SaveDataMgr::ResetInstance();
  MainGame::PropMgr& props = MainGame::PropMgr::S();
  for (auto _ : state) {
    props.AddProp(MainGame::PropEnum::Coin, 50, true);
    benchmark::DoNotOptimize(props.CostProp(MainGame::PropEnum::Coin, 50, true));
  }
}
BENCHMARK(BM_AddAndSpendCoins)->Unit(benchmark::kMicrosecond);

}  // namespace

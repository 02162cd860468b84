// A panel template that names 20 sprites, loaded through the resource manager from bundles as
// the game loads its panels (a zip per bundle, the asset table, a loader per owner).
//   BM_PanelFirstLoad   nothing loaded: the panel's bundle and the sprites' bundle open, the
//                       template is parsed and its 20 sprites decoded (each 64 x 64); the
//                       loader is handed back and the sweep frees everything outside the timing
//   BM_PanelCachedLoad  the panel is held by another owner: a new loader finds it ready
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "base/ZipWriter.h"
#include "engine/Engine.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/UITemplate.h"
#include "framework/storage/FileMgr.h"
#include "framework/storage/PathHelper.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "presentation/resources/AssetDataTable.h"
#include "presentation/resources/ResLoader.h"
#include "presentation/resources/ResMgr.h"

namespace {

using namespace TesselFramework;
constexpr int kSprites = 20;

std::vector<uint8_t> Png(int size, uint8_t shade) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, shade, 100, 200, 255));
  std::vector<uint8_t> bytes(1 << 16);
  SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  IMG_SavePNG_RW(surface, memory, 0);
  bytes.resize(static_cast<size_t>(SDL_RWtell(memory)));
  SDL_RWclose(memory);
  SDL_FreeSurface(surface);
  return bytes;
}

// A content folder with the two bundles and their tables, made once per run.
class BenchContent {
 public:
  BenchContent() {
    root_ = std::filesystem::temp_directory_path() /
            ("wordgame-bench-res-" + std::to_string(::getpid()));
    const auto bundles = root_ / "content" / PathHelper::kAssetsBundleFolder;
    std::filesystem::create_directories(bundles / "ui");
    std::filesystem::create_directories(bundles / "art");
    AssetDataTable table;
    std::string children;
    {
      auto zip = base::ZipWriter::Create((bundles / "art/icons").string());
      AssetDataTable::PackagePtr package;
      const int index = table.AddAssetBundleName("art/icons", nullptr, "a", 1, 1, &package);
      for (int i = 0; i < kSprites; ++i) {
        const std::string name = "icon_" + std::to_string(i);
        zip->Add(name + ".png", Png(64, static_cast<uint8_t>(i * 10)), 0);
        package->AddAssetData(AssetData(name, index, eResType::kABAsset));
        children += std::string(i ? "," : "") + R"({"name": ")" + name +
                    R"(", "rect": {}, "components": [{"component": "Image", "sprite": ")" + name +
                    R"("}]})";
      }
      zip->Close();
    }
    {
      auto zip = base::ZipWriter::Create((bundles / "ui/panels").string());
      zip->Add("benchpanel.template.json",
               R"({"root": {"name": "BenchPanel", "rect": {}, "children": [)" + children + "]}}");
      zip->Close();
      AssetDataTable::PackagePtr package;
      const int index = table.AddAssetBundleName("ui/panels", nullptr, "b", 1, 1, &package);
      package->AddAssetData(AssetData("benchpanel", index, eResType::kABAsset));
    }
    table.Save(bundles.string());
    platform::Paths::SetContentDir(root_ / "content");
    platform::Paths::SetDataDir(root_ / "data");
    PathHelper::Reset();
    engine::RegisterEngineTypes();
    engine_ = std::make_unique<engine::Engine>();
    ResMgr::S()->Init();
  }
  ~BenchContent() {
    engine_.reset();
    platform::Preferences::CloseShared();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void Frame() { engine_->Step(1.0 / 60); }

 private:
  std::filesystem::path root_;
  std::unique_ptr<engine::Engine> engine_;
};

BenchContent& Content() {
  static BenchContent content;
  return content;
}

void BM_PanelFirstLoad(benchmark::State& state) {
  BenchContent& content = Content();
  for (auto _ : state) {
    auto loader = ResLoader::Allocate("BenchPanel");
    auto panel = loader->LoadSync<engine::UITemplate>("BenchPanel");
    if (!panel) state.SkipWithError("the panel did not load");
    benchmark::DoNotOptimize(panel.get());
    state.PauseTiming();
    panel.reset();
    loader->Recycle2Cache();
    content.Frame();  // the sweep: the next load starts from nothing again
    if (ResMgr::S()->totalResCount() != 0) state.SkipWithError("resources were not freed");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PanelFirstLoad)->Unit(benchmark::kMillisecond);

void BM_PanelCachedLoad(benchmark::State& state) {
  Content();
  auto owner = ResLoader::Allocate("Owner");
  auto held = owner->LoadSync<engine::UITemplate>("BenchPanel");
  for (auto _ : state) {
    auto loader = ResLoader::Allocate("BenchPanel");
    auto panel = loader->LoadSync<engine::UITemplate>("BenchPanel");
    benchmark::DoNotOptimize(panel.get());
    loader->Recycle2Cache();
  }
  held.reset();
  owner->Recycle2Cache();
}
BENCHMARK(BM_PanelCachedLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

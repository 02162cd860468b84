// The panel manager's own work, without rendering.
//   BM_PanelOpenCloseCached  opening a dialog whose closed instance is cached, its pass (sort,
//                            canvases, visibility, open step), closing it, and the pass after
//                            the close: what a dialog shown again costs the manager
//   BM_PanelPassUnchanged    one re-sort pass over 10 open panels where nothing changed (the
//                            pass a frame runs when something only marked the order dirty):
//                            one sort and one walk
//   BM_PanelFrameIdle        the manager's part of a frame with 10 open panels and nothing
//                            changing (its dirty checks)
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "platform/Clock.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/panels/UIRegister.h"
#include "presentation/setup/PresentationSetup.h"

namespace {

using namespace TesselFramework;

constexpr int32_t kCachedDialog = 910001;  // the mask's template, cache count 1
constexpr int32_t kFirstPlain = 910100;    // ten plain panels on the same template

struct PanelScene {
  PanelScene() {
    platform::Clock::SetManual(1'700'000'000'000);
    RegisterPresentationTypes();
    UIRegister::Register();
    static bool registered = false;
    if (!registered) {
      registered = true;
      UIDataTable::AddPanelData(kCachedDialog, "MaskPanel", nullptr, true, 1);
      for (int i = 0; i < 10; ++i)
        UIDataTable::AddPanelData(kFirstPlain + i, "MaskPanel", nullptr, true, 0);
    }
    engine::Screen::SetSize(1080, 1920);
    engine = std::make_unique<engine::Engine>();
    mgr = UIMgr::S();
  }
  ~PanelScene() { engine.reset(); }
  void Frame() { engine->Step(1.0 / 60); }

  std::unique_ptr<engine::Engine> engine;
  UIMgr* mgr = nullptr;
};

void BM_PanelOpenCloseCached(benchmark::State& state) {
  PanelScene scene;
  // The first open loads and binds; the close caches it.
  scene.mgr->ClosePanel(scene.mgr->OpenPanel(kCachedDialog));
  scene.Frame();
  for (auto _ : state) {
    AbstractPanel* panel = scene.mgr->OpenPanel(kCachedDialog);
    scene.mgr->ReSortPanel();
    scene.mgr->ClosePanel(panel);
    scene.mgr->ReSortPanel();
    benchmark::DoNotOptimize(panel);
  }
  if (scene.mgr->cachedPanels().size() != 1) state.SkipWithError("the dialog was not cached");
}
BENCHMARK(BM_PanelOpenCloseCached);

void OpenTen(PanelScene& scene) {
  for (int i = 0; i < 10; ++i)
    scene.mgr->OpenPanel(kFirstPlain + i);
  scene.Frame();
  scene.Frame();
}

void BM_PanelPassUnchanged(benchmark::State& state) {
  PanelScene scene;
  OpenTen(scene);
  for (auto _ : state) {
    scene.mgr->SetPanelSortingOrderDirty();
    scene.mgr->ReSortPanel();
  }
}
BENCHMARK(BM_PanelPassUnchanged);

void BM_PanelFrameIdle(benchmark::State& state) {
  PanelScene scene;
  OpenTen(scene);
  for (auto _ : state) {
    // What the frame and end-of-frame callbacks do when nothing changed.
    if (scene.mgr->isSortDirty()) scene.mgr->ReSortPanel();
    if (scene.mgr->isSortDirty()) scene.mgr->ReSortPanel();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PanelFrameIdle);

}  // namespace

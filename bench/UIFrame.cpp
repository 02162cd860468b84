// One frame of a UI screen of about 500 elements (panels of images, 100 texts, a scroll view of
// 50 cells with a layout group and a size fitter), laid out and drawn to the off-screen
// software back end at 1080 x 1920.
//   BM_UIFrameStatic        nothing changes between frames
//   BM_UIFrameTextsChange   every text gets a new string every frame
//   BM_UIFrameHiddenPanels  the static screen beside 10 hidden cached panels of 100 elements
//                           each (on the layer the UI camera skips, parked out of view, as the
//                           panel manager keeps them); range(1) 0 leaves them out, for the ratio
//   BM_UIFrameOverlay       the same under an overlay canvas, each panel a canvas of its own
//                           that overrides sorting, as the panel manager's root and panels are
//   range(0) 1 renders to the device, 0 stops after the layout pass (what the toolkit costs
//   without the rasteriser).
// The canvas is drawn through a UI camera that skips the hidden layer, as the game's is. A
// static frame equals the last one, so the back end skips its drawing (framesSkipped counts
// those frames).
//
// Times alone say little on a shared machine, so BM_UIFrameVsMemset does a fixed amount of work
// (a fixed number of frames, each followed by one memset of the whole surface, both timed on the
// thread's CPU clock) and reports the frame as a multiple of the memset measured beside it:
// xMemset is the ratio of the medians, xMemsetP90 that of the 90th percentiles. Load slows both
// alike, so the ratios stay comparable between runs. Arguments: render, hidden panels, overlay.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Screen.h"
#include "engine/SdlRenderDevice.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"

namespace {

using namespace engine;

struct Screen500 {
  std::vector<Text*> texts;
  int elements = 0;
};

GameObject* Ui(const char* name, Transform* parent, Vector2 pos, Vector2 size, Screen500& s) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->rectTransform()->set_anchoredPosition(pos);
  go->rectTransform()->set_sizeDelta(size);
  ++s.elements;
  return go;
}

Screen500 BuildScreen(Transform* canvas) {
  Screen500 s;
  // A top bar and a 5 x 6 grid of cards: each card an image with an icon, a badge and a text.
  GameObject* bar = Ui("Bar", canvas, {0, 880}, {1080, 160}, s);
  bar->AddComponent<Image>()->set_color({0.15f, 0.2f, 0.3f, 1});
  for (int i = 0; i < 10; ++i) {
    GameObject* coin = Ui("Coin", bar->transform(), {-450.0f + i * 100, 0}, {64, 64}, s);
    coin->AddComponent<Image>()->set_color({1, 0.8f, 0.2f, 1});
  }
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 5; ++c) {
      Vector2 p{-432.0f + c * 216, 700.0f - r * 150};
      GameObject* card = Ui("Card", canvas, p, {200, 140}, s);
      card->AddComponent<Image>()->set_color({0.2f, 0.3f, 0.45f, 1});
      for (int k = 0; k < 4; ++k) {
        GameObject* icon = Ui("Icon", card->transform(), {-70.0f + k * 46, 30}, {40, 40}, s);
        icon->AddComponent<Image>()->set_color({0.4f + 0.1f * k, 0.7f, 0.5f, 1});
      }
      GameObject* badge = Ui("Badge", card->transform(), {80, 55}, {28, 28}, s);
      badge->AddComponent<Image>()->set_color({0.9f, 0.2f, 0.2f, 1});
      GameObject* label = Ui("Label", card->transform(), {0, -35}, {190, 50}, s);
      auto* t = label->AddComponent<Text>();
      t->set_fontSize(28);
      t->set_alignment(TextAnchor::MiddleCenter);
      t->set_text("Level " + std::to_string(r * 5 + c));
      s.texts.push_back(t);
    }
  }
  // A strip of small markers along the bottom, to make up the count.
  GameObject* footer = Ui("Footer", canvas, {0, -920}, {1080, 60}, s);
  footer->AddComponent<Image>()->set_color({0.12f, 0.14f, 0.2f, 1});
  for (int i = 0; i < 76; ++i) {
    GameObject* dot = Ui("Dot", footer->transform(), {-525.0f + i * 14, 0}, {10, 10}, s);
    dot->AddComponent<Image>()->set_color({0.8f, 0.8f, 0.9f, 1});
  }
  // A scroll view of 50 cells: image, icon, name, score.
  GameObject* view = Ui("View", canvas, {0, -480}, {1000, 800}, s);
  view->AddComponent<Image>()->set_color({0.1f, 0.12f, 0.16f, 1});
  view->AddComponent<RectMask2D>();
  GameObject* content = Ui("Content", view->transform(), {0, 0}, {0, 0}, s);
  RectTransform* crt = content->rectTransform();
  crt->set_anchorMin({0, 1});
  crt->set_anchorMax({1, 1});
  crt->set_pivot({0.5f, 1});
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->set_spacing(8);
  column->set_childForceExpandHeight(false);
  content->AddComponent<ContentSizeFitter>()->set_verticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->set_content(crt);
  scroll->set_horizontal(false);
  for (int i = 0; i < 50; ++i) {
    GameObject* cell = Ui("Cell", content->transform(), {0, 0}, {0, 0}, s);
    cell->AddComponent<Image>()->set_color({0.22f, 0.28f, 0.38f, 1});
    cell->AddComponent<LayoutElement>()->set_preferredHeight(90);
    GameObject* icon = Ui("Icon", cell->transform(), {-440, 0}, {70, 70}, s);
    icon->AddComponent<Image>()->set_color({1, 0.8f, 0.3f, 1});
    GameObject* name = Ui("Name", cell->transform(), {-100, 0}, {560, 70}, s);
    auto* t = name->AddComponent<Text>();
    t->set_fontSize(34);
    t->set_alignment(TextAnchor::MiddleLeft);
    t->set_text("Player " + std::to_string(i));
    s.texts.push_back(t);
    GameObject* score = Ui("Score", cell->transform(), {380, 0}, {200, 70}, s);
    auto* st = score->AddComponent<Text>();
    st->set_fontSize(34);
    st->set_alignment(TextAnchor::MiddleRight);
    st->set_text(std::to_string(1000 - i * 7));
    if (i < 20) s.texts.push_back(st);
  }
  return s;
}

constexpr int kShownLayer = 5, kHiddenLayer = 10;

// A cached panel of 100 elements: a card with rows of an icon, a name and a button.
int BuildHiddenPanel(Transform* canvas, int index, bool ownCanvas) {
  Screen500 count;
  GameObject* panel = Ui("CachedPanel", canvas, {0, 1000.0f * (index + 1)}, {1000, 1600}, count);
  if (ownCanvas) {
    auto* own = panel->AddComponent<Canvas>();
    own->set_overrideSorting(true);
    own->set_sortingOrder(20 + 10 * index);
    panel->AddComponent<GraphicRaycaster>();
  }
  panel->AddComponent<Image>()->set_color({0.95f, 0.95f, 0.97f, 1});
  GameObject* content = Ui("Content", panel->transform(), {0, 0}, {960, 1500}, count);
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->set_spacing(4);
  column->set_childForceExpandHeight(false);
  while (count.elements < 100) {
    GameObject* row = Ui("Row", content->transform(), {0, 0}, {0, 0}, count);
    row->AddComponent<Image>()->set_color({0.85f, 0.88f, 0.92f, 1});
    row->AddComponent<LayoutElement>()->set_preferredHeight(60);
    Ui("Icon", row->transform(), {-420, 0}, {50, 50}, count)
        ->AddComponent<Image>()
        ->set_color({1, 0.8f, 0.3f, 1});
    auto* name = Ui("Name", row->transform(), {-100, 0}, {500, 50}, count)->AddComponent<Text>();
    name->set_fontSize(30);
    name->set_text("Item " + std::to_string(count.elements));
    Ui("Button", row->transform(), {380, 0}, {160, 50}, count)
        ->AddComponent<Image>()
        ->set_color({0.25f, 0.64f, 0.3f, 1});
  }
  // What the panel manager does on hiding: the whole subtree on the hidden layer.
  std::vector<GameObject*> stack{panel};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    go->set_layer(kHiddenLayer);
    for (const auto& child : go->children())
      stack.push_back(child.get());
  }
  return count.elements;
}

struct SceneOptions {
  bool render = true;  // draw to the device, not only lay out
  int hiddenPanels = 0;
  bool overlay = false;  // an overlay root with a canvas per panel, as the panel manager has
};

// The screen, built once per benchmark, with its engine and device.
class UIFrameScene {
 public:
  explicit UIFrameScene(const SceneOptions& options) {
    platform::Clock::SetManual(0);
    engine::Screen::SetSize(1080, 1920);
    device_ = SdlRenderDevice::CreateOffscreen(1080, 1920);
    engine::RegisterEngineTypes();
    engine_ = std::make_unique<Engine>();
    if (options.render) engine_->SetRenderDevice(device_.get());
    Text::set_defaultFont(Font::Load(WORDGAME_SOURCE_DIR "/content/Fonts/DejaVuSans.ttf", 32));
    GameObject* cameraObject = GameObject::Create("UICamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->MakeScreenCamera();
    camera->set_cullingMask(1 << kShownLayer);
    GameObject* root = GameObject::CreateUI("Canvas");
    root->set_layer(kShownLayer);
    auto* canvas = root->AddComponent<Canvas>();
    if (options.overlay) {
      canvas->set_renderMode(RenderMode::ScreenSpaceOverlay);
    } else {
      canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
      canvas->set_worldCamera(camera);
    }
    root->AddComponent<CanvasScaler>();
    root->AddComponent<GraphicRaycaster>();
    screen_ = BuildScreen(root->transform());
    for (int i = 0; i < options.hiddenPanels; ++i)
      hiddenElements_ += BuildHiddenPanel(root->transform(), i, options.overlay);
    // Everything of the screen itself on the shown layer.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
      GameObject* go = stack.back();
      stack.pop_back();
      if (go->layer() == kHiddenLayer) continue;
      go->set_layer(kShownLayer);
      for (const auto& child : go->children())
        stack.push_back(child.get());
    }
    for (int i = 0; i < 3; ++i)
      engine_->Step(1.0 / 60);
  }
  ~UIFrameScene() {
    Text::set_defaultFont(nullptr);
    engine_->SetRenderDevice(nullptr);
    engine_.reset();
  }
  UIFrameScene(const UIFrameScene&) = delete;
  UIFrameScene& operator=(const UIFrameScene&) = delete;

  void Step() { engine_->Step(1.0 / 60); }
  void ChangeTexts(int64_t frame) {
    for (size_t i = 0; i < screen_.texts.size(); ++i)
      screen_.texts[i]->set_text("Score " + std::to_string(frame * 131 + static_cast<int64_t>(i)));
  }
  void Report(benchmark::State& state) const {
    state.counters["elements"] = screen_.elements;
    state.counters["hiddenElements"] = hiddenElements_;
    state.counters["framesSkipped"] = static_cast<double>(device_->framesSkipped());
    state.counters["texts"] = static_cast<double>(screen_.texts.size());
    state.counters["triangles"] = engine_->drawList().triangleCount();
  }

 private:
  std::unique_ptr<SdlRenderDevice> device_;
  std::unique_ptr<Engine> engine_;
  Screen500 screen_;
  int hiddenElements_ = 0;
};

void Run(benchmark::State& state, bool changeTexts, SceneOptions options) {
  UIFrameScene scene(options);
  int64_t frame = 0;
  for (auto _ : state) {
    if (changeTexts) scene.ChangeTexts(++frame);
    scene.Step();
  }
  scene.Report(state);
}

void Run(benchmark::State& state, bool changeTexts, int hiddenPanels = 0) {
  Run(state, changeTexts, {.render = state.range(0) != 0, .hiddenPanels = hiddenPanels});
}

void BM_UIFrameStatic(benchmark::State& state) {
  Run(state, false);
}

void BM_UIFrameTextsChange(benchmark::State& state) {
  Run(state, true);
}

void BM_UIFrameHiddenPanels(benchmark::State& state) {
  Run(state, false, static_cast<int>(state.range(1)));
}

void BM_UIFrameOverlay(benchmark::State& state) {
  Run(state, false,
      {.render = state.range(0) != 0,
       .hiddenPanels = static_cast<int>(state.range(1)),
       .overlay = true});
}

}  // namespace

BENCHMARK(BM_UIFrameStatic)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIFrameTextsChange)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIFrameHiddenPanels)
    ->Args({1, 0})
    ->Args({1, 10})
    ->Args({0, 0})
    ->Args({0, 10})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIFrameOverlay)->ArgsProduct({{1, 0}, {0, 10}})->Unit(benchmark::kMicrosecond);

namespace {

// The yardstick for a static screen: one memset of the whole 1080 x 1920 RGBA surface.
void BM_SurfaceMemset(benchmark::State& state) {
  std::vector<uint8_t> surface(size_t{1080} * 1920 * 4);
  uint8_t value = 0;
  for (auto _ : state) {
    std::memset(surface.data(), ++value, surface.size());
    benchmark::DoNotOptimize(surface.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_SurfaceMemset)->Unit(benchmark::kMicrosecond);

namespace {

int64_t ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

double Percentile(std::vector<int64_t> values, double p) {
  std::sort(values.begin(), values.end());
  size_t i = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return static_cast<double>(values[i]);
}

void BM_UIFrameVsMemset(benchmark::State& state) {
  UIFrameScene scene({.render = state.range(0) != 0,
                      .hiddenPanels = static_cast<int>(state.range(1)),
                      .overlay = state.range(2) != 0});
  std::vector<uint8_t> surface(size_t{1080} * 1920 * 4);
  uint8_t value = 0;
  std::vector<int64_t> frames, memsets;
  for (auto _ : state) {
    int64_t t0 = ThreadCpuNs();
    scene.Step();
    int64_t t1 = ThreadCpuNs();
    std::memset(surface.data(), ++value, surface.size());
    benchmark::DoNotOptimize(surface.data());
    benchmark::ClobberMemory();
    int64_t t2 = ThreadCpuNs();
    frames.push_back(t1 - t0);
    memsets.push_back(t2 - t1);
    state.SetIterationTime(static_cast<double>(t1 - t0) * 1e-9);
  }
  scene.Report(state);
  double memsetMedian = std::max(1.0, Percentile(memsets, 0.5));
  state.counters["xMemset"] = Percentile(frames, 0.5) / memsetMedian;
  state.counters["xMemsetP90"] = Percentile(frames, 0.9) / std::max(1.0, Percentile(memsets, 0.9));
  state.counters["memset_us"] = memsetMedian * 1e-3;
}

}  // namespace

// A fixed number of frames so that every run does the same work.
BENCHMARK(BM_UIFrameVsMemset)
    ->ArgNames({"render", "hidden", "overlay"})
    ->ArgsProduct({{1, 0}, {0, 10}, {0, 1}})
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

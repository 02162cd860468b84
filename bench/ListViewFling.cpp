// A list view of 10,000 rows (an image and a text each, 1080 x 120) in a 1080 x 1600 scroll
// view, scrolled by a fling of 12,000 units a second that slows as the scroll view's inertia
// does (to 13.5 % a second), at 60 frames a second; a fling that runs out starts again.
//   BM_ListViewFlingList   the list's own work per frame: the scroll position of the frame,
//                          then the list's scroll handler (start index, recycling, rendering
//                          the rows that came into view, which set their text). range(0) 0:
//                          the fling, whose slow tail redraws rarely; 1: the fling's top speed
//                          held, so that every frame brings one or two new rows.
//   BM_ListViewFlingFrame  whole headless frames of the same fling through the scroll view's
//                          inertia: behaviours, the list, the toolkit's layout and mesh
//                          rebuilds (no rasterising)
// Counters: live_cells is the most item objects the list ever made, visible the most rows
// that overlapped the view in any frame; a run fails when live_cells exceeds visible + 2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "presentation/setup/PresentationSetup.h"
#include "presentation/widgets/IUListItemView.h"
#include "presentation/widgets/USimpleListView.h"

namespace {

using namespace engine;
using TesselFramework::USimpleListView;

constexpr int kRows = 10000;
constexpr float kRowHeight = 120;
constexpr float kViewHeight = 1600;
constexpr float kStartSpeed = 12000;  // units a second
constexpr double kFrame = 1.0 / 60;

struct ListScene {
  Engine engine;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  USimpleListView* list = nullptr;
  int visible = 0;

  ListScene() {
    Text::set_defaultFont(Font::Load(WORDGAME_SOURCE_DIR "/content/Fonts/DejaVuSans.ttf", 32));
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    GameObject* view = GameObject::CreateUI("Scroll", root->transform());
    view->rectTransform()->set_sizeDelta({1080, kViewHeight});
    view->AddComponent<Image>()->set_color({0.1f, 0.12f, 0.16f, 1});
    scroll = view->AddComponent<ScrollRect>();
    GameObject* viewport = GameObject::CreateUI("Viewport", view->transform());
    viewport->rectTransform()->set_anchorMin({0, 0});
    viewport->rectTransform()->set_anchorMax({1, 1});
    viewport->rectTransform()->set_sizeDelta({0, 0});
    viewport->AddComponent<RectMask2D>();
    scroll->set_viewport(viewport->rectTransform());
    content = GameObject::CreateUI("Content", viewport->transform())->rectTransform();

    GameObject* row = GameObject::CreateUI("Row", view->transform());
    row->rectTransform()->set_sizeDelta({1080, kRowHeight});
    row->AddComponent<Image>()->set_color({0.2f, 0.3f, 0.45f, 1});
    row->AddComponent<TesselFramework::IUListItemView>();
    GameObject* label = GameObject::CreateUI("Label", row->transform());
    label->rectTransform()->set_sizeDelta({900, 80});
    label->AddComponent<Text>()->set_fontSize(40);
    row->SetActive(false);

    list = view->AddComponent<USimpleListView>();
    list->itemFormlet = row;
    list->content = content;
    list->viewPort = viewport->rectTransform();
    list->SetCellRenderAction([](RectTransform* cell, int32_t index) {
      cell->GetChild(0)->gameObject()->GetComponent<Text>()->set_text("Row " +
                                                                      std::to_string(index));
    });
    list->SetDataCount(kRows);
    for (int i = 0; i < 3; ++i)
      engine.Step(kFrame);
  }
  ~ListScene() { Text::set_defaultFont(nullptr); }

  // Rows overlapping the view at scroll offset y (the content's anchored y).
  void NoteVisible(float y) {
    const int first = static_cast<int>(std::floor(y / kRowHeight));
    const int last = static_cast<int>(std::ceil((y + kViewHeight) / kRowHeight)) - 1;
    visible = std::max(visible, std::min(last, kRows - 1) - std::max(first, 0) + 1);
  }

  void Report(benchmark::State& state) const {
    const int live = static_cast<int>(list->GetCellHandlerList().size());
    state.counters["live_cells"] = live;
    state.counters["visible"] = visible;
    if (live > visible + 2) state.SkipWithError("more live cells than the visible rows plus two");
  }
};

void Setup() {
  platform::Clock::SetManual(0);
  engine::Screen::SetSize(1080, 1920);
  TesselFramework::RegisterPresentationTypes();
}

void BM_ListViewFlingList(benchmark::State& state) {
  Setup();
  ListScene scene;
  const float maxScroll = kRows * kRowHeight - kViewHeight;
  float y = 0, v = kStartSpeed;
  const bool held = state.range(0) != 0;
  for (auto _ : state) {
    if (!held) v *= std::pow(0.135f, static_cast<float>(kFrame));
    if (v < 1 || y >= maxScroll) {
      y = 0;
      v = kStartSpeed;
    }
    y = std::min(y + v * static_cast<float>(kFrame), maxScroll);
    scene.content->set_anchoredPosition({0, y});
    scene.list->OnValueChanged({0, 0});
    scene.NoteVisible(y);
  }
  scene.Report(state);
}

void BM_ListViewFlingFrame(benchmark::State& state) {
  Setup();
  ListScene scene;
  for (auto _ : state) {
    if (scene.scroll->velocity().y < 1) {
      scene.content->set_anchoredPosition({0, 0});
      scene.scroll->set_velocity({0, kStartSpeed});
    }
    scene.engine.Step(kFrame);
    scene.NoteVisible(scene.content->anchoredPosition().y);
  }
  scene.Report(state);
}

}  // namespace

BENCHMARK(BM_ListViewFlingList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListViewFlingFrame)->Unit(benchmark::kMicrosecond);

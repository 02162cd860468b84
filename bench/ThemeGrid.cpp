// The background grid of the theme lists scrolled over 100 themes: the game runs headless from a
// new player's start, the background list (BgSelectPanel) opens with 100 themes (half of them
// unlocked, ids past 33 are downloaded pictures that are not on the device) and the content is
// moved at 4,000 units a second, wrapping at the end, 60 frames a second. Each iteration is one
// frame of the list's own work: the scroll handler's start index, recycling and the cells that
// came into view rendering their theme; nothing is drawn.
// Counters: live_cells is the most cell objects the grid made (it recycles them).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/GameSessionRun.h"
#include "engine/RectTransform.h"
#include "home/themes/BgSelectPanel.h"
#include "home/themes/ThemeMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/widgets/UGridListView.h"

namespace {

constexpr int kThemes = 100;
constexpr float kSpeed = 4000;  // units a second
constexpr float kFrame = 1.0f / 60;

std::vector<Model::ThemeConfig> HundredThemes() {
  const std::vector<Model::ThemeConfig>& shipped = MainGame::ThemeMgr::S().ThemeConfigs();
  std::vector<Model::ThemeConfig> themes;
  for (int i = 0; i < kThemes; ++i) {
    Model::ThemeConfig theme = shipped[static_cast<size_t>(i) % shipped.size()];
    theme.id = i + 1;
    theme.unlock = i < kThemes / 2 ? 0 : i * 10;
    themes.push_back(theme);
  }
  return themes;
}

void BM_ThemeGridScroll(benchmark::State& state) {
  gamesession::Session session;
  for (int i = 0; i < 600 && !gamesession::LevelScreenOpen(); ++i)
    session.Frame();
  auto* panel = TesselFramework::UIMgr::S()->OpenPanel<MainGame::BgSelectPanel>();
  if (!panel || !panel->listView) {
    state.SkipWithError("the background list did not open");
    return;
  }
  session.Frame();
  TesselFramework::UGridListView* list = panel->listView.get();
  panel->configs = HundredThemes();
  list->SetDataCount(kThemes + 1);
  session.Frame();
  engine::RectTransform* content = list->content.get();
  const float end = std::max(0.0f, content->rect().height - list->viewPort->rect().height);
  float y = 0;
  for (auto _ : state) {
    y += kSpeed * kFrame;
    if (y > end) y = 0;
    content->set_anchoredPosition({content->anchoredPosition().x, y});
    list->OnValueChanged({0, 0});
  }
  state.counters["live_cells"] = static_cast<double>(list->GetCellHandlerList().size());
}

}  // namespace

BENCHMARK(BM_ThemeGridScroll)->Unit(benchmark::kMicrosecond);

// One engine frame with 2,000 active objects: each updates (it moves and changes colour), a
// layout hook places them in a grid, and they render to the off-screen software back end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/QuadRenderer.h"
#include "engine/Screen.h"
#include "engine/SdlRenderDevice.h"
#include "engine/Time.h"
#include "engine/setup/EngineSetup.h"
#include "platform/Clock.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kColumns = 50;

class Pulse : public engine::Behaviour {
 public:
  explicit Pulse(int index) : phase_(static_cast<float>(index) * 0.1f) {}

 protected:
  void Awake() override { quad_ = GetComponent<engine::QuadRenderer>(); }
  void Update() override {
    float t = engine::Time::time() + phase_;
    gameObject()->rectTransform()->set_localScale({1, 1 + 0.2f * std::sin(t), 1});
    quad_->set_color(engine::Color(0.5f + 0.5f * std::sin(t), 0.4f, 0.8f, 1));
  }

 private:
  float phase_;
  engine::QuadRenderer* quad_ = nullptr;
};

// range(0): 1 renders to the off-screen device; 0 leaves rendering out, to show what the scene
// itself costs.
void BM_EngineFrame2000Objects(benchmark::State& state) {
  platform::Clock::SetManual(0);
  auto device = engine::SdlRenderDevice::CreateOffscreen(1080, 1920);
  engine::RegisterEngineTypes();
  engine::Engine engine;
  engine::Screen::SetSize(1080, 1920);
  if (state.range(0) != 0) engine.SetRenderDevice(device.get());

  engine::GameObject* root = engine::GameObject::CreateUI("root");
  root->rectTransform()->set_pivot({0, 0});
  root->rectTransform()->set_sizeDelta({1080, 1920});
  std::vector<engine::RectTransform*> cells;
  for (int i = 0; i < kObjects; ++i) {
    engine::GameObject* go = engine::GameObject::CreateUI("cell", root->transform());
    go->rectTransform()->set_anchorMin({0, 0});
    go->rectTransform()->set_anchorMax({0, 0});
    go->rectTransform()->set_sizeDelta({16, 32});
    go->AddComponent<engine::QuadRenderer>();
    go->AddComponent<Pulse>(i);
    cells.push_back(go->rectTransform());
  }
  // A stand-in for the UI toolkit's layout: a grid that follows the parent's width each frame.
  auto layout = engine.AddHook(engine::FramePhase::Layout, [&] {
    float cellWidth = root->rectTransform()->rect().width / kColumns;
    for (int i = 0; i < kObjects; ++i) {
      float x = (static_cast<float>(i % kColumns) + 0.5f) * cellWidth;
      float y = (static_cast<float>(i / kColumns) + 0.5f) * 48.0f;
      cells[static_cast<size_t>(i)]->set_anchoredPosition({x, y});
    }
  });
  engine.Step(1.0 / 60);  // wake and start everything outside the measurement

  for (auto _ : state)
    engine.Step(1.0 / 60);
  state.counters["triangles"] = engine.drawList().triangleCount();
  layout.Reset();
  engine.SetRenderDevice(nullptr);
}
BENCHMARK(BM_EngineFrame2000Objects)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

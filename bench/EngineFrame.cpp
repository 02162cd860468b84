// One engine frame with 2,000 active objects: each updates (it moves and changes colour), a
// layout hook places them in a grid, and they render to the off-screen software back end;
// BM_EngineFrame2000ObjectsVsMemset gives the rendered frame as a multiple of a memset of the
// screen surface.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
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

// The scene: 2,000 quads in a grid, each pulsing, and the layout hook that places them.
class Scene2000 {
 public:
  explicit Scene2000(bool render) : device_(engine::SdlRenderDevice::CreateOffscreen(1080, 1920)) {
    platform::Clock::SetManual(0);
    engine::RegisterEngineTypes();
    engine_ = std::make_unique<engine::Engine>();
    engine::Screen::SetSize(1080, 1920);
    if (render) engine_->SetRenderDevice(device_.get());
    root_ = engine::GameObject::CreateUI("root");
    root_->rectTransform()->set_pivot({0, 0});
    root_->rectTransform()->set_sizeDelta({1080, 1920});
    for (int i = 0; i < kObjects; ++i) {
      engine::GameObject* go = engine::GameObject::CreateUI("cell", root_->transform());
      go->rectTransform()->set_anchorMin({0, 0});
      go->rectTransform()->set_anchorMax({0, 0});
      go->rectTransform()->set_sizeDelta({16, 32});
      go->AddComponent<engine::QuadRenderer>();
      go->AddComponent<Pulse>(i);
      cells_.push_back(go->rectTransform());
    }
    // A stand-in for the UI toolkit's layout: a grid that follows the parent's width each frame.
    layout_ = engine_->AddHook(engine::FramePhase::Layout, [this] {
      float cellWidth = root_->rectTransform()->rect().width / kColumns;
      for (int i = 0; i < kObjects; ++i) {
        float x = (static_cast<float>(i % kColumns) + 0.5f) * cellWidth;
        float y = (static_cast<float>(i / kColumns) + 0.5f) * 48.0f;
        cells_[static_cast<size_t>(i)]->set_anchoredPosition({x, y});
      }
    });
    Step();  // wake and start everything outside the measurement
  }
  ~Scene2000() {
    layout_.Reset();
    engine_->SetRenderDevice(nullptr);
  }
  Scene2000(const Scene2000&) = delete;
  Scene2000& operator=(const Scene2000&) = delete;

  void Step() { engine_->Step(1.0 / 60); }
  int64_t triangles() const { return engine_->drawList().triangleCount(); }

 private:
  std::unique_ptr<engine::SdlRenderDevice> device_;
  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* root_ = nullptr;
  std::vector<engine::RectTransform*> cells_;
  engine::HookHandle layout_;
};

// range(0): 1 renders to the off-screen device; 0 leaves rendering out, to show what the scene
// itself costs.
void BM_EngineFrame2000Objects(benchmark::State& state) {
  Scene2000 scene(state.range(0) != 0);
  for (auto _ : state)
    scene.Step();
  state.counters["triangles"] = static_cast<double>(scene.triangles());
}
BENCHMARK(BM_EngineFrame2000Objects)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

int64_t ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

double Median(std::vector<int64_t> values) {
  std::sort(values.begin(), values.end());
  return static_cast<double>(values[values.size() / 2]);
}

// The rendered frame beside a memset of the whole screen surface taken right after it, both on
// the thread's CPU clock: load slows both alike, so xMemset (the ratio of the medians) compares
// between runs on a shared machine.
void BM_EngineFrame2000ObjectsVsMemset(benchmark::State& state) {
  Scene2000 scene(true);
  std::vector<uint8_t> surface(size_t{1080} * 1920 * 4);
  uint8_t value = 0;
  std::vector<int64_t> frames, memsets;
  for (auto _ : state) {
    const int64_t t0 = ThreadCpuNs();
    scene.Step();
    const int64_t t1 = ThreadCpuNs();
    std::memset(surface.data(), ++value, surface.size());
    benchmark::DoNotOptimize(surface.data());
    benchmark::ClobberMemory();
    const int64_t t2 = ThreadCpuNs();
    frames.push_back(t1 - t0);
    memsets.push_back(t2 - t1);
    state.SetIterationTime(static_cast<double>(t1 - t0) * 1e-9);
  }
  const double memsetMedian = std::max(1.0, Median(memsets));
  state.counters["xMemset"] = Median(frames) / memsetMedian;
  state.counters["memset_us"] = memsetMedian * 1e-3;
}
BENCHMARK(BM_EngineFrame2000ObjectsVsMemset)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

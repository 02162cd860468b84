// The timer's per-frame pass: with many timers pending and none due, and with a steady stream of
// short timers that are posted, fired and returned to the pool every frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/setup/EngineSetup.h"
#include "framework/eventing/Timer.h"
#include "platform/Clock.h"

namespace {

struct Sink {
  void OnTick(int n) { calls += n; }
  long calls = 0;
};

// range(0) timers wait far longer than the run; each frame only looks at the tops of the heaps.
void BM_TimerFrameNothingDue(benchmark::State& state) {
  platform::Clock::SetManual(1'773'144'000'000);
  engine::RegisterEngineTypes();
  auto engine = std::make_unique<engine::Engine>();
  Sink sink;
  TesselFramework::Timer* timer = TesselFramework::Timer::S();
  for (int64_t i = 0; i < state.range(0); ++i) {
    timer->Post2Really({&sink, &Sink::OnTick}, 1.0e7f + static_cast<float>(i), 1);
  }
  for (auto _ : state)
    engine->Step(1.0 / 60);
  benchmark::DoNotOptimize(sink.calls);
}
BENCHMARK(BM_TimerFrameNothingDue)->Arg(10)->Arg(1000)->Arg(10000);

// range(0) one-shot timers posted each frame and fired in the next (pooled items).
void BM_TimerFrameShortTimers(benchmark::State& state) {
  platform::Clock::SetManual(1'773'144'000'000);
  engine::RegisterEngineTypes();
  auto engine = std::make_unique<engine::Engine>();
  Sink sink;
  TesselFramework::Timer* timer = TesselFramework::Timer::S();
  for (auto _ : state) {
    for (int64_t i = 0; i < state.range(0); ++i) {
      timer->Post2Really({&sink, &Sink::OnTick}, 0.0f);
    }
    engine->Step(1.0 / 60);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  benchmark::DoNotOptimize(sink.calls);
}
BENCHMARK(BM_TimerFrameShortTimers)->Arg(100)->Arg(1000);

}  // namespace

// Creating and destroying many objects at once: N objects, each with a behaviour, under one
// container (a list's content, a pool being emptied).
//   BM_CreateObjects/N    make them and run the frame that starts them
//   BM_DestroyObjects/N   Destroy each one, then the frame whose destroy step frees them
//   BM_TeardownEngine/N   the engine going away with N objects in its scene
// Destroying should cost about what creating does, whatever N.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/setup/EngineSetup.h"
#include "platform/Clock.h"

namespace {

using namespace engine;

class Idle : public Cloneable<Idle> {};

std::vector<GameObject*> Populate(Transform* container, int n) {
  std::vector<GameObject*> made;
  made.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    GameObject* go = GameObject::Create("Item", container);
    go->AddComponent<Idle>();
    made.push_back(go);
  }
  return made;
}

// The fixed clock and the engine's types; the object count from the benchmark's argument.
int Prepare(const benchmark::State& state) {
  platform::Clock::SetManual(0);
  RegisterEngineTypes();
  return static_cast<int>(state.range(0));
}

// The engine goes away outside the timing, where only making or destroying is measured.
void ResetUntimed(benchmark::State& state, std::unique_ptr<Engine>& engine) {
  state.PauseTiming();
  engine.reset();
  state.ResumeTiming();
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(8000)->Arg(32000)->Arg(64000)->Arg(128000)->Unit(benchmark::kMillisecond);
}

void BM_CreateObjects(benchmark::State& state) {
  const int n = Prepare(state);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>();
    GameObject* container = GameObject::Create("Content");
    state.ResumeTiming();
    Populate(container->transform(), n);
    engine->Step(1.0 / 60);
    ResetUntimed(state, engine);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_DestroyObjects(benchmark::State& state) {
  const int n = Prepare(state);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>();
    GameObject* container = GameObject::Create("Content");
    std::vector<GameObject*> made = Populate(container->transform(), n);
    engine->Step(1.0 / 60);
    state.ResumeTiming();
    for (GameObject* go : made)
      Destroy(go);
    engine->Step(1.0 / 60);
    ResetUntimed(state, engine);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_TeardownEngine(benchmark::State& state) {
  const int n = Prepare(state);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>();
    for (int i = 0; i < n; ++i)
      GameObject::Create("Root")->AddComponent<Idle>();
    engine->Step(1.0 / 60);
    state.ResumeTiming();
    engine.reset();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(BM_CreateObjects)->Apply(Sizes);
BENCHMARK(BM_DestroyObjects)->Apply(Sizes);
BENCHMARK(BM_TeardownEngine)->Apply(Sizes);

// One frame of motion, update only: 1,000 tweens running at once (moves, scales, rotations,
// colours, plain values and sequences), 10 animated skeletons and 5 particle systems in their
// steady state. Nothing is drawn.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/QuadRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/setup/EngineSetup.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "platform/Clock.h"

namespace {

// Gives the environment variable precedence over the content folder of the source tree. A variable
// that is set but empty still counts as set, so paths built from it then begin at "/Skeletons".
std::string ContentDir() {
  const char* dir = std::getenv("WORDGAME_CONTENT_DIR");
  return dir ? dir : WORDGAME_SOURCE_DIR "/content";
}

// range(0): the tweens; range(1): the skeletons; range(2): the particle systems.
void BM_MotionFrame(benchmark::State& state) {
  platform::Clock::SetManual(0);
  // A fixed seed makes the draws from the global generator repeat from run to run, so that results
  // can be compared.
  base::ScopedGlobalRandom fixed(std::make_shared<base::Random>(7));
  engine::RegisterEngineTypes();
  engine::Engine engine;

  const int tweens = static_cast<int>(state.range(0));
  // Sized once, before the tweens are made: the default case below keeps raw pointers to these
  // elements, so the vector must not be resized while the tweens run.
  std::vector<float> values(static_cast<size_t>(tweens));
  for (int i = 0; i < tweens; ++i) {
    // Durations run from 0.5 to 2 s in steps of 0.25. As 7 and 5 share no factor, each kind of
    // tween meets every duration: i = 12 gives a spin (12 % 5 = 2) of 1.75 s (12 % 7 = 5).
    float d = 0.5f + static_cast<float>(i % 7) * 0.25f;
    switch (i % 5) {
      case 0: {
        auto* go = engine::GameObject::CreateUI("Move");
        // Endless loops, here and in the other cases, keep the load constant however many frames
        // the benchmark runs.
        engine::TweenAnchorPosX(go->rectTransform(), 300, d).SetLoops(-1, engine::LoopType::Yoyo);
        break;
      }
      case 1: {
        auto* go = engine::GameObject::Create("Scale");
        engine::TweenScale(go->transform(), 1.2f, d)
            .SetEase(engine::Ease::OutBack)
            .SetLoops(-1, engine::LoopType::Yoyo);
        break;
      }
      case 2: {
        auto* go = engine::GameObject::Create("Spin");
        // A whole turn ends at the angle it began with, so restarting it at constant speed shows
        // no jump and needs no yoyo.
        engine::TweenRotateBy(go->transform(), {0, 0, -360}, d)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1);
        break;
      }
      case 3: {
        auto* go = engine::GameObject::Create("Fade");
        auto* quad = go->AddComponent<engine::QuadRenderer>();
        engine::TweenFade(quad, 0.2f, d).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
        break;
      }
      default: {
        float* v = &values[static_cast<size_t>(i)];
        engine::Sequence s = engine::Tweens::NewSequence();
        s.Append(engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1, d))
            .AppendInterval(0.1f)
            .SetLoops(-1);
        break;
      }
    }
  }

  // Without an asset the loop below makes no boxes, and the rest of the scene is still measured.
  auto asset = engine::SkeletonDataAsset::Load(ContentDir() + "/Skeletons/Box/box.skeleton.json");
  const char* animations[] = {"shake", "opened", "idle"};
  for (int i = 0; i < state.range(1) && asset; ++i) {
    auto* go = engine::GameObject::Create("Box");
    auto* box = go->AddComponent<engine::SkeletonAnimation>();
    box->initialSkinName = i % 2 ? "red" : "blue";
    box->startingAnimation = animations[i % 3];
    box->startingLoop = true;
    box->set_skeletonDataAsset(asset);
  }

  std::vector<engine::ParticleSystem*> systems;
  for (int i = 0; i < state.range(2); ++i) {
    auto* go = engine::GameObject::Create("Sparks");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    systems.push_back(ps);
    ps->main.duration = 1;
    ps->main.startLifetime = {0.6f, 1.2f};
    ps->main.startSpeed = {80, 220};
    ps->main.gravity = {0, -240, 0};
    ps->main.simulationSpace = engine::SimulationSpace::World;
    ps->main.maxParticles = 200;
    // With lives of at most 1.2 s, 60 a second keeps about 72 particles alive at most, well under
    // the cap of 200.
    ps->emission.rateOverTime = 60;
    ps->colorOverLifetime.enabled = true;
    ps->sizeOverLifetime.enabled = true;
  }

  // Two seconds in: the particle systems are full.
  for (int i = 0; i < 120; ++i)
    engine.Step(1.0 / 60);
  for (auto _ : state)
    engine.Step(1.0 / 60);
  // Both counters are read once, after the last frame, and are not averages over the run.
  state.counters["tweens"] = engine::Tweens::TotalPlaying();
  int particles = 0;
  for (auto* ps : systems)
    particles += ps->particleCount();
  state.counters["particles"] = particles;
}

// The full mix comes first, then each group alone, which shows where a change in the total comes
// from.
BENCHMARK(BM_MotionFrame)
    ->Args({1000, 10, 5})
    ->Args({1000, 0, 0})
    ->Args({0, 10, 0})
    ->Args({0, 0, 5})
    ->Unit(benchmark::kMillisecond);

}  // namespace

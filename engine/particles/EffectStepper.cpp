/*
 * Runs the registered step functions once per frame from a hook in the layout phase. Effects add
 * themselves through the static Register and leave through Unregister; both look up the current
 * engine's stepper, and StepAll walks its entries in order of registration.
 */
#include "engine/particles/EffectStepper.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace engine {
namespace {

// After the UI's layout (order 0 of the layout phase).
constexpr int kHookOrder = 100;

}  // namespace

EffectStepper::EffectStepper(Engine& engine) {
  hook_ = engine.AddHook(
      FramePhase::Layout, [this] { StepAll(); }, kHookOrder);
}

void EffectStepper::StepAll() {
  // A snapshot: a step may disable or destroy effects (stop actions).
  std::vector<Behaviour*> owners;
  for (const Entry& e : entries_)
    owners.push_back(e.owner);
  for (Behaviour* owner : owners) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [owner](const Entry& e) { return e.owner == owner; });
    // Owners are only compared as pointers here, so one destroyed by an earlier step is skipped
    // without being touched.
    if (it == entries_.end()) continue;
    // Copied because the step may unregister its own owner, which would destroy the function while
    // it runs.
    std::function<void()> step = it->step;
    step();
  }
}

void EffectStepper::Register(Behaviour* owner, std::function<void()> step) {
  Engine* engine = Engine::Current();
  if (!engine) throw std::logic_error("effects run on an engine, and there is none");
  EffectStepper& stepper = engine->system<EffectStepper>();
  // Keeps one entry per owner, so registering twice replaces the step.
  Unregister(owner);
  stepper.entries_.push_back({owner, std::move(step)});
}

void EffectStepper::Unregister(Behaviour* owner) {
  Engine* engine = Engine::Current();
  EffectStepper* stepper = engine ? engine->FindSystem<EffectStepper>() : nullptr;
  if (!stepper) return;
  auto& v = stepper->entries_;
  v.erase(std::remove_if(v.begin(), v.end(), [owner](const Entry& e) { return e.owner == owner; }),
          v.end());
}

}  // namespace engine

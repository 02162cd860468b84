#include "engine/particles/EffectStepper.h"

#include <algorithm>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/HookHandle.h"

namespace engine {
namespace {

// After the UI's layout (order 0 of the layout phase).
constexpr int kHookOrder = 100;

struct Entry {
  Behaviour* owner;
  std::function<void()> step;
};

struct State {
  std::vector<Entry> entries;
  Engine* engine = nullptr;
  HookHandle hook;
};

State& state() {
  static State s;
  return s;
}

void StepAll() {
  // A snapshot: a step may disable or destroy effects (stop actions).
  std::vector<Behaviour*> owners;
  for (const Entry& e : state().entries)
    owners.push_back(e.owner);
  for (Behaviour* owner : owners) {
    auto& entries = state().entries;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [owner](const Entry& e) { return e.owner == owner; });
    if (it == entries.end()) continue;
    std::function<void()> step = it->step;
    step();
  }
}

}  // namespace

void EffectStepper::Register(Behaviour* owner, std::function<void()> step) {
  State& s = state();
  Engine* current = Engine::Current();
  if (current && (current != s.engine || !s.hook.active())) {
    s.engine = current;
    s.hook = current->AddHook(FramePhase::Layout, StepAll, kHookOrder);
  }
  Unregister(owner);
  s.entries.push_back({owner, std::move(step)});
}

void EffectStepper::Unregister(Behaviour* owner) {
  auto& v = state().entries;
  v.erase(std::remove_if(v.begin(), v.end(), [owner](const Entry& e) { return e.owner == owner; }),
          v.end());
}

}  // namespace engine

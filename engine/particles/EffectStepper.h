#pragma once
// EffectStepper: moves particle systems and trails on once a frame, after the UI's layout pass,
// so that effects inside canvases emit and record where their objects finally are that frame.
// An engine system (EngineSystem.h): each Engine has its own.
#include <functional>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/HookHandle.h"

namespace engine {

class Behaviour;

class EffectStepper : public EngineSystem {
 public:
  explicit EffectStepper(Engine& engine);

  // step runs each frame for as long as owner is registered (enabled), on the current engine.
  static void Register(Behaviour* owner, std::function<void()> step);
  static void Unregister(Behaviour* owner);

 private:
  struct Entry {
    Behaviour* owner;
    std::function<void()> step;
  };
  void StepAll();

  std::vector<Entry> entries_;
  HookHandle hook_;
};

}  // namespace engine

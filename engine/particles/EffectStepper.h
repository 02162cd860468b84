#pragma once
// EffectStepper: moves particle systems and trails on once a frame, after the UI's layout pass,
// so that effects inside canvases emit and record where their objects finally are that frame.
#include <functional>

namespace engine {

class Behaviour;

class EffectStepper {
 public:
  // step runs each frame for as long as owner is registered (enabled).
  static void Register(Behaviour* owner, std::function<void()> step);
  static void Unregister(Behaviour* owner);
};

}  // namespace engine

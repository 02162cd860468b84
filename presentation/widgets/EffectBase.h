#pragma once
// EffectBase: the optional component of an effect object that wants to hear when its effect is
// put back in its pool. The effect manager marks it active while the effect is shown and calls
// Reset when it recycles the object into its pool (a destroyed effect hears nothing).
#include "engine/Behaviour.h"

namespace TesselFramework {

class EffectBase : public engine::Behaviour {
 public:
  // Set while the effect manager counts the effect as shown (its spelling is the saved field's).
  bool acitve = false;

  // Puts the effect back to how a fresh copy starts.
  virtual void Reset() = 0;
};

}  // namespace TesselFramework

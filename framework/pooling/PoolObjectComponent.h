#pragma once
// The base of pooled scene objects that reset themselves when they go back to their pool:
//
//   class FlyItem : public engine::Cloneable<FlyItem, PoolObjectComponent> {
//     void OnReset2Cache() override { ...; }
//   };
#include "engine/Behaviour.h"

namespace TesselFramework {

class PoolObjectComponent : public engine::Behaviour {
 public:
  // Called by the pool when the object is cached, and before a surplus copy is destroyed.
  virtual void OnReset2Cache() {}

 protected:
  PoolObjectComponent() = default;
  PoolObjectComponent(const PoolObjectComponent& other) = default;
};

}  // namespace TesselFramework

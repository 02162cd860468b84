#pragma once

namespace engine {
class GameObject;
}

namespace TesselFramework {

// Decides how a scene-object pool hides what it caches. Strategies are process-wide singletons
// that outlive every pool; pools hold them without owning them.
class IScenetPoolStrategy {
 public:
  virtual ~IScenetPoolStrategy() = default;
  // Prepares a pool's container once, when the pool is made.
  virtual void ProcessContainer(engine::GameObject* container) = 0;
  // Applied to every copy handed out.
  virtual void OnAllocate(engine::GameObject* result) = 0;
  // Applied to every copy taken back into the cache.
  virtual void OnRecycle(engine::GameObject* result) = 0;
};

}  // namespace TesselFramework

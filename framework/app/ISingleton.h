#pragma once

namespace TesselFramework {

// A manager that initialises itself once, right after its singleton accessor has made it.
// Managers set themselves up here, never in their constructors.
class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void OnSingletonInit() = 0;
};

}  // namespace TesselFramework

#pragma once

namespace TesselFramework {

// A cache whose fill level can be watched.
class CountObserverAble {
 public:
  virtual ~CountObserverAble() = default;
  virtual int currentCount() const = 0;
};

}  // namespace TesselFramework

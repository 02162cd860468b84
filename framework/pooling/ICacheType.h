#pragma once

namespace TesselFramework {

// An object that knows its own pool and hands itself back to it.
class ICacheType {
 public:
  virtual ~ICacheType() = default;
  virtual void Recycle2Cache() = 0;
};

}  // namespace TesselFramework

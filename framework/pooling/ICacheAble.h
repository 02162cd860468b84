#pragma once

namespace TesselFramework {

// An object kept in an ObjectPool<T>.
class ICacheAble {
 public:
  virtual ~ICacheAble() = default;
  // Returns the object to a clean state.
  virtual void OnCacheReset() = 0;
  // True while the object sits in a cache.
  virtual bool cacheFlag() const = 0;
  virtual void set_cacheFlag(bool value) = 0;
};

}  // namespace TesselFramework
